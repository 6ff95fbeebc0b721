/*
 * Turns a number's digits into the short run-length form and back, and orders two such texts
 * without expanding them. Writing cuts the digits into runs and then joins the runs into groups.
 * Reading checks every group, expands the runs, writes the result again and accepts the text only
 * if it comes out the same. Comparing walks both texts with a cursor each and relies on their
 * already being in the form the writer gives. Writing detects colon notation from the digits
 * themselves, while reading and comparing choose it by the base.
 */
#include "RunLength.h"

#include "Numeral.h"
#include "Routine.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Run {
    std::string Digit; // one character, or a digit's decimal in colon notation
    std::size_t Count = 0;
};

// Keeps empty items, so a doubled, leading or trailing separator shows up as an empty group that
// RunsOfText can refuse. Empty text gives one empty item, not none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> items(1);
    for (const char c : text) {
        if (c == separator) {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

std::vector<Run> RunsOfDigits(const std::string& digits) {
    const bool colons = digits.find(':') != std::string::npos;
    std::vector<std::string> tokens;
    if (colons) {
        tokens = Split(digits, ':');
    } else {
        for (const char c : digits) {
            tokens.emplace_back(1, c);
        }
    }
    std::vector<Run> runs;
    for (std::string& token : tokens) {
        if (!runs.empty() && runs.back().Digit == token) {
            ++runs.back().Count;
        } else {
            // The token is moved only once it has been found to start a new run; the comparison
            // above still needs its text.
            runs.push_back({std::move(token), 1});
        }
    }
    return runs;
}

[[noreturn]] void Refuse(const std::string& text) {
    throw std::invalid_argument("Not a run-length text: '" + text + "'");
}

bool IsDecimal(const std::string& text) {
    // The empty check matters, since all_of is true for an empty range.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A count as the rule writes it: decimal, no leading zero, at least
// RunLengthShortest, and no more digits than any routine has.
std::size_t CountOf(const std::string& count, const std::string& text) {
    // IsDecimal comes first, so count[0] exists; at most 9 digits keeps std::stoul within range,
    // so a bad count ends in Refuse and not in another exception.
    if (!IsDecimal(count) || count[0] == '0' || count.size() > 9) {
        Refuse(text);
    }
    const auto value = static_cast<std::size_t>(std::stoul(count));
    if (value < RunLengthShortest) {
        Refuse(text);
    }
    return value;
}

void CheckDigit(const std::string& digit, int base, const std::string& text) {
    if (base > HighestLetterBase) {
        // The tests run in this order so that std::stol sees only 1 to 9 decimal digits. "0"
        // passes, "007" does not, and in base 100 "99" passes but "100" does not.
        if (!IsDecimal(digit) || (digit.size() > 1 && digit[0] == '0') || digit.size() > 9 ||
            std::stol(digit) >= base) {
            Refuse(text);
        }
    } else if (digit.size() != 1 || !DigitValue(digit[0], base)) {
        Refuse(text);
    }
}

// The runs a text writes, each digit checked; not yet whether the rule
// would write them so.
std::vector<Run> RunsOfText(const std::string& text, int base) {
    const bool colons = base > HighestLetterBase;
    std::vector<Run> runs;
    for (const std::string& group : Split(text, colons ? ':' : ' ')) {
        if (group.empty()) {
            Refuse(text);
        }
        const std::size_t caret = group.find('^');
        if (caret != std::string::npos) {
            // A group with a caret holds exactly one digit: "^5" leaves an empty digit and "20^3"
            // in base 10 a digit of two characters, and CheckDigit refuses both. In "3^4^5" the
            // count would be "4^5", which is not decimal.
            const std::string digit = group.substr(0, caret);
            CheckDigit(digit, base, text);
            runs.push_back({digit, CountOf(group.substr(caret + 1), text)});
        } else if (colons) {
            CheckDigit(group, base, text);
            runs.push_back({group, 1});
        } else {
            for (const char c : group) {
                CheckDigit(std::string(1, c), base, text);
                runs.push_back({std::string(1, c), 1});
            }
        }
    }
    return runs;
}

} // namespace

std::string RunLengthText(const std::string& digits) {
    const bool colons = digits.find(':') != std::string::npos;
    std::vector<std::string> groups;
    bool open = false; // whether the last group takes more digits
    for (const Run& run : RunsOfDigits(digits)) {
        // A long run closes the open group, and the next short run starts a new one: 4333208766
        // becomes "4", "3^3", "208766". In colon notation each digit of a short run is an item of
        // its own, so nothing is left open.
        if (run.Count >= RunLengthShortest) {
            groups.push_back(run.Digit + "^" + std::to_string(run.Count));
            open = false;
        } else if (colons) {
            groups.insert(groups.end(), run.Count, run.Digit);
        } else {
            if (!open) {
                groups.emplace_back();
                open = true;
            }
            for (std::size_t i = 0; i < run.Count; ++i) {
                groups.back() += run.Digit;
            }
        }
    }
    std::string text;
    for (const std::string& group : groups) {
        text.append(text.empty() ? "" : colons ? ":" : " ").append(group);
    }
    return text;
}

std::string RunLengthDigits(const std::string& text, int base) {
    const bool colons = base > HighestLetterBase;
    std::string digits;
    for (const Run& run : RunsOfText(text, base)) {
        for (std::size_t i = 0; i < run.Count; ++i) {
            digits.append(colons && !digits.empty() ? ":" : "").append(run.Digit);
        }
    }
    // One form for each number: anything else is refused, not read.
    if (RunLengthText(digits) != text) {
        // Catches what the checks group by group cannot see: "20 87" would be written "2087",
        // "333" as "3^3", and "3^3 3^4" as "3^7".
        Refuse(text);
    }
    return digits;
}

namespace {

// The runs of a text the rule wrote, one after another, read in place:
// comparisons, millions of them in a sort, make no copies.
class RunCursor {
public:
    RunCursor(std::string_view text, bool colons) : m_text(text), m_colons(colons) {}

    // Moves to the next run and returns false at the end of the text. Without colons, a group such
    // as "2087" comes out as four runs of count 1. Nothing is checked here.
    bool Next() {
        if (m_at < m_text.size() && m_text[m_at] == (m_colons ? ':' : ' ')) {
            ++m_at;
        }
        if (m_at >= m_text.size()) {
            return false;
        }
        const std::size_t start = m_at;
        if (m_colons) {
            while (m_at < m_text.size() && m_text[m_at] != ':' && m_text[m_at] != '^') {
                ++m_at;
            }
        } else {
            ++m_at;
        }
        digit = m_text.substr(start, m_at - start);
        count = 1;
        if (m_at < m_text.size() && m_text[m_at] == '^') {
            count = 0;
            for (++m_at; m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9';
                 ++m_at) {
                count = count * 10 + static_cast<std::size_t>(m_text[m_at] - '0');
            }
        }
        return true;
    }

    // A view into the text given to the constructor, which must outlive the cursor. RunLengthLess
    // lowers the count as it uses up the run.
    std::string_view digit;
    std::size_t count = 0;

private:
    std::string_view m_text;
    bool m_colons;
    std::size_t m_at = 0;
};

} // namespace

bool RunLengthLess(const std::string& a, const std::string& b, int base) {
    const bool colons = base > HighestLetterBase;
    RunCursor left(a, colons);
    RunCursor right(b, colons);
    bool more = left.Next();
    bool moreRight = right.Next();
    while (more && moreRight) {
        if (left.digit != right.digit) {
            // A colon digit has no leading zeros, so the shorter one is smaller: 9 before 12,
            // which plain text order would turn round. Single characters have equal sizes, and '0'
            // to '9' sort before 'A' to 'Z'.
            return left.digit.size() != right.digit.size() ? left.digit.size() < right.digit.size()
                                                           : left.digit < right.digit;
        }
        // Skips the stretch both runs share, which uses up at least one of them. For "3^5 1"
        // against "3^4 21", 4 is skipped; the left still has one 3 where the right now has 2, so
        // the left is not smaller.
        const std::size_t step = std::min(left.count, right.count);
        left.count -= step;
        right.count -= step;
        if (left.count == 0) {
            more = left.Next();
        }
        if (right.count == 0) {
            moreRight = right.Next();
        }
    }
    // Equal texts give false, as a sort's strict ordering needs.
    return !more && moreRight;
}
