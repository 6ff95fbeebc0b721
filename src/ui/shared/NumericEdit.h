#pragma once

#include <QLineEdit>

// A one-line field that only ever holds a number or a number being typed
// (see IsAcceptableNumericText). A change that would leave anything else is
// undone on the spot: the last acceptable text comes back, the caret one place
// before where the change left it, and no sound is made.
class NumericEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit NumericEdit(QWidget* parent = nullptr);

private:
    void Check(const QString& text);

    QString m_lastAcceptable;
};
