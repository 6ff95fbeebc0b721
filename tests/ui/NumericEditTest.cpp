/*
 * Types and pastes into a NumericEdit and checks both the text and the caret. Unfinished numbers
 * such as "-" or "1e" are accepted, since more may follow; a change that cannot belong to a number
 * is undone.
 */
#include "ui/shared/NumericEdit.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Keystroke {
    const char* before;
    int caret;
    char key;
    const char* after;
    int caretAfter;
};

} // namespace

TEST(NumericEditTest, RefusedKeystrokesLeaveTheTextAndPutTheCaretWhereTheyWent) {
    // A minus is taken at the front or right after the e, a second point or e is refused, and a
    // space is accepted only ahead of the number.
    const Keystroke cases[] = {
        {"998", 3, 'a', "998", 3},  {"998", 1, 'x', "998", 1},  {"998", 3, ',', "998", 3},
        {"1.5", 3, '.', "1.5", 3},  {"1e5", 3, 'e', "1e5", 3},  {"998", 3, ' ', "998", 3},
        {"998", 0, '-', "-998", 1}, {"", 0, '-', "-", 1},       {"1", 1, 'e', "1e", 2},
        {"1e", 2, '-', "1e-", 3},   {"1e-", 3, '5', "1e-5", 4}, {"", 0, ' ', " ", 1},
        {" ", 1, '9', " 9", 2},     {"$", 1, 'F', "$F", 2},     {"&", 1, '8', "&", 1},
        {"%1", 2, '2', "%1", 2},    {"-", 1, '-', "-", 1},      {".", 1, 'e', ".e", 2},
    };
    NumericEdit edit;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + '" + c.key + "'");
        edit.setText(c.before);
        // Must follow setText, which moves the caret to the end.
        edit.setCursorPosition(c.caret);
        QTest::keyClick(&edit, c.key);
        EXPECT_EQ(edit.text(), c.after);
        EXPECT_EQ(edit.cursorPosition(), c.caretAfter);
    }
}

TEST(NumericEditTest, ARefusedPasteRestoresTheLastAcceptableText) {
    NumericEdit edit;
    edit.setText("1234");
    edit.setCursorPosition(0);
    edit.insert("5,6");
    EXPECT_EQ(edit.text(), "1234");
    EXPECT_EQ(edit.cursorPosition(), 2); // one before where the paste ended

    edit.setCursorPosition(4);
    edit.insert(".50");
    EXPECT_EQ(edit.text(), "1234.50"); // accepted as typed, not reformatted
}
