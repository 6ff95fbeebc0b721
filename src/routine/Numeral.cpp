/*
 * Turns digit lists into text and back in two notations: one character a digit up to
 * HighestLetterBase, decimal groups between colons past it. Reading returns a sentence on failure,
 * with the digit list left empty, and an empty string on success. The base is checked before any
 * digit is read, and the group reader relies on that.
 */
#include "Numeral.h"

#include "language/Translation.h"

namespace {

std::string DigitTooLarge(int base, std::string_view digit) {
    return Format(Translate("Numeral", "Base %1 has no digit %2: each digit is below the base."),
                  {std::to_string(base), std::string(digit)});
}

// One decimal digit group of the colon notation.
std::string ReadGroup(std::string_view group, int base, int& digit) {
    if (group.empty()) {
        return Translate("Numeral", "A digit is empty: write every digit between the colons, "
                                    "such as 12:0:35:7.");
    }
    long long value = 0;
    for (const char c : group) {
        if (c < '0' || c > '9') {
            return Format(Translate("Numeral", "'%1' is not a digit: past base 36 each digit is "
                                               "written in decimal, such as 12:0:35:7."),
                          {std::string(group)});
        }
        // The cap keeps a group of any length from overflowing and, being one above the highest
        // base, still fails the test below. In base 40, 12 goes 1, then 12; leading zeros pass, so
        // 007 reads as 7.
        value = std::min<long long>(value * 10 + (c - '0'), HighestNumeralBase + 1LL);
    }
    if (value >= base) {
        return DigitTooLarge(base, group);
    }
    digit = static_cast<int>(value);
    return {};
}

} // namespace

std::string WriteNumeral(const std::vector<int>& digits, int base) {
    std::string text;
    for (const int digit : digits) {
        if (base <= HighestLetterBase) {
            text += DigitChar(digit);
        } else {
            text.append(text.empty() ? "" : ":").append(std::to_string(digit));
        }
    }
    return text;
}

std::string NumeralJson(const std::vector<int>& digits) {
    std::string json = "[";
    for (const int digit : digits) {
        json.append(json.size() > 1 ? ", " : "").append(std::to_string(digit));
    }
    return json + "]";
}

std::string ReadNumeral(std::string_view text, int base, std::vector<int>& digits) {
    digits.clear();
    if (std::string problem = NumeralBaseProblem(base); !problem.empty()) {
        return problem;
    }
    if (base <= HighestLetterBase) {
        for (const char c : text) {
            const std::optional<int> digit = DigitValue(c, base);
            if (!digit) {
                digits.clear();
                return DigitTooLarge(base, std::string(1, c));
            }
            digits.push_back(*digit);
        }
        // Empty text ends here with no digits and no problem; in the colon notation it is an empty
        // group and refused.
        return {};
    }
    for (std::size_t from = 0;;) {
        // With no colon left, find gives npos and the minimum turns it into the text's end. After
        // a trailing colon, as in 12:, the next group is empty and so refused.
        const std::size_t colon = std::min(text.find(':', from), text.size());
        int digit = 0;
        if (std::string problem = ReadGroup(text.substr(from, colon - from), base, digit);
            !problem.empty()) {
            digits.clear();
            return problem;
        }
        digits.push_back(digit);
        if (colon == text.size()) {
            return {};
        }
        from = colon + 1;
    }
}
