#include "Cycles.h"

#include "GapMap.h"
#include "Threads.h"
#include "language/Translation.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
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
    using Found = GapCycle;
    // `reachesZero` is set when a walk from a number that is not a repdigit
    // comes to the repdigits' zero.
    Walker(const Gaps& gaps, Marks& marks, std::atomic<bool>* reachesZero = nullptr)
        : m_gaps(gaps), m_marks(marks), m_reachesZero(reachesZero) {}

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
            if (m_reachesZero != nullptr && m_next[0] == m_gaps.Pairs() &&
                m_vector[0] != m_gaps.Pairs()) {
                *m_reachesZero = true;
            }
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

    void CameToZero() {
        if (m_reachesZero != nullptr) {
            *m_reachesZero = true;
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
    std::atomic<bool>* m_reachesZero;
    std::vector<std::uint64_t> m_path;
    std::unordered_set<std::uint64_t> m_onLongPath;
    Counts m_vector;
    Counts m_difference;
    Counts m_next;
};

// The map on what a step depends on: a gap vector's difference has digit
// counts that depend only on its gaps 0 and base - 1, the sums g(x) +
// g(base - 1 - x) of the other pairs (a middle gap of an odd base on its
// own), and its largest and smallest gap above 0 - a tuple. The map on
// tuples (a tuple's difference, that difference's gaps, their tuple) has
// the routine's cycles: the tuples of a cycle of gap vectors make a cycle
// of the same length and back, and each member is the difference written
// from the gaps of the tuple before's difference. There are far fewer
// tuples than gap vectors (base 10 with 200 digits: 4.3 * 10^9 against
// 4.3 * 10^12), so their marks fit where the gap vectors' do not.
//
// A tuple is kept as counts: the sums (the gaps 0, the gaps base - 1, then
// each pair x and base - 1 - x, a middle gap last), then the largest and
// the smallest gap above 0 (both 0 for the repdigits' zero, which has none).
// Every tuple of some gap vector is listed share by share: every cycle lies
// in the map's image, which the tuples' differences make, so both the walk
// on tuples and the walk on the image's gap vectors start from this list.
class Tuples {
public:
    explicit Tuples(const Gaps& gaps)
        : m_gaps(gaps), m_base(static_cast<int>(gaps.Base())),
          m_binomials(static_cast<std::size_t>(gaps.Pairs()) + gaps.Base(), gaps.Base()) {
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
    std::size_t Size() const { return Parts() + 2; }
    // How many sums a share with `rest` left for the paired gaps goes through.
    std::uint64_t ShareWork(std::int32_t rest) const {
        const std::uint64_t paired = Parts() - 2;
        if (paired == 0) {
            return rest == 0 ? 1 : 0;
        }
        return SaturatingBinomial(static_cast<std::uint64_t>(rest) + paired - 1, paired - 1);
    }

    // Calls `visit(tuple)` for every tuple of some gap vector with `zeros`
    // gaps 0 and `tops` gaps base - 1.
    template <typename Visit>
    void ForEachInShare(std::int32_t zeros, std::int32_t tops, const Visit& visit) const {
        const std::int32_t rest = m_gaps.Pairs() - zeros - tops;
        Counts tuple(Size(), 0);
        tuple[0] = zeros;
        tuple[1] = tops;
        const auto everyExtreme = [&] {
            for (int largest = 1; largest < m_base; ++largest) {
                for (int smallest = 1; smallest <= largest; ++smallest) {
                    if (Possible(tuple, smallest, largest)) {
                        tuple[Parts()] = largest;
                        tuple[Parts() + 1] = smallest;
                        visit(tuple);
                    }
                }
            }
        };
        if (Parts() == 2) {
            if (rest == 0) {
                everyExtreme();
            }
            return;
        }
        Counts paired(Parts() - 2, 0);
        Compositions all(paired, rest, paired.size());
        std::int32_t from = 0;
        std::int32_t to = 0;
        do {
            std::copy(paired.begin(), paired.end(), tuple.begin() + 2);
            everyExtreme();
        } while (all.Next(from, to));
    }
    std::size_t Extremes() const {
        return static_cast<std::size_t>(m_base) * static_cast<std::size_t>(m_base - 1) / 2;
    }

    // The difference's digit counts of every gap vector with `tuple`.
    void Difference(const Counts& tuple, Counts& difference) const {
        const auto base = static_cast<std::size_t>(m_base);
        const std::size_t top = base - 1;
        difference.assign(base, 0);
        if (tuple[0] == m_gaps.Pairs()) {
            difference[0] = m_gaps.Digits();
            return;
        }
        difference[0] = tuple[1];
        difference[top] = 2 * tuple[0] + tuple[1] + m_gaps.Digits() % 2;
        for (std::size_t p = 2; p < Parts(); ++p) {
            const Part& part = m_parts[p];
            // A middle gap x = base - 1 - x is counted twice in the difference.
            const std::int32_t each = part.low == part.high ? 2 * tuple[p] : tuple[p];
            difference[static_cast<std::size_t>(part.low)] = each;
            difference[static_cast<std::size_t>(part.high)] = each;
        }
        const auto largest = static_cast<std::size_t>(tuple[Parts()]);
        const auto smallest = static_cast<std::size_t>(tuple[Parts() + 1]);
        --difference[top - largest];
        ++difference[top - largest + 1];
        --difference[smallest];
        ++difference[smallest - 1];
    }

    void Of(const Counts& gaps, Counts& tuple) const {
        tuple.assign(Size(), 0);
        for (std::size_t p = 0; p < Parts(); ++p) {
            const Part& part = m_parts[p];
            tuple[p] = gaps[static_cast<std::size_t>(part.low)] +
                       (part.high != part.low ? gaps[static_cast<std::size_t>(part.high)] : 0);
        }
        for (int gap = 1; gap < m_base; ++gap) {
            if (gaps[static_cast<std::size_t>(gap)] > 0) {
                tuple[Parts()] = gap;
                tuple[Parts() + 1] = tuple[Parts() + 1] == 0 ? gap : tuple[Parts() + 1];
            }
        }
    }

    // The sums numbered as Gaps numbers its vectors, times the extremes.
    std::uint64_t Index(const Counts& tuple) const {
        std::uint64_t number = 0;
        std::size_t position = 0;
        for (std::size_t j = 0; j + 1 < Parts(); ++j) {
            position += static_cast<std::size_t>(tuple[j]);
            number += m_binomials(position + j, j + 1);
        }
        const auto largest = static_cast<std::uint64_t>(tuple[Parts()]);
        const auto smallest = static_cast<std::uint64_t>(tuple[Parts() + 1]);
        const std::uint64_t extremes =
            largest == 0 ? 0 : largest * (largest - 1) / 2 + smallest - 1;
        return number * Extremes() + extremes;
    }

    // Whether some gap vector has these sums and its gaps above 0 exactly
    // from `smallest` to `largest`: each sum's gaps fit between them, and
    // the two ends are there.
    bool Possible(const Counts& tuple, int smallest, int largest) const {
        if (tuple[0] == m_gaps.Pairs()) {
            return false; // only zeros: the repdigits' walk, made on its own
        }
        for (std::size_t p = 1; p < Parts(); ++p) {
            const std::int32_t sum = tuple[p];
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

    const Gaps& OfGaps() const { return m_gaps; }

private:
    struct Part {
        int low;
        int high;
    };

    const Gaps& m_gaps;
    int m_base;
    std::vector<Part> m_parts;
    Binomials m_binomials;
};

// Runs `job(n, walker)` for n = 0 ... jobs - 1, handed out to the threads as
// they finish one; returns the walkers, with what each found.
template <typename Walking, typename Job>
std::vector<Walking> WalkOnCores(const Walking& first, std::uint64_t jobs, std::uint64_t starts,
                                 SurveyWatch* watch, const Job& job) {
    std::atomic<std::uint64_t> nextJob{0};
    const auto run = [&](Walking& walker) {
        for (std::uint64_t n = nextJob++; n < jobs; n = nextJob++) {
            if (watch != nullptr && watch->cancelled) {
                return;
            }
            TellProgress(watch, job(n, walker));
        }
    };
    // `starts`: about how many walks may start; small lists are quicker alone.
    const unsigned threads = CountingThreads(starts, 100'000);
    std::vector<Walking> walkers(threads, first);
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
    return walkers;
}

std::vector<GapCycle> FoundBy(const std::vector<Walker>& walkers) {
    std::vector<GapCycle> found;
    for (const Walker& walker : walkers) {
        found.insert(found.end(), walker.cycles.begin(), walker.cycles.end());
    }
    return found;
}

constexpr std::uint64_t ChunkOfGapVectors = 1 << 16;

std::vector<GapCycle> WalkEveryGapVector(const Gaps& gaps, Marks& marks, SurveyWatch* watch,
                                         std::atomic<bool>& reachesZero) {
    const std::uint64_t count = gaps.Count();
    const std::uint64_t chunks = (count + ChunkOfGapVectors - 1) / ChunkOfGapVectors;
    return FoundBy(WalkOnCores(Walker(gaps, marks, &reachesZero), chunks, count, watch,
                               [&](std::uint64_t n, Walker& walker) {
                                   const std::uint64_t first = n * ChunkOfGapVectors;
                                   const std::uint64_t end =
                                       std::min(count, first + ChunkOfGapVectors);
                                   Counts vector = gaps.Vector(first);
                                   for (std::uint64_t index = first; index < end; ++index) {
                                       walker.WalkFrom(vector, index);
                                       gaps.Advance(vector);
                                   }
                                   return end - first;
                               }));
}

std::uint64_t ImageWork(const Gaps& gaps) {
    const Tuples tuples(gaps);
    return SaturatingBinomial(static_cast<std::uint64_t>(gaps.Pairs()) + tuples.Parts() - 1,
                              tuples.Parts() - 1);
}

std::vector<GapCycle> WalkImage(const Gaps& gaps, Marks& marks, SurveyWatch* watch,
                                std::atomic<bool>& reachesZero) {
    // One share per count of gaps 0 and of gaps base - 1.
    const auto side = static_cast<std::uint64_t>(gaps.Pairs()) + 1;
    const Tuples tuples(gaps);
    // Each sum may start a walk for every largest and smallest gap.
    const std::uint64_t starts = ImageWork(gaps) * tuples.Extremes();
    return FoundBy(WalkOnCores(Walker(gaps, marks, &reachesZero), side * side, starts, watch,
                               [&](std::uint64_t n, Walker& walker) {
                                   const auto zeros = static_cast<std::int32_t>(n / side);
                                   const auto tops = static_cast<std::int32_t>(n % side);
                                   if (zeros + tops > gaps.Pairs()) {
                                       return std::uint64_t{0};
                                   }
                                   // Each tuple's difference is a gap vector of the image.
                                   Counts difference;
                                   Counts start;
                                   tuples.ForEachInShare(zeros, tops, [&](const Counts& tuple) {
                                       tuples.Difference(tuple, difference);
                                       gaps.Of(difference, start);
                                       if (start[0] == gaps.Pairs()) {
                                           walker.CameToZero(); // a difference that is a repdigit
                                       }
                                       walker.WalkFrom(start, gaps.Index(start));
                                   });
                                   return tuples.ShareWork(gaps.Pairs() - zeros - tops);
                               }));
}

struct TupleCycle {
    std::uint64_t Smallest = 0; // its smallest tuple's number, to find it once
    std::vector<std::string> Members;
};

// A cycle only counted: small, as a census keeps millions of them.
struct CountedCycle {
    std::uint64_t Smallest = 0;
    std::uint32_t Length = 0;
    bool LeadingZero = false;
};

// Whether the difference of `gaps` is written with a leading zero: only
// the repdigits' 0, or one gap above 0, of 1 (DifferenceText's first digit).
bool LeadingZeroOf(const Gaps& gaps, const Counts& vector) {
    if (gaps.Digits() < 2) {
        return false;
    }
    return vector[0] == gaps.Pairs() || (gaps.Pairs() - vector[0] == 1 && vector[1] == 1);
}

// One thread's walks on tuples and the cycles they closed; whether a walk
// from a number that is not a repdigit came to the repdigits' zero.
class TupleWalker {
public:
    // `write`: each cycle's members written out, else only counted.
    TupleWalker(const Tuples& tuples, Marks& marks, std::atomic<bool>* reachesZero, bool write)
        : m_tuples(tuples), m_marks(marks), m_reachesZero(reachesZero), m_write(write) {}

    void WalkFrom(const Counts& start) {
        std::uint64_t at = m_tuples.Index(start);
        if (m_marks.Has(at)) {
            return;
        }
        m_path.clear();
        m_walked.clear();
        m_onLongPath.clear();
        m_tuple = start;
        const Gaps& gaps = m_tuples.OfGaps();
        for (;;) {
            Remember(at);
            m_tuples.Difference(m_tuple, m_difference);
            gaps.Of(m_difference, m_gapVector);
            m_tuples.Of(m_gapVector, m_next);
            const std::uint64_t following = m_tuples.Index(m_next);
            if (m_next[0] == gaps.Pairs() && m_tuple[0] != gaps.Pairs()) {
                *m_reachesZero = true;
            }
            if (m_marks.Has(following)) {
                break;
            }
            if (const auto position = PositionOnPath(following); position != m_path.size()) {
                Close(position);
                break;
            }
            std::swap(m_tuple, m_next);
            at = following;
        }
        for (const std::uint64_t walked : m_path) {
            m_marks.Set(walked);
        }
    }

    std::vector<TupleCycle> cycles;    // written out
    std::vector<CountedCycle> counted; // or only counted

private:
    static constexpr std::size_t ShortPath = 64;

    void Remember(std::uint64_t index) {
        m_path.push_back(index);
        m_walked.insert(m_walked.end(), m_tuple.begin(), m_tuple.end());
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

    // The path from `position` on is a cycle: each member the difference of
    // the gaps of the tuple before's difference.
    void Close(std::size_t position) {
        const std::uint64_t smallest =
            *std::min_element(m_path.begin() + static_cast<std::ptrdiff_t>(position), m_path.end());
        const Gaps& gaps = m_tuples.OfGaps();
        const std::size_t size = m_tuples.Size();
        TupleCycle written{smallest, {}};
        CountedCycle count{smallest, static_cast<std::uint32_t>(m_path.size() - position), false};
        for (std::size_t i = position; i < m_path.size(); ++i) {
            m_tuple.assign(m_walked.begin() + static_cast<std::ptrdiff_t>(i * size),
                           m_walked.begin() + static_cast<std::ptrdiff_t>((i + 1) * size));
            m_tuples.Difference(m_tuple, m_difference);
            gaps.Of(m_difference, m_gapVector);
            if (m_write) {
                written.Members.push_back(gaps.DifferenceText(m_gapVector));
            } else {
                count.LeadingZero = count.LeadingZero || LeadingZeroOf(gaps, m_gapVector);
            }
        }
        if (m_write) {
            cycles.push_back(std::move(written));
        } else {
            counted.push_back(count);
        }
    }

    const Tuples& m_tuples;
    Marks& m_marks;
    std::atomic<bool>* m_reachesZero;
    bool m_write;
    std::vector<std::uint64_t> m_path;
    std::vector<std::int32_t> m_walked; // the path's tuples, one after another
    std::unordered_set<std::uint64_t> m_onLongPath;
    Counts m_tuple;
    Counts m_next;
    Counts m_difference;
    Counts m_gapVector;
};

std::uint64_t TupleCount(int base, std::int32_t digits) {
    const Gaps gaps(base, digits);
    const Tuples tuples(gaps);
    const std::uint64_t sums = SaturatingBinomial(
        static_cast<std::uint64_t>(gaps.Pairs()) + tuples.Parts() - 1, tuples.Parts() - 1);
    return sums > UINT64_MAX / tuples.Extremes() ? UINT64_MAX : sums * tuples.Extremes();
}

// Whether the tuples take fewer marks than the gap vectors.
bool TuplesAreFewer(const Routine& routine) {
    return TupleCount(routine.Base, routine.Digits) <= GapVectorCount(routine.Base, routine.Digits);
}

// Walks from every tuple of every sum, one share per count of gaps 0 and
// of gaps base - 1, as the image's walk shares its starts.
std::vector<TupleWalker> WalkTuples(const Gaps& gaps, SurveyWatch* watch,
                                    std::atomic<bool>& reachesZero, bool write) {
    const Tuples tuples(gaps);
    Marks marks(TupleCount(static_cast<int>(gaps.Base()), gaps.Digits()));
    const auto side = static_cast<std::uint64_t>(gaps.Pairs()) + 1;
    const std::uint64_t starts = ImageWork(gaps) * tuples.Extremes();
    // The repdigits' zero first: its own cycle, from no other tuple's sums.
    TupleWalker zero(tuples, marks, &reachesZero, write);
    Counts repdigits(tuples.Size(), 0);
    repdigits[0] = gaps.Pairs();
    zero.WalkFrom(repdigits);
    std::vector<TupleWalker> walkers =
        WalkOnCores(TupleWalker(tuples, marks, &reachesZero, write), side * side, starts, watch,
                    [&](std::uint64_t n, TupleWalker& walker) {
                        const auto zeros = static_cast<std::int32_t>(n / side);
                        const auto tops = static_cast<std::int32_t>(n % side);
                        if (zeros + tops > gaps.Pairs()) {
                            return std::uint64_t{0};
                        }
                        tuples.ForEachInShare(zeros, tops, [&walker](const Counts& tuple) {
                            walker.WalkFrom(tuple);
                        });
                        return tuples.ShareWork(gaps.Pairs() - zeros - tops);
                    });
    walkers.push_back(std::move(zero));
    return walkers;
}

// A walk that needs no marks: from a tuple, on until the walk comes back to
// it (a cycle, kept only when the tuple is its smallest), goes below it (no
// cycle of which it is the smallest) or closes a cycle without it (Brent's
// check, one tuple kept at each power of two). Each cycle is found once, at
// its smallest tuple, wherever the walks run, so shares of the tuples can be
// walked apart, on ranks that share no memory. Most walks end within a few
// steps, as the next tuple is as likely below the start as above it.
class SmallestWalker {
public:
    SmallestWalker(const Tuples& tuples, bool write) : m_tuples(tuples), m_write(write) {}

    void WalkFrom(const Counts& start) {
        const Gaps& gaps = m_tuples.OfGaps();
        const std::uint64_t first = m_tuples.Index(start);
        m_tuple = start;
        std::uint64_t kept = first;
        std::size_t steps = 0;
        std::size_t sinceKept = 0;
        std::size_t stretch = 1;
        for (;;) {
            m_tuples.Difference(m_tuple, m_difference);
            gaps.Of(m_difference, m_gapVector);
            m_tuples.Of(m_gapVector, m_next);
            ++steps;
            if (steps == 1 && m_next[0] == gaps.Pairs() && start[0] != gaps.Pairs()) {
                result.Census.OthersReachZero = true;
            }
            const std::uint64_t following = m_tuples.Index(m_next);
            if (following == first) {
                Close(start, steps);
                return;
            }
            if (following < first || following == kept) {
                return;
            }
            if (++sinceKept == stretch) {
                kept = following;
                sinceKept = 0;
                stretch *= 2;
            }
            std::swap(m_tuple, m_next);
        }
    }

    ShareCycles result;

private:
    // From its smallest tuple, each member the difference of the gaps of
    // the tuple before's difference, as the marked walk writes them.
    void Close(const Counts& start, std::size_t length) {
        const Gaps& gaps = m_tuples.OfGaps();
        Cycle written;
        bool leadingZero = false;
        m_tuple = start;
        for (std::size_t i = 0; i < length; ++i) {
            m_tuples.Difference(m_tuple, m_difference);
            gaps.Of(m_difference, m_gapVector);
            leadingZero = leadingZero || LeadingZeroOf(gaps, m_gapVector);
            if (m_write) {
                written.Members.push_back(gaps.DifferenceText(m_gapVector));
            }
            m_tuples.Of(m_gapVector, m_next);
            std::swap(m_tuple, m_next);
        }
        result.Census.Add(length, leadingZero);
        if (m_write) {
            StartAtSmallest(written.Members);
            result.Cycles.push_back(std::move(written));
        }
    }

    const Tuples& m_tuples;
    bool m_write;
    Counts m_tuple;
    Counts m_next;
    Counts m_difference;
    Counts m_gapVector;
};

} // namespace

std::uint64_t CycleMarks(const Routine& routine) {
    return std::min(TupleCount(routine.Base, routine.Digits),
                    GapVectorCount(routine.Base, routine.Digits));
}

int MostCycleDigits(int base) {
    int digits = 1;
    while (digits < MostDigitsInAnyBase && GapVectorCount(base, digits + 1) <= MostGapVectors) {
        ++digits;
    }
    return digits;
}

int MostCensusDigits(int base) {
    int digits = 1;
    while (digits < MostDigitsInAnyBase && CycleMarks({base, digits + 1}) <= MostCycleMarks) {
        ++digits;
    }
    return std::max(digits, MostCycleDigits(base));
}

std::string CensusLimitProblem(const Routine& routine) {
    if (routine.Base < LowestBase || routine.Base > HighestBase || routine.Digits < 1) {
        return LimitProblem(routine);
    }
    // The marks grow with the digits: the routine's own say whether it is
    // within MostCensusDigits, which a census of many routines would
    // otherwise work out again for each.
    if (routine.Digits > MostDigitsInAnyBase || CycleMarks(routine) > MostCycleMarks) {
        return TooManyCensusDigitsText(routine.Base, std::to_string(routine.Digits));
    }
    return {};
}

std::string TooManyCensusDigitsText(int base, const std::string& digits) {
    return Format(
        Translate("Routine", "Base %1 goes up to %2 digits for a census of its cycles, not %3."),
        {std::to_string(base), std::to_string(MostCensusDigits(base)), digits});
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

namespace {

// The walk a routine's cycles take: on tuples where they are fewer than
// gap vectors (base 10 from 24 digits on, base 7 from 40, base 5 from 74;
// in base 3 never), else on the image's gap vectors.
// The page lists cycles only within the gap vectors' limit, where their
// walk is quick enough, and counts none: the tuples' walk stays out of
// what it downloads.
#if defined(__EMSCRIPTEN__)
constexpr bool WalksOnTuples = false;
#else
constexpr bool WalksOnTuples = true;
#endif

CycleStarts WalkFor(const Routine& routine, CycleStarts starts) {
    if (!WalksOnTuples) {
        return starts == CycleStarts::EveryGapVector || starts == CycleStarts::Shares
                   ? starts
                   : CycleStarts::Image;
    }
    if (starts != CycleStarts::Fewest) {
        return starts;
    }
    return TuplesAreFewer(routine) ? CycleStarts::Tuples : CycleStarts::Image;
}

} // namespace

std::uint64_t CycleWork(const Routine& routine, CycleStarts starts) {
    const Gaps gaps(routine.Base, routine.Digits);
    return WalkFor(routine, starts) == CycleStarts::EveryGapVector ? gaps.Count() : ImageWork(gaps);
}

namespace {

CycleSearch Search(const Routine& routine, SurveyWatch* watch, CycleStarts starts) {
    starts = WalkFor(routine, starts);
    const Gaps gaps(routine.Base, routine.Digits);
    std::atomic<bool> reachesZero{false};
    // Each cycle once, by its smallest tuple or gap vector: two threads may
    // both reach one.
    std::map<std::uint64_t, std::vector<std::string>> distinct;
    CycleSearch search;
    if (starts == CycleStarts::Shares) {
        // Each cycle once, at its smallest tuple: nothing to make distinct.
        for (const std::uint64_t share : CycleSharesWithTuples(routine)) {
            if (watch != nullptr && watch->cancelled) {
                throw SurveyCancelled();
            }
            ShareCycles found = CyclesOfShare(routine, share, true);
            std::move(found.Cycles.begin(), found.Cycles.end(), std::back_inserter(search.Cycles));
            reachesZero = reachesZero || found.Census.OthersReachZero;
            TellProgress(watch, found.Work);
        }
    } else if (WalksOnTuples && starts == CycleStarts::Tuples) {
        for (TupleWalker& walker : WalkTuples(gaps, watch, reachesZero, true)) {
            for (TupleCycle& cycle : walker.cycles) {
                distinct.emplace(cycle.Smallest, std::move(cycle.Members));
            }
        }
    } else {
        if (gaps.Count() > MostCycleMarks) { // a reference walk asked for by name
            throw std::invalid_argument(
                TooManyCycleDigitsText(routine.Base, std::to_string(routine.Digits)));
        }
        Marks marks(gaps.Count());
        // The repdigits' 0, whose gaps are all 0, is no difference of the others.
        Walker zero(gaps, marks);
        Counts zeros(gaps.Base(), 0);
        zeros[0] = gaps.Pairs();
        zero.WalkFrom(zeros, gaps.Index(zeros));
        std::vector<GapCycle> found = starts == CycleStarts::Image
                                          ? WalkImage(gaps, marks, watch, reachesZero)
                                          : WalkEveryGapVector(gaps, marks, watch, reachesZero);
        found.insert(found.end(), zero.cycles.begin(), zero.cycles.end());
        for (const GapCycle& cycle : found) {
            std::vector<std::string> members;
            for (const std::uint64_t vector : cycle) {
                members.push_back(gaps.DifferenceText(gaps.Vector(vector)));
            }
            distinct.emplace(*std::min_element(cycle.begin(), cycle.end()), std::move(members));
        }
    }
    for (auto& [smallest, members] : distinct) {
        Cycle& written = search.Cycles.emplace_back();
        written.Members = std::move(members);
        StartAtSmallest(written.Members);
    }
    SortBySmallestMember(search.Cycles);
    search.OthersReachZero = reachesZero;
    return search;
}

} // namespace

CycleSearch SearchCycles(const Routine& routine, SurveyWatch* watch, CycleStarts starts) {
    if (const std::string problem = starts == CycleStarts::Fewest ? CycleLimitProblem(routine)
                                                                  : CensusLimitProblem(routine);
        !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    return Search(routine, watch, starts);
}

std::vector<Cycle> FindCycles(const Routine& routine, SurveyWatch* watch, CycleStarts starts) {
    return SearchCycles(routine, watch, starts).Cycles;
}

CycleCensus CensusOf(const std::vector<Cycle>& cycles) {
    CycleCensus census;
    for (const Cycle& cycle : cycles) {
        census.Add(cycle.Members.size(), HasLeadingZero(cycle));
    }
    return census;
}

void CycleCensus::Add(std::size_t length, bool leadingZero) {
    ++Cycles;
    Members += length;
    Longest = std::max(Longest, length);
    WithoutLeadingZero += leadingZero ? 0u : 1u;
    ++Lengths[length];
}

void CycleCensus::Add(const CycleCensus& other) {
    Cycles += other.Cycles;
    Members += other.Members;
    Longest = std::max(Longest, other.Longest);
    WithoutLeadingZero += other.WithoutLeadingZero;
    for (const auto& [length, count] : other.Lengths) {
        Lengths[length] += count;
    }
    OthersReachZero = OthersReachZero || other.OthersReachZero;
}

CycleCensus CountCycles(const Routine& routine, SurveyWatch* watch) {
    if (const std::string problem = CensusLimitProblem(routine); !problem.empty()) {
        throw std::invalid_argument(problem);
    }
    if (!WalksOnTuples || WalkFor(routine, CycleStarts::Fewest) != CycleStarts::Tuples) {
        const CycleSearch search = Search(routine, watch, CycleStarts::Image);
        CycleCensus census = CensusOf(search.Cycles);
        census.OthersReachZero = search.OthersReachZero;
        return census;
    }
    // Counted as found, no member written: a census far past what could be
    // printed (base 10 with 200 digits has millions of cycles).
    const Gaps gaps(routine.Base, routine.Digits);
    std::atomic<bool> reachesZero{false};
    std::vector<CountedCycle> found;
    for (TupleWalker& walker : WalkTuples(gaps, watch, reachesZero, false)) {
        found.insert(found.end(), walker.counted.begin(), walker.counted.end());
        std::vector<CountedCycle>().swap(walker.counted);
    }
    std::sort(found.begin(), found.end(),
              [](const CountedCycle& a, const CountedCycle& b) { return a.Smallest < b.Smallest; });
    CycleCensus census;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i == 0 || found[i].Smallest != found[i - 1].Smallest) {
            census.Add(found[i].Length, found[i].LeadingZero);
        }
    }
    census.OthersReachZero = reachesZero;
    return census;
}

std::uint64_t CycleShareCount(const Routine& routine) {
    const auto side = static_cast<std::uint64_t>(Gaps(routine.Base, routine.Digits).Pairs()) + 1;
    return side * side;
}

std::vector<std::uint64_t> CycleSharesWithTuples(const Routine& routine) {
    const std::int32_t pairs = Gaps(routine.Base, routine.Digits).Pairs();
    const auto side = static_cast<std::uint64_t>(pairs) + 1;
    std::vector<std::uint64_t> shares;
    for (std::int32_t zeros = 0; zeros <= pairs; ++zeros) {
        for (std::int32_t tops = 0; zeros + tops <= pairs; ++tops) {
            shares.push_back(static_cast<std::uint64_t>(zeros) * side +
                             static_cast<std::uint64_t>(tops));
        }
    }
    return shares;
}

ShareCycles CyclesOfShare(const Routine& routine, std::uint64_t share, bool write) {
    const Gaps gaps(routine.Base, routine.Digits);
    const Tuples tuples(gaps);
    const auto side = static_cast<std::uint64_t>(gaps.Pairs()) + 1;
    const auto zeros = static_cast<std::int32_t>(share / side);
    const auto tops = static_cast<std::int32_t>(share % side);
    SmallestWalker walker(tuples, write);
    if (share == 0) { // the repdigits' zero, which no share's sums list
        Counts repdigits(tuples.Size(), 0);
        repdigits[0] = gaps.Pairs();
        walker.WalkFrom(repdigits);
    }
    if (zeros + tops <= gaps.Pairs()) {
        tuples.ForEachInShare(zeros, tops,
                              [&walker](const Counts& tuple) { walker.WalkFrom(tuple); });
        walker.result.Work = tuples.ShareWork(gaps.Pairs() - zeros - tops);
    }
    return std::move(walker.result);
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
