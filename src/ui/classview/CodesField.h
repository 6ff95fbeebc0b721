#pragma once

#include <QPlainTextEdit>

// The class view's Codes field: a paste too long to add at once (a whole
// file dropped in by mistake) is refused before the field holds it, so the
// window never lays out a hundred megabytes it would then refuse.
class CodesField : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

signals:
    void Refused(const QString& sentence);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
