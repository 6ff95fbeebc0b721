/*
 * Decides which routines can be practised and draws their starting values by rejection: seeded
 * numbers are written out as digits, and repdigits and repeats are dropped until enough are left.
 */
#include "PracticeRoutines.h"

#include "model/SeededDraw.h"

#include <algorithm>

bool CanPractise(const Routine& routine) {
    return routine.Base >= LowestBase && routine.Base <= MostPracticeBase && routine.Digits >= 2 &&
           routine.Digits <= MostPracticeDigits;
}

std::vector<std::string> DrawStarts(const Routine& routine, int count, std::uint64_t seed) {
    SeededDraw draw(seed);
    std::uint64_t numbers = 1;
    for (int d = 0; d < routine.Digits; ++d) {
        numbers *= static_cast<std::uint64_t>(routine.Base);
    }
    // Each digit of the base gives one repdigit, which is no start: base 2 with 2 digits has 4 - 2
    // = 2 starts, 01 and 10. Without this bound the loop below would never end when `count` asks
    // for more.
    const auto available = static_cast<int>(
        std::min<std::uint64_t>(numbers - static_cast<std::uint64_t>(routine.Base), 1000));
    std::vector<std::string> starts;
    while (static_cast<int>(starts.size()) < std::min(count, available)) {
        std::uint64_t value = draw.Below(numbers);
        std::string text(static_cast<std::size_t>(routine.Digits), '0');
        for (std::size_t i = text.size(); i-- > 0;) {
            text[i] = DigitChar(static_cast<int>(value % static_cast<std::uint64_t>(routine.Base)));
            value /= static_cast<std::uint64_t>(routine.Base);
        }
        const bool repdigit = text.find_first_not_of(text[0]) == std::string::npos;
        if (!repdigit && std::find(starts.begin(), starts.end(), text) == starts.end()) {
            starts.push_back(text);
        }
    }
    return starts;
}
