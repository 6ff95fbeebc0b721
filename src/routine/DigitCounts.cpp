#include "DigitCounts.h"

#include "Routine.h"

#include <algorithm>

void StepCounts(const Counts& counts, std::int32_t digits, Counts& next,
                std::vector<DigitRun>* runs) {
    const auto base = static_cast<std::int32_t>(counts.size());
    next.assign(counts.size(), 0);
    if (runs != nullptr) {
        runs->clear();
    }
    const auto add = [&](std::int32_t digit, std::int32_t length) {
        next[static_cast<std::size_t>(digit)] += length;
        if (runs == nullptr || length == 0) {
            return;
        }
        if (!runs->empty() && runs->back().Digit == digit) {
            runs->back().Length += length;
        } else {
            runs->push_back({digit, length});
        }
    };
    // Position i from the right holds the i-th smallest digit in desc and
    // the i-th largest in asc. Walk both orders a run at a time: within a
    // stretch where both digits stay the same, the borrow settles after its
    // first position, so the stretch is at most two runs of the result.
    std::int32_t low = 0;
    std::int32_t high = base - 1;
    std::int32_t lowLeft = counts[0];
    std::int32_t highLeft = counts[static_cast<std::size_t>(high)];
    std::int32_t borrow = 0;
    for (std::int32_t done = 0; done < digits;) {
        while (lowLeft == 0) {
            lowLeft = counts[static_cast<std::size_t>(++low)];
        }
        while (highLeft == 0) {
            highLeft = counts[static_cast<std::size_t>(--high)];
        }
        const std::int32_t length = std::min(lowLeft, highLeft);
        std::int32_t difference = low - high - borrow;
        borrow = difference < 0 ? 1 : 0;
        add(difference + borrow * base, 1);
        if (length > 1) {
            difference = low - high - borrow;
            add(difference + (difference < 0 ? base : 0), length - 1);
        }
        lowLeft -= length;
        highLeft -= length;
        done += length;
    }
}

Counts CountsOf(const std::string& text, int base) {
    Counts counts(static_cast<std::size_t>(base), 0);
    for (char c : text) {
        ++counts[static_cast<std::size_t>(*DigitValue(c, base))];
    }
    return counts;
}

std::string TextOf(const std::vector<DigitRun>& runs, std::int32_t digits) {
    std::string text;
    text.reserve(static_cast<std::size_t>(digits));
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        text.append(static_cast<std::size_t>(run->Length), DigitChar(run->Digit));
    }
    return text;
}

std::string Descending(const Counts& counts) {
    std::string text;
    for (std::size_t digit = counts.size(); digit-- > 0;) {
        text.append(static_cast<std::size_t>(counts[digit]), DigitChar(static_cast<int>(digit)));
    }
    return text;
}

std::string Ascending(const Counts& counts) {
    std::string text;
    for (std::size_t digit = 0; digit < counts.size(); ++digit) {
        text.append(static_cast<std::size_t>(counts[digit]), DigitChar(static_cast<int>(digit)));
    }
    return text;
}
