/*
 * Steps numbers held as plain integers and records, for a whole routine, how far each start is
 * from its cycle and which cycle that is. A first pass follows each number until it meets a
 * settled one or its own walk, so no number is stepped twice there. A second pass steps them all
 * again to count starts by steps. Both passes refer to cycles by the order they were found in,
 * which the final sort replaces.
 */
#include "EveryNumber.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr std::uint8_t Unknown = 255;
constexpr std::uint8_t OnThisWalk = 254;

std::uint64_t Power(const Routine& routine) {
    std::uint64_t count = 1;
    for (int i = 0; i < routine.Digits; ++i) {
        count *= static_cast<std::uint64_t>(routine.Base);
    }
    return count;
}

} // namespace

std::uint64_t KaprekarStep(std::uint64_t value, const Routine& routine) {
    const auto base = static_cast<std::uint64_t>(routine.Base);
    const auto width = static_cast<std::size_t>(routine.Digits);
    std::array<std::uint64_t, 64> digits; // below 2^32 there are at most 32
    // A value shorter than the width yields leading zeros as digits: in base 10 with 4 digits, 999
    // is taken as 0999 and gives 9990 - 999 = 8991.
    for (std::size_t i = 0; i < width; ++i, value /= base) {
        digits[i] = value % base;
    }
    std::sort(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(width));
    std::uint64_t large = 0;
    std::uint64_t small = 0;
    // The digits are ascending, so large reads them from the back and small from the front; large
    // is never below small and the unsigned difference cannot wrap.
    for (std::size_t i = 0; i < width; ++i) {
        large = large * base + digits[width - 1 - i];
        small = small * base + digits[i];
    }
    return large - small;
}

std::string DigitsOf(std::uint64_t value, const Routine& routine) {
    std::string text(static_cast<std::size_t>(routine.Digits), '0');
    for (std::size_t i = text.size(); i-- > 0; value /= static_cast<std::uint64_t>(routine.Base)) {
        text[i] = DigitChar(static_cast<int>(value % static_cast<std::uint64_t>(routine.Base)));
    }
    return text;
}

EveryNumber VisitEveryNumber(const Routine& routine) {
    const std::uint64_t count = Power(routine);
    if (count >= (std::uint64_t{1} << 32)) {
        throw std::invalid_argument("too many numbers to visit");
    }
    // distance[y]: steps from y to its cycle, 0 on it; cycleOf[y]: which one.
    std::vector<std::uint8_t> distance(count, Unknown);
    std::vector<std::uint16_t> cycleOf(count, 0);
    std::vector<std::vector<std::uint64_t>> cycles;
    std::vector<std::uint64_t> walk;
    for (std::uint64_t start = 0; start < count; ++start) {
        walk.clear();
        std::uint64_t at = start;
        while (distance[at] == Unknown) {
            distance[at] = OnThisWalk;
            walk.push_back(at);
            at = KaprekarStep(at, routine);
        }
        // In base 10 with 4 digits, start 1 walks 1, 999, 8991, 8082, 8532, 6174 and returns to
        // 6174: that alone becomes the cycle, the other five stay as its tail.
        if (distance[at] == OnThisWalk) { // a new cycle, from `at` on
            const auto from = std::find(walk.begin(), walk.end(), at);
            for (auto it = from; it != walk.end(); ++it) {
                distance[*it] = 0;
                cycleOf[*it] = static_cast<std::uint16_t>(cycles.size());
            }
            cycles.emplace_back(from, walk.end());
            walk.erase(from, walk.end());
        }
        // Each number of the walk steps to the one after it, the last to `at`.
        for (std::size_t i = walk.size(); i-- > 0;) {
            // Backwards, because a distance needs its successor's: 8532 gets 1, 8082 gets 2, and
            // so on to 5 for start 1.
            const std::uint64_t next = i + 1 < walk.size() ? walk[i + 1] : at;
            if (distance[next] + 1 >= OnThisWalk) {
                throw std::invalid_argument("a path too long to count in a byte");
            }
            distance[walk[i]] = static_cast<std::uint8_t>(distance[next] + 1);
            cycleOf[walk[i]] = cycleOf[next];
        }
    }

    EveryNumber result;
    for (const auto& cycle : cycles) {
        EveryNumber::Cycle visited;
        for (std::uint64_t member : cycle) {
            visited.members.push_back(DigitsOf(member, routine));
        }
        // Rotating, unlike sorting, keeps the members in step order.
        std::rotate(visited.members.begin(),
                    std::min_element(visited.members.begin(), visited.members.end()),
                    visited.members.end());
        result.cycles.push_back(visited);
    }
    for (std::uint64_t x = 0; x < count; ++x) {
        const std::uint64_t next = KaprekarStep(x, routine);
        // The first step always counts, so 6174 itself takes 1 step, not 0.
        const int steps = 1 + distance[next];
        ++result.cycles[cycleOf[next]].steps[steps];
        ++result.steps[steps];
        if (steps > result.mostSteps) { // x rises, so the first is the smallest
            result.mostSteps = steps;
            result.mostStepsExample = DigitsOf(x, routine);
        }
    }
    // Sorted last, since cycleOf holds positions in the order found and the counting above relies
    // on them.
    std::sort(result.cycles.begin(), result.cycles.end(),
              [](const auto& a, const auto& b) { return a.members[0] < b.members[0]; });
    return result;
}
