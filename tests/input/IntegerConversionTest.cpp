/*
 * Holds StrToInt to one table of texts, each paired with its 32-bit value or with nothing where an
 * EConvertError must be thrown; a single loop checks either outcome. A second table checks that
 * the exception's message carries the refused text unchanged, blanks included.
 */
#include "input/IntegerConversion.h"

#include <gtest/gtest.h>
#include <optional>

struct ConversionCase {
    const char* text;
    std::optional<std::int32_t> value; // nothing: the text is refused
};

TEST(StrToIntTest, ConvertsIntegersAndRefusesEverythingElse) {
    // Hexadecimal digits fill the 32 bits as they stand, so $FFFFFFFF is -1, while a decimal text
    // has to lie between -2147483648 and 2147483647. Spaces may stand in front but not behind.
    const ConversionCase cases[] = {
        {"998", 998},
        {"0998", 998},
        {"+998", 998},
        {"  998", 998},
        {"-5", -5},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$3E7", 999},
        {"$3e7", 999},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$0000000001", 1}, // leading zeros do not count against the eight digits
        {"0x1F", 31},
        {"X1f", 31},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"12.5", std::nullopt},
        {"1e3", std::nullopt},
        {"&17", std::nullopt},
        {"%101", std::nullopt},
        {"$", std::nullopt},
        {"$100000000", std::nullopt},
        {"-$1", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {" 998 ", std::nullopt},
        {"9 98", std::nullopt},
        {"\t998", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(StrToInt(c.text), *c.value);
        } else {
            EXPECT_THROW(StrToInt(c.text), EConvertError);
        }
    }
}

TEST(StrToIntTest, ErrorQuotesTheTextExactlyAsGiven) {
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "'12.5' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"  x ", "'  x ' is not a valid integer value"},
    };
    for (const auto& [text, message] : cases) {
        try {
            // If this returns instead of throwing, the next line records a failure; otherwise a
            // converted text would go unnoticed.
            StrToInt(text);
            ADD_FAILURE() << text << " converted";
        } catch (const EConvertError& error) {
            // STREQ compares the characters; EXPECT_EQ on two C strings would compare their
            // addresses.
            EXPECT_STREQ(error.what(), message);
        }
    }
}
