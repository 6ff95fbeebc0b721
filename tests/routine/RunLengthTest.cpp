/*
 * Checks the short notation for long numbers, in which 0000 becomes 0^4, and the SHA-256 digest.
 * RunLengthText folds the runs, RunLengthDigits unfolds them and throws on a text that
 * RunLengthText would not have written, and RunLengthLess orders two folded texts by value. Since
 * each number has just one folded form, equal texts and equal numbers are the same thing.
 */
#include "routine/RunLength.h"

#include "routine/Sha256.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// The separator goes before each copy but the first, so 300 copies get 299 colons; a count of zero
// gives an empty string.
std::string Repeat(const std::string& digit, std::size_t count, const char* separator = "") {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text.append(i > 0 ? separator : "").append(digit);
    }
    return text;
}

struct RunLengthCase {
    const char* name;
    int base;
    std::string digits;
    std::string text;
};

TEST(RunLength, WritesEachNumberOneWayAndReadsItBack) {
    const RunLengthCase cases[] = {
        {"no run long enough", 10, "6174", "6174"},
        {"a pair stays written out", 10, "99954", "9^3 54"},
        {"the whole number one run", 10, "0000", "0^4"},
        {"one digit", 10, "7", "7"},
        {"two runs side by side", 10, "5553333", "5^3 3^4"},
        {"long runs between digits", 10,
         "4" + std::string(247, '3') + "2087" + std::string(248, '6'), "4 3^247 2087 6^248"},
        {"letters", 36, "ZZZZ1Y", "Z^4 1Y"},
        {"colon notation", 40, "12:0:0:0:0:0:35", "12:0^5:35"},
        {"colon notation, short runs kept apart", 40, "12:12:3:3", "12:12:3:3"},
        {"colon notation, a run to the end", 1000, "999:" + Repeat("998", 300, ":"), "999:998^300"},
    };
    for (const RunLengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes no base, so the notation has to be told from the text itself.
        EXPECT_EQ(RunLengthText(c.digits), c.text);
        EXPECT_EQ(RunLengthDigits(c.text, c.base), c.digits);
    }
}

TEST(RunLength, RefusesWhatTheRuleDoesNotWrite) {
    // Some of these could be understood but are a second spelling: 3^2 is a pair and stays 33,
    // 4333 leaves a run unfolded, 43 21 is split where no run is, and 3^3 3^4 breaks one run of
    // seven in two.
    const std::pair<std::string, int> refused[] = {
        {"", 10},      {"4  3^5", 10},  {"3^5 ", 10},  {"^5", 10},           {"3^", 10},
        {"3^2", 10},   {"3^05", 10},    {"3^x", 10},   {"4333", 10},         {"43 21", 10},
        {"3^3 3", 10}, {"3^3 3^4", 10}, {"A12", 10},   {"12:40", 40},        {"12::3", 40},
        {"012:3", 40}, {"5:5:5", 40},   {"7^3:7", 40}, {"3^9999999999", 10},
    };
    for (const auto& [text, base] : refused) {
        SCOPED_TRACE(text);
        EXPECT_THROW(RunLengthDigits(text, base), std::invalid_argument);
    }
}

TEST(RunLength, OrdersAsTheNumbersTheyStandFor) {
    // Every pair of numbers of few digits in a small base, held against
    // their written-out order.
    const int base = 3;
    std::vector<std::string> numbers;
    for (int n = 0; n < 243; ++n) {
        std::string digits(5, '0');
        // Fills the digits from the last to the first, keeping leading zeros: n = 5 gives 00012.
        for (int i = 4, v = n; i >= 0; --i, v /= base) {
            digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % base);
        }
        numbers.push_back(digits);
    }
    for (const std::string& a : numbers) {
        for (const std::string& b : numbers) {
            // All numbers here have five digits, so comparing them as strings is comparing their
            // values.
            ASSERT_EQ(RunLengthLess(RunLengthText(a), RunLengthText(b), base), a < b)
                << a << " " << b;
        }
    }
    // As characters 9 comes after 10, so digits in colon notation must be compared as numbers.
    EXPECT_TRUE(RunLengthLess("9:0^5", "10:0^5", 40));
}

TEST(Sha256, GivesTheStandardsTestVectors) {
    const std::pair<std::string, const char*> vectors[] = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [message, digest] : vectors) {
        // Keeps the million letters out of a failure message.
        SCOPED_TRACE(message.substr(0, 20));
        EXPECT_EQ(Sha256Hex(message), digest);
        // The same in pieces that straddle the blocks.
        Sha256 pieces;
        // The digest works on blocks of 64 bytes, and the second piece, bytes 37 to 73, already
        // crosses the first boundary. For the empty message the loop adds nothing, and Hex must
        // still give the digest.
        for (std::size_t at = 0; at < message.size(); at += 37) {
            pieces.Add(std::string_view(message).substr(at, 37));
        }
        EXPECT_EQ(pieces.Hex(), digest);
    }
}

} // namespace
