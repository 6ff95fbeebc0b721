#include "Cycles.h"

#include "GapMap.h"
#include "Threads.h"
#include "language/Translation.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <stdexcept>
#include <thread>
#include <unordered_set>

// Every cycle lies in the map's image, and the image is closed under the
// map, so walking from every gap vector of the image finds every cycle. A
// walk goes on until it meets a gap vector some finished walk has marked
// (its cycle is known already) or one of its own (a new cycle). Only
// finished walks mark, so two threads whose walks run into each other both
// go on to the cycle, and it is found twice rather than never.
//
// The starts are a list that holds the whole image: the difference's digit
// counts depend only on the gaps 0 and base - 1, the sums g(x) + g(base -
// 1 - x) of the other gaps, and the largest and smallest gap above 0. For
// base 10 with 100 digits that is 3.5 * 10^6 sums, with at most 45 largest
// and smallest each, against 1.3 * 10^10 gap vectors, and the walks from
// far fewer starts touch far fewer marks, each a likely cache miss.

namespace {

// One bit per gap vector, zero until a finished walk sets it; allocated
// zeroed by the system, so pages no walk reaches cost nothing.
class Marks {
public:
    explicit Marks(std::uint64_t count)
        : m_words(static_cast<std::uint64_t*>(std::calloc(count / 64 + 1, sizeof(std::uint64_t)))) {
        if (m_words == nullptr) {
            throw std::bad_alloc();
        }
    }
    Marks(const Marks&) = delete;
    Marks& operator=(const Marks&) = delete;
    ~Marks() { std::free(m_words); }

    bool Has(std::uint64_t index) const {
        return ((__atomic_load_n(&m_words[index >> 6], __ATOMIC_RELAXED) >> (index & 63)) & 1) != 0;
    }
    void Set(std::uint64_t index) {
        __atomic_fetch_or(&m_words[index >> 6], std::uint64_t{1} << (index & 63), __ATOMIC_RELAXED);
    }

private:
    std::uint64_t* m_words;
};

using GapCycle = std::vector<std::uint64_t>; // gap vectors' numbers, in the order visited

// One thread's walks and the cycles they closed.
class Walker {
public:
    Walker(const Gaps& gaps, Marks& marks) : m_gaps(gaps), m_marks(marks) {}

    void WalkFrom(const Counts& start, std::uint64_t index) {
        if (m_marks.Has(index)) {
            return;
        }
        m_path.clear();
        m_onLongPath.clear();
        m_vector = start;
        for (std::uint64_t at = index;;) {
            Remember(at);
            m_gaps.Next(m_vector, m_difference, m_next);
            const std::uint64_t following = m_gaps.Index(m_next);
            if (m_marks.Has(following)) {
                break;
            }
            if (const auto position = PositionOnPath(following); position != m_path.size()) {
                cycles.emplace_back(m_path.begin() + static_cast<std::ptrdiff_t>(position),
                                    m_path.end());
                break;
            }
            std::swap(m_vector, m_next);
            at = following;
        }
        for (const std::uint64_t walked : m_path) {
            m_marks.Set(walked);
        }
    }

    std::vector<GapCycle> cycles;

private:
    // Walks are short: a look along the path is quickest, and a set takes
    // over for the rare long one.
    static constexpr std::size_t ShortPath = 64;

    void Remember(std::uint64_t index) {
        m_path.push_back(index);
        if (m_path.size() == ShortPath + 1) {
            m_onLongPath.insert(m_path.begin(), m_path.end());
        } else if (m_path.size() > ShortPath) {
            m_onLongPath.insert(index);
        }
    }

    std::size_t PositionOnPath(std::uint64_t index) const {
        if (m_path.size() > ShortPath && !m_onLongPath.contains(index)) {
            return m_path.size();
        }
        return static_cast<std::size_t>(std::find(m_path.begin(), m_path.end(), index) -
                                        m_path.begin());
    }

    const Gaps& m_gaps;
    Marks& m_marks;
    std::vector<std::uint64_t> m_path;
    std::unordered_set<std::uint64_t> m_onLongPath;
    Counts m_vector;
    Counts m_difference;
    Counts m_next;
};

// The image's list: the gaps 0 and base - 1 as they are, the others in
// pairs x and base - 1 - x by their sum (a middle gap of an odd base on its
// own), then every largest and smallest gap above 0 those allow.
class ImageStarts {
public:
    explicit ImageStarts(const Gaps& gaps) : m_gaps(gaps), m_base(static_cast<int>(gaps.Base())) {
        m_parts.push_back({0, 0});
        m_parts.push_back({m_base - 1, m_base - 1});
        for (int x = 1; x < m_base - 1 - x; ++x) {
            m_parts.push_back({x, m_base - 1 - x});
        }
        if (m_base % 2 == 1 && m_base > 2) {
            m_parts.push_back({(m_base - 1) / 2, (m_base - 1) / 2});
        }
    }

    std::size_t Parts() const { return m_parts.size(); }
    // How many sums a share with `rest` left for the paired gaps goes through.
    std::uint64_t ShareWork(std::int32_t rest) const {
        const std::uint64_t paired = Parts() - 2;
        if (paired == 0) {
            return rest == 0 ? 1 : 0;
        }
        return SaturatingBinomial(static_cast<std::uint64_t>(rest) + paired - 1, paired - 1);
    }

    // Walks from every start with `zeros` gaps 0 and `tops` gaps base - 1.
    void WalkShare(std::int32_t zeros, std::int32_t tops, Walker& walker) {
        const std::int32_t rest = m_gaps.Pairs() - zeros - tops;
        m_sums.assign(Parts(), 0);
        m_sums[0] = zeros;
        m_sums[1] = tops;
        if (Parts() == 2) {
            if (rest == 0) {
                WalkExtremes(walker);
            }
            return;
        }
        Counts paired(Parts() - 2, 0);
        Compositions all(paired, rest, paired.size());
        std::int32_t from = 0;
        std::int32_t to = 0;
        do {
            std::copy(paired.begin(), paired.end(), m_sums.begin() + 2);
            WalkExtremes(walker);
        } while (all.Next(from, to));
    }

private:
    struct Part {
        int low;
        int high;
    };

    void WalkExtremes(Walker& walker) {
        const auto base = static_cast<std::size_t>(m_base);
        const int top = m_base - 1;
        m_counts.assign(base, 0);
        m_counts[0] = m_sums[1];
        m_counts[base - 1] = 2 * m_sums[0] + m_sums[1] + m_gaps.Digits() % 2;
        for (std::size_t p = 2; p < Parts(); ++p) {
            const Part& part = m_parts[p];
            // A middle gap x = base - 1 - x is counted twice in the difference.
            const std::int32_t each = part.low == part.high ? 2 * m_sums[p] : m_sums[p];
            m_counts[static_cast<std::size_t>(part.low)] = each;
            m_counts[static_cast<std::size_t>(part.high)] = each;
        }
        for (int largest = 1; largest <= top; ++largest) {
            for (int smallest = 1; smallest <= largest; ++smallest) {
                if (!Possible(smallest, largest)) {
                    continue;
                }
                m_difference = m_counts;
                --m_difference[static_cast<std::size_t>(top - largest)];
                ++m_difference[static_cast<std::size_t>(top - largest + 1)];
                --m_difference[static_cast<std::size_t>(smallest)];
                ++m_difference[static_cast<std::size_t>(smallest - 1)];
                m_gaps.Of(m_difference, m_start);
                walker.WalkFrom(m_start, m_gaps.Index(m_start));
            }
        }
    }

    // Whether some gap vector with these sums has gaps above 0 exactly from
    // `smallest` to `largest`: each sum's gaps fit between them, and the two
    // ends are there.
    bool Possible(int smallest, int largest) const {
        if (m_sums[0] == m_gaps.Pairs()) {
            return false; // only zeros: the repdigits' walk, made on its own
        }
        for (std::size_t p = 1; p < Parts(); ++p) {
            const std::int32_t sum = m_sums[p];
            const Part& part = m_parts[p];
            const bool lowIn = part.low >= smallest && part.low <= largest;
            const bool highIn = part.high >= smallest && part.high <= largest;
            const int ends =
                (part.low == smallest || part.low == largest ? 1 : 0) +
                (part.high != part.low && (part.high == smallest || part.high == largest) ? 1 : 0);
            if ((sum > 0 && !lowIn && !highIn) || sum < ends) {
                return false;
            }
        }
        return true;
    }

    const Gaps& m_gaps;
    int m_base;
    std::vector<Part> m_parts;
    Counts m_sums;
    Counts m_counts;
    Counts m_difference;
    Counts m_start;
};

// Runs `job(n, walker)` for n = 0 ... jobs - 1, handed out to the threads as
// they finish one; returns what every walker found.
template <typename Job>
std::vector<GapCycle> WalkOnCores(const Gaps& gaps, Marks& marks, std::uint64_t jobs,
                                  std::uint64_t starts, SurveyWatch* watch, const Job& job) {
    std::atomic<std::uint64_t> nextJob{0};
    const auto run = [&](Walker& walker) {
        for (std::uint64_t n = nextJob++; n < jobs; n = nextJob++) {
            if (watch != nullptr && watch->cancelled) {
                return;
            }
            TellProgress(watch, job(n, walker));
        }
    };
    // `starts`: about how many walks may start; small lists are quicker alone.
    const unsigned threads = CountingThreads(starts, 100'000);
    std::vector<Walker> walkers(threads, Walker(gaps, marks));
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < threads; ++i) {
        helpers.emplace_back(run, std::ref(walkers[i]));
    }
    run(walkers[0]);
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (watch != nullptr && watch->cancelled) {
        throw SurveyCancelled();
    }
    std::vector<GapCycle> found;
    for (Walker& walker : walkers) {
        found.insert(found.end(), walker.cycles.begin(), walker.cycles.end());
    }
    return found;
}

constexpr std::uint64_t ChunkOfGapVectors = 1 << 16;

std::vector<GapCycle> WalkEveryGapVector(const Gaps& gaps, Marks& marks, SurveyWatch* watch) {
    const std::uint64_t count = gaps.Count();
    const std::uint64_t chunks = (count + ChunkOfGapVectors - 1) / ChunkOfGapVectors;
    return WalkOnCores(gaps, marks, chunks, count, watch, [&](std::uint64_t n, Walker& walker) {
        const std::uint64_t first = n * ChunkOfGapVectors;
        const std::uint64_t end = std::min(count, first + ChunkOfGapVectors);
        Counts vector = gaps.Vector(first);
        for (std::uint64_t index = first; index < end; ++index) {
            walker.WalkFrom(vector, index);
            gaps.Advance(vector);
        }
        return end - first;
    });
}

std::uint64_t ImageWork(const Gaps& gaps) {
    const ImageStarts image(gaps);
    return SaturatingBinomial(static_cast<std::uint64_t>(gaps.Pairs()) + image.Parts() - 1,
                              image.Parts() - 1);
}

std::vector<GapCycle> WalkImage(const Gaps& gaps, Marks& marks, SurveyWatch* watch) {
    // One share per count of gaps 0 and of gaps base - 1.
    const auto side = static_cast<std::uint64_t>(gaps.Pairs()) + 1;
    const ImageStarts measure(gaps);
    // Each sum may start a walk for every largest and smallest gap.
    const std::uint64_t base = gaps.Base();
    const std::uint64_t starts = ImageWork(gaps) * base * (base - 1) / 2;
    return WalkOnCores(gaps, marks, side * side, starts, watch,
                       [&](std::uint64_t n, Walker& walker) {
                           const auto zeros = static_cast<std::int32_t>(n / side);
                           const auto tops = static_cast<std::int32_t>(n % side);
                           if (zeros + tops > gaps.Pairs()) {
                               return std::uint64_t{0};
                           }
                           ImageStarts image(gaps);
                           image.WalkShare(zeros, tops, walker);
                           return measure.ShareWork(gaps.Pairs() - zeros - tops);
                       });
}

} // namespace

int MostCycleDigits(int base) {
    int digits = 1;
    while (digits < MostDigitsInAnyBase && GapVectorCount(base, digits + 1) <= MostGapVectors) {
        ++digits;
    }
    return digits;
}

std::string CycleLimitProblem(const Routine& routine) {
    if (routine.Base < LowestBase || routine.Base > HighestBase || routine.Digits < 1) {
        return LimitProblem(routine);
    }
    if (routine.Digits > MostCycleDigits(routine.Base)) {
        return TooManyCycleDigitsText(routine.Base, std::to_string(routine.Digits));
    }
    return {};
}

std::string TooManyCycleDigitsText(int base, const std::string& digits) {
    return Format(Translate("Routine", "Base %1 goes up to %2 digits for its cycles, not %3."),
                  {std::to_string(base), std::to_string(MostCycleDigits(base)), digits});
}

std::uint64_t CycleWork(const Routine& routine, CycleStarts starts) {
    const Gaps gaps(routine.Base, routine.Digits);
    return starts == CycleStarts::Image ? ImageWork(gaps) : gaps.Count();
}

std::vector<Cycle> FindCycles(const Routine& routine, SurveyWatch* watch, CycleStarts starts) {
    if (const std::string problem = CycleLimitProblem(routine); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    const Gaps gaps(routine.Base, routine.Digits);
    Marks marks(gaps.Count());
    // The repdigits' 0, whose gaps are all 0, is no difference of the others.
    Walker zero(gaps, marks);
    Counts zeros(gaps.Base(), 0);
    zeros[0] = gaps.Pairs();
    zero.WalkFrom(zeros, gaps.Index(zeros));
    std::vector<GapCycle> found = starts == CycleStarts::Image
                                      ? WalkImage(gaps, marks, watch)
                                      : WalkEveryGapVector(gaps, marks, watch);
    found.insert(found.end(), zero.cycles.begin(), zero.cycles.end());

    // A cycle two threads reached at once is found twice: once is kept.
    std::map<std::uint64_t, const GapCycle*> distinct;
    for (const GapCycle& cycle : found) {
        distinct.emplace(*std::min_element(cycle.begin(), cycle.end()), &cycle);
    }
    std::vector<Cycle> cycles;
    for (const auto& [smallest, cycle] : distinct) {
        Cycle& written = cycles.emplace_back();
        for (const std::uint64_t vector : *cycle) {
            written.Members.push_back(gaps.DifferenceText(gaps.Vector(vector)));
        }
        StartAtSmallest(written.Members);
    }
    std::sort(cycles.begin(), cycles.end(), [](const Cycle& a, const Cycle& b) {
        return BySmallestMember(a.Members, b.Members);
    });
    return cycles;
}

Survey UncountedSurvey(const Routine& routine, std::vector<Cycle> cycles) {
    Survey survey;
    survey.Of = routine;
    for (Cycle& cycle : cycles) {
        survey.Attractors.push_back({std::move(cycle.Members), {}, 0, {}});
    }
    return survey;
}

bool HasLeadingZero(const Cycle& cycle) {
    return std::any_of(cycle.Members.begin(), cycle.Members.end(), [](const std::string& member) {
        return member.size() > 1 && member[0] == '0';
    });
}
