/*
 * Checks that ErrorText adds a full stop only when the last character sorts above '.': ')' (0x29)
 * is left alone, ':' (0x3A) gains one, and an empty message stays empty.
 */
#include "errors/ErrorText.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorTextTest, AddsAFullStopOnlyAfterCharactersAboveIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Input is bad", "Input is bad."},
        {"", ""},
        {"Ends.", "Ends."},
        {"Ends!", "Ends!"}, // '!' sorts before '.'
        {"(see log)", "(see log)"},
        {"Label:", "Label:."},
        {"Gr\u00f6\u00dfe \u00e4", "Gr\u00f6\u00dfe \u00e4."}, // beyond ASCII
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(ErrorText(message), text) << message;
    }
}

} // namespace
