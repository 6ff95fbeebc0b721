#include "CycleWalks.h"

#include "RunLength.h"
#include "Threads.h"
#include "Tuples.h"

#include <algorithm>
#include <cstdlib>
#include <new>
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

// A marked walk's path so far, and where a step comes back onto it.
class WalkPath {
public:
    void Clear() {
        m_steps.clear();
        m_onLongPath.clear();
    }

    void Remember(std::uint64_t index) {
        m_steps.push_back(index);
        if (m_steps.size() == ShortPath + 1) {
            m_onLongPath.insert(m_steps.begin(), m_steps.end());
        } else if (m_steps.size() > ShortPath) {
            m_onLongPath.insert(index);
        }
    }

    // Where `index` stands on the path; Size() when it is not on it.
    std::size_t PositionOf(std::uint64_t index) const {
        if (m_steps.size() > ShortPath && !m_onLongPath.contains(index)) {
            return m_steps.size();
        }
        return static_cast<std::size_t>(std::find(m_steps.begin(), m_steps.end(), index) -
                                        m_steps.begin());
    }

    std::size_t Size() const { return m_steps.size(); }
    const std::vector<std::uint64_t>& Steps() const { return m_steps; }

private:
    // Walks are short: a look along the path is quickest, and a set takes
    // over for the rare long one.
    static constexpr std::size_t ShortPath = 64;

    std::vector<std::uint64_t> m_steps;
    std::unordered_set<std::uint64_t> m_onLongPath;
};

// Walks from `start`, which no walk has marked, until a step meets a marked
// index (its cycle is known) or comes back onto the path (a new cycle:
// `close(position)`, the path from `position` on), then marks the path.
// `step()` moves the walk on one step and says where it is. Inlined by
// force: left to the compiler, the image's walk ran a fifth slower.
template <typename Step, typename Close>
[[gnu::always_inline]] inline void WalkMarked(Marks& marks, WalkPath& path, std::uint64_t start,
                                              const Step& step, const Close& close) {
    path.Clear();
    for (std::uint64_t at = start;;) {
        path.Remember(at);
        const std::uint64_t following = step();
        if (marks.Has(following)) {
            break;
        }
        if (const std::size_t position = path.PositionOf(following); position != path.Size()) {
            close(position);
            break;
        }
        at = following;
    }
    for (const std::uint64_t walked : path.Steps()) {
        marks.Set(walked);
    }
}

// One thread's walks on gap vectors and the cycles they closed.
class Walker {
public:
    // `reachesZero` is set when a walk from a number that is not a repdigit
    // comes to the repdigits' zero.
    Walker(const Gaps& gaps, Marks& marks, std::atomic<bool>* reachesZero = nullptr)
        : m_gaps(gaps), m_marks(marks), m_reachesZero(reachesZero) {}

    void WalkFrom(const Counts& start, std::uint64_t index) {
        if (m_marks.Has(index)) {
            return;
        }
        m_vector = start;
        WalkMarked(
            m_marks, m_path, index,
            [this] {
                m_gaps.Next(m_vector, m_difference, m_next);
                if (m_reachesZero != nullptr && m_next[0] == m_gaps.Pairs() &&
                    m_vector[0] != m_gaps.Pairs()) {
                    *m_reachesZero = true;
                }
                std::swap(m_vector, m_next);
                return m_gaps.Index(m_vector);
            },
            [this](std::size_t position) {
                cycles.emplace_back(m_path.Steps().begin() + static_cast<std::ptrdiff_t>(position),
                                    m_path.Steps().end());
            });
    }

    void CameToZero() {
        if (m_reachesZero != nullptr) {
            *m_reachesZero = true;
        }
    }

    std::vector<GapCycle> cycles;

private:
    const Gaps& m_gaps;
    Marks& m_marks;
    std::atomic<bool>* m_reachesZero;
    WalkPath m_path;
    Counts m_vector;
    Counts m_difference;
    Counts m_next;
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
    TupleWalker(const Tuples& tuples, Marks& marks, std::atomic<bool>* reachesZero, bool write,
                bool runLength)
        : m_tuples(tuples), m_marks(marks), m_reachesZero(reachesZero), m_write(write),
          m_runLength(runLength) {}

    void WalkFrom(const Counts& start) {
        const std::uint64_t index = m_tuples.Index(start);
        if (m_marks.Has(index)) {
            return;
        }
        m_walked.clear();
        m_tuple = start;
        const Gaps& gaps = m_tuples.OfGaps();
        WalkMarked(
            m_marks, m_path, index,
            [this, &gaps] {
                m_walked.insert(m_walked.end(), m_tuple.begin(), m_tuple.end());
                m_tuples.Difference(m_tuple, m_difference);
                gaps.Of(m_difference, m_gapVector);
                m_tuples.Of(m_gapVector, m_next);
                if (m_next[0] == gaps.Pairs() && m_tuple[0] != gaps.Pairs()) {
                    *m_reachesZero = true;
                }
                std::swap(m_tuple, m_next);
                return m_tuples.Index(m_tuple);
            },
            [this](std::size_t position) { Close(position); });
    }

    std::vector<TupleCycle> cycles;    // written out
    std::vector<CountedCycle> counted; // or only counted

private:
    // The path from `position` on is a cycle: each member the difference of
    // the gaps of the tuple before's difference.
    void Close(std::size_t position) {
        const std::vector<std::uint64_t>& path = m_path.Steps();
        const std::uint64_t smallest =
            *std::min_element(path.begin() + static_cast<std::ptrdiff_t>(position), path.end());
        const Gaps& gaps = m_tuples.OfGaps();
        const std::size_t size = m_tuples.Size();
        TupleCycle written{smallest, {}};
        CountedCycle count{smallest, static_cast<std::uint32_t>(path.size() - position), false};
        for (std::size_t i = position; i < path.size(); ++i) {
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
            if (m_runLength) {
                WriteRunLength(written.Members);
            }
            cycles.push_back(std::move(written));
        } else {
            counted.push_back(count);
        }
    }

    const Tuples& m_tuples;
    Marks& m_marks;
    std::atomic<bool>* m_reachesZero;
    bool m_write;
    bool m_runLength;
    WalkPath m_path;
    std::vector<std::int32_t> m_walked; // the path's tuples, one after another
    Counts m_tuple;
    Counts m_next;
    Counts m_difference;
    Counts m_gapVector;
};

// A walk that needs no marks: from a tuple, on until the walk comes back to
// it (a cycle, kept only when the tuple is its smallest), goes below it (no
// cycle of which it is the smallest) or closes a cycle without it (Brent's
// check, one tuple kept at each power of two). Each cycle is found once, at
// its smallest tuple, wherever the walks run, so shares of the tuples can be
// walked apart, on ranks that share no memory. Most walks end within a few
// steps, as the next tuple is as likely below the start as above it.
class SmallestWalker {
public:
    SmallestWalker(const Tuples& tuples, bool write, bool runLength)
        : m_tuples(tuples), m_write(write), m_runLength(runLength) {}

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
            if (m_runLength) {
                WriteRunLength(written.Members);
            } else {
                StartAtSmallest(written.Members);
            }
            result.Cycles.push_back(std::move(written));
        }
    }

    const Tuples& m_tuples;
    bool m_write;
    bool m_runLength;
    Counts m_tuple;
    Counts m_next;
    Counts m_difference;
    Counts m_gapVector;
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

constexpr std::uint64_t ChunkOfGapVectors = 1 << 16;

} // namespace

std::uint64_t ImageWork(const Gaps& gaps) {
    const Tuples tuples(gaps);
    return SaturatingBinomial(static_cast<std::uint64_t>(gaps.Pairs()) + tuples.Parts() - 1,
                              tuples.Parts() - 1);
}

std::vector<GapCycle> WalkGapVectors(const Gaps& gaps, bool everyGapVector, SurveyWatch* watch,
                                     std::atomic<bool>& reachesZero) {
    Marks marks(gaps.Count());
    // The repdigits' 0, whose gaps are all 0, is no difference of the others.
    Walker zero(gaps, marks);
    Counts repdigits(gaps.Base(), 0);
    repdigits[0] = gaps.Pairs();
    zero.WalkFrom(repdigits, gaps.Index(repdigits));
    std::vector<Walker> walkers;
    if (everyGapVector) {
        const std::uint64_t count = gaps.Count();
        const std::uint64_t chunks = (count + ChunkOfGapVectors - 1) / ChunkOfGapVectors;
        walkers = WalkOnCores(Walker(gaps, marks, &reachesZero), chunks, count, watch,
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
                              });
    } else {
        // One share per count of gaps 0 and of gaps base - 1.
        const auto side = static_cast<std::uint64_t>(gaps.Pairs()) + 1;
        const Tuples tuples(gaps);
        // Each sum may start a walk for every largest and smallest gap.
        const std::uint64_t starts = ImageWork(gaps) * tuples.Extremes();
        walkers = WalkOnCores(Walker(gaps, marks, &reachesZero), side * side, starts, watch,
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
                              });
    }
    walkers.push_back(std::move(zero));
    std::vector<GapCycle> found;
    for (const Walker& walker : walkers) {
        found.insert(found.end(), walker.cycles.begin(), walker.cycles.end());
    }
    return found;
}

void WriteRunLength(std::vector<std::string>& members) {
    StartAtSmallest(members);
    for (std::string& member : members) {
        member = RunLengthText(member);
    }
}

TupleWalks WalkTuples(const Gaps& gaps, SurveyWatch* watch, std::atomic<bool>& reachesZero,
                      bool write, bool runLength) {
    const Tuples tuples(gaps);
    Marks marks(TupleCount(static_cast<int>(gaps.Base()), gaps.Digits()));
    // One share per count of gaps 0 and of gaps base - 1, as the image's
    // walk shares its starts.
    const auto side = static_cast<std::uint64_t>(gaps.Pairs()) + 1;
    const std::uint64_t starts = ImageWork(gaps) * tuples.Extremes();
    // The repdigits' zero first: its own cycle, from no other tuple's sums.
    TupleWalker zero(tuples, marks, &reachesZero, write, runLength);
    Counts repdigits(tuples.Size(), 0);
    repdigits[0] = gaps.Pairs();
    zero.WalkFrom(repdigits);
    std::vector<TupleWalker> walkers =
        WalkOnCores(TupleWalker(tuples, marks, &reachesZero, write, runLength), side * side, starts,
                    watch, [&](std::uint64_t n, TupleWalker& walker) {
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
    TupleWalks walks;
    for (TupleWalker& walker : walkers) {
        std::move(walker.cycles.begin(), walker.cycles.end(), std::back_inserter(walks.Written));
        walks.Counted.insert(walks.Counted.end(), walker.counted.begin(), walker.counted.end());
        std::vector<TupleCycle>().swap(walker.cycles);
        std::vector<CountedCycle>().swap(walker.counted);
    }
    return walks;
}

ShareCycles WalkShare(const Gaps& gaps, std::uint64_t share, bool write, bool runLength) {
    const Tuples tuples(gaps);
    const auto side = static_cast<std::uint64_t>(gaps.Pairs()) + 1;
    const auto zeros = static_cast<std::int32_t>(share / side);
    const auto tops = static_cast<std::int32_t>(share % side);
    SmallestWalker walker(tuples, write, runLength);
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
