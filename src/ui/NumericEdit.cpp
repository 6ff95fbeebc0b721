/*
 * Keeps the field's text acceptable by undoing: a change is checked once it has happened, and a
 * refused one gives way to the last accepted text.
 */
#include "NumericEdit.h"

#include "input/NumericText.h"

namespace {

bool IsAcceptable(const QString& text) {
    // Every acceptable character is ASCII; anything else is refused outright.
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            return false;
        }
    }
    return IsAcceptableNumericText(text.toStdString());
}

} // namespace

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &NumericEdit::Check);
}

void NumericEdit::Check(const QString& text) {
    if (IsAcceptable(text)) {
        m_lastAcceptable = text;
        return;
    }
    // Read before setText, which moves the caret to the end. A character refused at position 3 has
    // moved the caret to 4, so it returns to 3.
    const int caret = std::max(cursorPosition() - 1, 0);
    setText(m_lastAcceptable);
    setCursorPosition(caret);
}
