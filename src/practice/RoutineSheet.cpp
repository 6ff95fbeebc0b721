#include "RoutineSheet.h"

#include "PracticeRoutines.h"
#include "StepCheck.h"
#include "language/Translation.h"
#include "model/Mode.h"
#include "model/SeededDraw.h"
#include "routine/Path.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

// Numbers of up to 6 digits in base 16: below 2²⁴.
using Value = std::uint32_t;
using Tally = std::array<std::uint8_t, MostPracticeBase>;

// One choice of digits: how often each occurs, and how many numbers
// (arrangements, leading zeros included) have them.
struct Choice {
    Tally Digits{};
    std::uint64_t Arrangements = 0;
};

std::uint64_t FactorialOf(int n) {
    std::uint64_t f = 1;
    for (int i = 2; i <= n; ++i) {
        f *= static_cast<std::uint64_t>(i);
    }
    return f;
}

std::uint64_t ArrangementsOf(const Tally& counts, int digits) {
    std::uint64_t a = FactorialOf(digits);
    for (const std::uint8_t c : counts) {
        a /= FactorialOf(c);
    }
    return a;
}

// The difference of the digits sorted largest first and smallest first.
Value DifferenceOf(const Tally& counts, int base) {
    Value largest = 0;
    Value smallest = 0;
    for (int d = base - 1; d >= 0; --d) {
        for (int c = 0; c < counts[static_cast<std::size_t>(d)]; ++c) {
            largest = largest * static_cast<Value>(base) + static_cast<Value>(d);
        }
    }
    for (int d = 0; d < base; ++d) {
        for (int c = 0; c < counts[static_cast<std::size_t>(d)]; ++c) {
            smallest = smallest * static_cast<Value>(base) + static_cast<Value>(d);
        }
    }
    return largest - smallest;
}

Tally TallyOf(Value value, const Routine& routine) {
    Tally counts{};
    for (int d = 0; d < routine.Digits; ++d) {
        ++counts[value % static_cast<Value>(routine.Base)];
        value /= static_cast<Value>(routine.Base);
    }
    return counts;
}

// A seeded permutation of 0 ... size - 1, so that a class of millions of
// starts is "shuffled" without being listed: a four-round Feistel network
// on the smallest even number of bits that holds `size`, walked again
// while it lands outside (fewer than four times in a row on average).
class Permutation {
public:
    Permutation(std::uint64_t size, SeededDraw& draw) : m_size(size) {
        while ((std::uint64_t{1} << (2 * m_half)) < size) {
            ++m_half;
        }
        for (std::uint64_t& key : m_keys) {
            key = draw.Next();
        }
    }

    std::uint64_t operator()(std::uint64_t index) const {
        do {
            index = Forward(index);
        } while (index >= m_size);
        return index;
    }

    // Where the permutation puts `value`: operator() undone.
    std::uint64_t Place(std::uint64_t value) const {
        do {
            value = Backward(value);
        } while (value >= m_size);
        return value;
    }

private:
    std::uint64_t Mixed(std::uint64_t half, std::uint64_t key) const {
        std::uint64_t z = (half + key) * 0x9e3779b97f4a7c15ULL;
        z = (z ^ (z >> 29)) * 0xbf58476d1ce4e5b9ULL;
        return (z ^ (z >> 32)) & ((std::uint64_t{1} << m_half) - 1);
    }

    std::uint64_t Forward(std::uint64_t value) const {
        std::uint64_t left = value >> m_half;
        std::uint64_t right = value & ((std::uint64_t{1} << m_half) - 1);
        for (const std::uint64_t key : m_keys) {
            left = std::exchange(right, left ^ Mixed(right, key));
        }
        return left << m_half | right;
    }

    std::uint64_t Backward(std::uint64_t value) const {
        std::uint64_t left = value >> m_half;
        std::uint64_t right = value & ((std::uint64_t{1} << m_half) - 1);
        for (auto key = m_keys.rbegin(); key != m_keys.rend(); ++key) {
            right = std::exchange(left, right ^ Mixed(left, *key));
        }
        return left << m_half | right;
    }

    std::uint64_t m_size;
    int m_half = 1;
    std::array<std::uint64_t, 4> m_keys{};
};

// The starts of one step count: the choices of digits that need it, and
// their arrangements counted up, so that the k-th start is found by its
// choice and its place among that choice's arrangements.
struct StepClass {
    std::vector<const Choice*> Choices;
    std::vector<std::uint64_t> Before; // arrangements of the choices before each
    std::uint64_t Size = 0;

    // A start's place among the class's: Start undone.
    std::uint64_t Index(const std::string& start, const Routine& routine) const {
        Tally left{};
        for (const char c : start) {
            ++left[static_cast<std::size_t>(*DigitValue(c, routine.Base))];
        }
        const auto c = static_cast<std::size_t>(
            std::find_if(Choices.begin(), Choices.end(),
                         [&left](const Choice* choice) { return choice->Digits == left; }) -
            Choices.begin());
        std::uint64_t place = Before[c];
        for (int at = 0; at < routine.Digits; ++at) {
            const int digit = *DigitValue(start[static_cast<std::size_t>(at)], routine.Base);
            for (int d = 0; d < digit; ++d) {
                std::uint8_t& count = left[static_cast<std::size_t>(d)];
                if (count > 0) {
                    --count;
                    place += ArrangementsOf(left, routine.Digits - at - 1);
                    ++count;
                }
            }
            --left[static_cast<std::size_t>(digit)];
        }
        return place;
    }

    std::string Start(std::uint64_t index, const Routine& routine) const {
        const std::size_t c = static_cast<std::size_t>(
            std::upper_bound(Before.begin(), Before.end(), index) - Before.begin() - 1);
        Tally left = Choices[c]->Digits;
        std::uint64_t place = index - Before[c];
        std::string start;
        // The place-th arrangement in increasing order, a digit at a time.
        for (int remaining = routine.Digits; remaining > 0; --remaining) {
            for (int d = 0; d < routine.Base; ++d) {
                std::uint8_t& count = left[static_cast<std::size_t>(d)];
                if (count == 0) {
                    continue;
                }
                --count;
                const std::uint64_t after = ArrangementsOf(left, remaining - 1);
                if (place < after) {
                    start += DigitChar(d);
                    break;
                }
                place -= after;
                ++count;
            }
        }
        return start;
    }
};

// Every start of a routine by the steps it needs, as Practice counts them
// (FollowPath): the first step whose number lies on the cycle, at least 1.
class StepClasses {
public:
    explicit StepClasses(const Routine& routine) : m_routine(routine) {
        Tally counts{};
        Choose(counts, 0, routine.Digits);
        for (const Choice& choice : m_choices) {
            const int steps = 1 + Distance(DifferenceOf(choice.Digits, routine.Base));
            StepClass& of = m_classes[steps];
            of.Choices.push_back(&choice);
            of.Before.push_back(of.Size);
            of.Size += choice.Arrangements;
        }
    }

    std::map<int, StepClass>& Classes() { return m_classes; }
    int StepsOf(const std::string& start) const {
        Value value = 0;
        for (const char c : start) {
            value = value * static_cast<Value>(m_routine.Base) +
                    static_cast<Value>(*DigitValue(c, m_routine.Base));
        }
        return 1 + m_distance.at(DifferenceOf(TallyOf(value, m_routine), m_routine.Base));
    }

private:
    // Every choice of `left` more digits from `digit` up; repdigits are no starts.
    void Choose(Tally& counts, int digit, int left) {
        if (digit == m_routine.Base - 1) {
            counts[static_cast<std::size_t>(digit)] = static_cast<std::uint8_t>(left);
            if (left != m_routine.Digits) {
                m_choices.push_back({counts, ArrangementsOf(counts, m_routine.Digits)});
            }
            counts[static_cast<std::size_t>(digit)] = 0;
            return;
        }
        for (int c = left; c >= 0; --c) {
            if (c == m_routine.Digits) {
                continue; // all one digit
            }
            counts[static_cast<std::size_t>(digit)] = static_cast<std::uint8_t>(c);
            Choose(counts, digit + 1, left - c);
        }
        counts[static_cast<std::size_t>(digit)] = 0;
    }

    // Steps from `value` to the first number on its cycle (0 on it).
    int Distance(Value value) {
        std::vector<Value> path;
        while (m_distance.find(value) == m_distance.end() &&
               std::find(path.begin(), path.end(), value) == path.end()) {
            path.push_back(value);
            value = DifferenceOf(TallyOf(value, m_routine), m_routine.Base);
        }
        const auto known = m_distance.find(value);
        if (known != m_distance.end()) {
            for (std::size_t i = path.size(); i-- > 0;) {
                m_distance[path[i]] = known->second + static_cast<int>(path.size() - i);
            }
        } else { // the path came round: from `value` on, its cycle
            const auto cycle =
                static_cast<std::size_t>(std::find(path.begin(), path.end(), value) - path.begin());
            for (std::size_t i = 0; i < path.size(); ++i) {
                m_distance[path[i]] = i < cycle ? static_cast<int>(cycle - i) : 0;
            }
        }
        return m_distance.at(path.empty() ? value : path.front());
    }

    Routine m_routine;
    std::vector<Choice> m_choices; // not moved once the classes point into it
    std::map<int, StepClass> m_classes;
    std::unordered_map<Value, int> m_distance;
};

// The exercise as the pupil works it: every step until a number comes
// again, and the steps needed up to the first on the cycle.
Exercise WorkedExercise(const Routine& routine, const std::string& start) {
    const Path path = FollowPath(routine, start);
    Exercise exercise;
    exercise.Start = path.Start;
    exercise.StepsNeeded = static_cast<std::int32_t>(path.Steps.size());
    std::vector<std::string> numbers = {path.Start};
    for (;;) {
        const RightStep step = StepFrom(routine, numbers.back());
        exercise.Subtractions.push_back(
            StepText({step.LargestFirst, step.SmallestFirst, step.Difference}));
        if (std::find(numbers.begin(), numbers.end(), step.Difference) != numbers.end()) {
            return exercise;
        }
        numbers.push_back(step.Difference);
    }
}

} // namespace

std::string SheetRoutineProblem(int base, const std::string& digits) {
    const int form = CountForForm(digits);
    return Format(PutCount(TranslateCount("Worksheet",
                                          "A worksheet takes bases 2 to %1 with 2 to %2 digits, "
                                          "not base %3 with %n digit.",
                                          "A worksheet takes bases 2 to %1 with 2 to %2 digits, "
                                          "not base %3 with %n digits.",
                                          form),
                           digits),
                  {std::to_string(MostPracticeBase), std::to_string(MostPracticeDigits),
                   std::to_string(base)});
}

Worksheet MakeRoutineWorksheet(const Routine& routine, int count, std::uint64_t seed,
                               bool answerKey, const SheetMeasure& measure) {
    if (const TMode* mode = TableMode(routine.Base, routine.Digits)) {
        return MakeWorksheet(*mode, count, seed, answerKey, measure);
    }
    if (!CanPractise(routine)) {
        throw std::invalid_argument(
            SheetRoutineProblem(routine.Base, std::to_string(routine.Digits)));
    }
    CheckSheetRequest(count, measure);
    StepClasses starts(routine);
    std::map<int, StepClass>& classes = starts.Classes();
    StepClassSizes sizes;
    for (const auto& [steps, of] : classes) {
        sizes[steps] = of.Size;
    }
    const std::optional<StepRange> range = MeasuredRange(measure, sizes);
    if (!range) {
        throw std::invalid_argument(
            Format(Translate("Worksheet", "In base %1 with %2 digits, starting values need 1 to %3 "
                                          "steps: steps from %4 to %5 take none."),
                   {std::to_string(routine.Base), std::to_string(routine.Digits),
                    std::to_string(sizes.rbegin()->first), std::to_string(measure.StepsFrom),
                    std::to_string(measure.StepsTo)}));
    }
    CheckStartsInRange(sizes, *range, count);

    Worksheet sheet{DefaultMode, routine.Base, routine.Digits, seed, answerKey, {}, measure};
    const bool ranged = measure.StepsFrom != 0 || measure.StepsTo != 0;
    // A stream of its own, apart from Practice's draw of the plain sheet.
    SeededDraw draw(seed ^ 0x6a09e667f3bcc909ULL);
    // Each exercise's step count, and the starts the plain sheet has.
    std::vector<int> profile;
    std::set<std::string> plain;
    if (!ranged) {
        for (const std::string& start : DrawStarts(routine, count, seed)) {
            profile.push_back(starts.StepsOf(start));
            plain.insert(start);
            if (measure.Variant == 0) {
                sheet.Exercises.push_back(WorkedExercise(routine, start));
            }
        }
        if (measure.Variant == 0) {
            return sheet;
        }
    }
    // Each class in a random order of its own.
    std::map<int, Permutation> shuffled;
    for (auto& [steps, of] : classes) {
        shuffled.emplace(steps, Permutation(of.Size, draw));
    }
    if (ranged) {
        profile = RotatedSteps(sizes, *range, count, draw);
    }
    // Without a range, variants follow the plain sheet: their class's order
    // with the plain sheet's starts taken out, so that no two share a start
    // until a class runs out.
    std::map<int, std::vector<std::uint64_t>> plainPlaces; // sorted
    for (const std::string& start : plain) {
        const int steps = starts.StepsOf(start);
        plainPlaces[steps].push_back(
            shuffled.at(steps).Place(classes[steps].Index(start, routine)));
    }
    for (auto& [steps, places] : plainPlaces) {
        std::sort(places.begin(), places.end());
    }
    // A class the plain sheet takes whole lends its starts again.
    const std::vector<std::uint64_t> none;
    const auto skippedOf = [&](int steps) -> const std::vector<std::uint64_t>& {
        const std::vector<std::uint64_t>& places = plainPlaces[steps];
        return places.size() < classes[steps].Size ? places : none;
    };
    const std::uint64_t variant = ranged ? static_cast<std::uint64_t>(measure.Variant)
                                         : static_cast<std::uint64_t>(measure.Variant - 1);
    const std::vector<std::uint64_t> places = VariantPlaces(
        profile, variant, [&](int steps) { return classes[steps].Size - skippedOf(steps).size(); });
    for (std::size_t e = 0; e < profile.size(); ++e) {
        const int steps = profile[e];
        std::uint64_t at = places[e];
        for (const std::uint64_t place : skippedOf(steps)) {
            at += place <= at ? 1 : 0;
        }
        sheet.Exercises.push_back(
            WorkedExercise(routine, classes[steps].Start(shuffled.at(steps)(at), routine)));
    }
    if (ranged) {
        draw.Shuffle(sheet.Exercises); // not in step order on the sheet
    }
    return sheet;
}

std::vector<Worksheet> MakeVariantSheets(const Routine& routine, int count, std::uint64_t seed,
                                         bool answerKey, SheetMeasure measure, int lastVariant) {
    measure.Variant = lastVariant;
    CheckSheetRequest(count, measure);
    std::vector<Worksheet> sheets;
    for (int variant = 1; variant <= lastVariant; ++variant) {
        measure.Variant = variant;
        sheets.push_back(MakeRoutineWorksheet(routine, count, seed, answerKey, measure));
    }
    return sheets;
}
