#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

// The About window: a fixed text explaining the table. Closing it only hides
// it; it lives as long as the application.
class TInfoForm : public QWidget {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* parent = nullptr);

    static const QStringList& Lines();

    QPlainTextEdit* Memo;
};
