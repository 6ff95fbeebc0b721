/*
 * Checks the text after each change and puts back the last acceptable one.
 */
#include "NumericEdit.h"

#include "input/NumericText.h"

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &NumericEdit::Check);
}

void NumericEdit::Check(const QString& text) {
    // Non-ASCII characters become bytes the rule never accepts.
    if (IsAcceptableNumericText(text.toStdString())) {
        m_lastAcceptable = text;
        return;
    }
    // Read before setText moves the caret to the end; never below 0.
    const int caret = std::max(cursorPosition() - 1, 0);
    setText(m_lastAcceptable);
    setCursorPosition(caret);
}
