/*
 * Turns the text of --base and --digits into numbers, or into a translated sentence saying what is
 * wrong; an empty string means the text was accepted. The range reader splits its text at the
 * dashes, reads each end with the single-count reader, passes the result to the caller's limit and
 * only then compares the two ends. No state is kept between calls.
 */
#include "RoutineArguments.h"

#include "language/Translation.h"
#include "routine/Routine.h"

#include <algorithm>
#include <climits>

bool IsWholeNumber(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string ReadBaseArgument(const std::string& text, int& base, int highest) {
    // At most seven digits reach std::stoi, so it can't throw; any other text becomes 0, which the
    // check below refuses.
    base = IsWholeNumber(text) && text.size() <= 7 ? std::stoi(text) : 0;
    if (base < LowestBase || base > highest) {
        return Format(Translate("CommandLine", "--base must be %1 to %2, not '%3'."),
                      {std::to_string(LowestBase), std::to_string(highest), text});
    }
    return {};
}

std::string ReadDigitsArgument(const std::string& text, int& digits, bool& fits) {
    if (!IsWholeNumber(text)) {
        return Format(Translate("CommandLine", "--digits must be a whole number, not '%1'."),
                      {text});
    }
    long long value = 0;
    fits = true;
    for (const char c : text) {
        value = value * 10 + (c - '0');
        // Checked after each digit, so value can't overflow however long the text is; on this way
        // out digits keeps the caller's value.
        if (value > INT_MAX) {
            fits = false;
            return {};
        }
    }
    digits = static_cast<int>(value);
    return {};
}

std::string BackwardsDigitsProblem(const std::string& text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        return {};
    }
    const auto value = [](std::string end) {
        // Without leading zeros the longer text is the larger number, and equal lengths compare as
        // text. Ends too large for an int are thus ordered too: "100-020" compares "100" with "20"
        // and is backwards.
        end.erase(0, std::min(end.find_first_not_of('0'), end.size()));
        return end;
    };
    const std::string first = text.substr(0, dash);
    const std::string last = text.substr(dash + 1);
    const std::string from = value(first);
    const std::string to = value(last);
    if (!IsWholeNumber(first) || !IsWholeNumber(last) ||
        (from.size() != to.size() ? from.size() < to.size() : from <= to)) {
        return {};
    }
    return Format(Translate("CommandLine",
                            "--digits '%1' runs backwards; write the smaller count first: %2-%3."),
                  {text, last, first});
}

std::string ReadDigitsRange(const std::string& text, int& first, int& last, bool& range,
                            const DigitsLimit& limit) {
    const std::string badRange =
        Format(Translate("CommandLine",
                         "--digits must be a whole number or a range such as 5-100, not '%1'."),
               {text});
    std::vector<std::string> ends;
    for (std::size_t from = 0;;) {
        const std::size_t dash = text.find('-', from);
        ends.push_back(text.substr(from, dash == std::string::npos ? dash : dash - from));
        if (dash == std::string::npos) {
            break;
        }
        from = dash + 1;
    }
    // An empty end fails here as well: "-5" splits into "" and "5".
    if (ends.size() > 2 || !std::all_of(ends.begin(), ends.end(), IsWholeNumber)) {
        return badRange;
    }
    range = ends.size() == 2;
    int* const counts[] = {&first, &last};
    for (std::size_t i = 0; i < ends.size(); ++i) {
        bool fits = false;
        ReadDigitsArgument(ends[i], *counts[i], fits);
        if (std::string problem = limit(*counts[i], ends[i], fits, range); !problem.empty()) {
            return problem;
        }
    }
    if (!range) {
        last = first;
    }
    return last < first ? BackwardsDigitsProblem(text) : std::string();
}
