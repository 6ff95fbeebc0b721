/*
 * Measures a paste in UTF-8 bytes together with the text already in the field, then either emits
 * the refusal's sentence or leaves the insertion to QPlainTextEdit.
 */
#include "CodesField.h"

#include "practice/HandIn.h"

#include <QMimeData>

void CodesField::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        const qsizetype bytes = source->text().toUtf8().size() + toPlainText().toUtf8().size();
        const std::string refusal = PasteRefusal(static_cast<std::size_t>(bytes));
        if (!refusal.empty()) {
            emit Refused(QString::fromStdString(refusal));
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}
