#include "GapPairs.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <memory>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace {

std::uint64_t IndexOf(int digits, GapPair state) {
    return digits == 3 ? state.Outer
                       : std::uint64_t{state.Outer} * (state.Outer + 1) / 2 + state.Inner;
}

GapPair StateAt(int digits, std::uint64_t index) {
    if (digits == 3) {
        return {static_cast<std::uint32_t>(index), 0};
    }
    auto a = static_cast<std::uint64_t>((std::sqrt(8.0 * static_cast<double>(index) + 1) - 1) / 2);
    while (a * (a + 1) / 2 > index) { // the square root's rounding, either way
        --a;
    }
    while ((a + 1) * (a + 2) / 2 <= index) {
        ++a;
    }
    return {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(index - a * (a + 1) / 2)};
}

// The states of indices going up, each found from the last one's row.
class Row {
public:
    Row(int digits, std::uint64_t first)
        : digits_(digits), outer_(StateAt(digits, first).Outer),
          start_(IndexOf(digits, {outer_, 0})) {}
    GapPair At(std::uint64_t index) {
        if (digits_ == 3) {
            return {static_cast<std::uint32_t>(index), 0};
        }
        while (index > start_ + outer_) {
            start_ += outer_ + 1;
            ++outer_;
        }
        return {outer_, static_cast<std::uint32_t>(index - start_)};
    }

private:
    int digits_;
    std::uint32_t outer_;
    std::uint64_t start_;
};

// The state of the next index.
void Advance(int digits, GapPair& state) {
    if (digits == 3 || state.Inner == state.Outer) {
        ++state.Outer;
        state.Inner = 0;
    } else {
        ++state.Inner;
    }
}

bool LeadsWithZero(int digits, GapPair state) {
    return state.Outer == 0 || (state.Outer == 1 && (digits == 3 || state.Inner == 0));
}

inline void SortDown(std::uint32_t& x, std::uint32_t& y) {
    const std::uint32_t low = std::min(x, y);
    x = std::max(x, y);
    y = low;
}

// One bit a state, set by any number of threads at once.
class Marks {
public:
    explicit Marks(std::uint64_t count)
        : words_((count + 63) / 64), bits_(std::make_unique<std::uint64_t[]>(words_)) {}
    void Clear() { std::fill_n(bits_.get(), words_, 0); }
    void Set(std::uint64_t i, bool shared) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (shared) {
            // std::atomic_ref is past the page's compiler; the builtin is in both.
            __atomic_fetch_or(&bits_[i / 64], bit, __ATOMIC_RELAXED);
        } else {
            bits_[i / 64] |= bit;
        }
    }
    bool Test(std::uint64_t i) const { return (bits_[i / 64] >> (i % 64)) & 1u; }
    void Reset(std::uint64_t i) { bits_[i / 64] &= ~(std::uint64_t{1} << (i % 64)); }
    // Clears the bit and says whether it was set, one thread winning a race.
    bool Claim(std::uint64_t i) {
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        return (__atomic_fetch_and(&bits_[i / 64], ~bit, __ATOMIC_RELAXED) & bit) != 0;
    }
    std::uint64_t Count() const {
        std::uint64_t count = 0;
        for (std::uint64_t w = 0; w < words_; ++w) {
            count += static_cast<std::uint64_t>(std::popcount(bits_[w]));
        }
        return count;
    }
    std::uint64_t Word(std::uint64_t w) const { return bits_[w]; }
    // A word while other threads may claim its bits.
    std::uint64_t SharedWord(std::uint64_t w) const {
        return __atomic_load_n(&bits_[w], __ATOMIC_RELAXED);
    }
    std::uint64_t Words() const { return words_; }
    void Swap(Marks& other) {
        std::swap(words_, other.words_);
        std::swap(bits_, other.bits_);
    }

private:
    std::uint64_t words_;
    std::unique_ptr<std::uint64_t[]> bits_;
};

// `work(first, last)` over the indices 0 to `count` - 1, cut among `threads`.
template <typename Work> void Share(std::uint64_t count, unsigned threads, const Work& work) {
    if (threads <= 1) {
        work(std::uint64_t{0}, count);
        return;
    }
    const std::uint64_t step = (count / threads + 63) / 64 * 64; // whole words each
    std::vector<std::thread> pool;
    for (std::uint64_t first = 0; first < count; first += step) {
        pool.emplace_back(
            [&work, first, last = std::min(count, first + step)] { work(first, last); });
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
}

// Three digits have B states and tails as long as about B/2, too long
// for a pass each: each state's steps to its cycle are kept instead,
// four bytes a state.
GapPairWalk WalkByDistance(int base, const GapCycleSink& onCycle) {
    constexpr std::uint32_t Unknown = UINT32_MAX;
    constexpr std::uint32_t OnThisWalk = UINT32_MAX - 1;
    GapPairWalk walk;
    walk.States = GapPairCount(base, 3);
    const auto count = static_cast<std::uint32_t>(walk.States);
    std::vector<std::uint32_t> distance(count, Unknown);
    std::vector<std::vector<GapPair>> cycles;
    std::vector<std::uint32_t> path;
    std::uint32_t most = 0;
    for (std::uint32_t start = 0; start < count; ++start) {
        path.clear();
        std::uint32_t at = start;
        while (distance[at] == Unknown) {
            distance[at] = OnThisWalk;
            path.push_back(at);
            at = NextGapPair(base, 3, {at, 0}).Outer;
        }
        if (distance[at] == OnThisWalk) { // a new cycle, from `at` on
            const auto from = std::find(path.begin(), path.end(), at);
            std::vector<GapPair>& cycle = cycles.emplace_back();
            for (auto it = from; it != path.end(); ++it) {
                distance[*it] = 0;
                cycle.push_back({*it, 0});
            }
            std::rotate(cycle.begin(),
                        std::min_element(cycle.begin(), cycle.end(),
                                         [](GapPair x, GapPair y) { return x.Outer < y.Outer; }),
                        cycle.end());
            path.erase(from, path.end());
        }
        for (std::uint32_t steps = distance[at]; !path.empty(); path.pop_back()) {
            distance[path.back()] = ++steps;
            most = std::max(most, steps);
        }
        walk.Census.OthersReachZero = walk.Census.OthersReachZero ||
                                      (start != 0 && NextGapPair(base, 3, {start, 0}).Outer == 0);
    }
    std::sort(cycles.begin(), cycles.end(),
              [](const auto& x, const auto& y) { return x.front().Outer < y.front().Outer; });
    for (const std::vector<GapPair>& cycle : cycles) {
        walk.Periodic += cycle.size();
        walk.Census.Add(cycle.size(), std::any_of(cycle.begin(), cycle.end(), [](GapPair state) {
                            return LeadsWithZero(3, state);
                        }));
        if (onCycle) {
            onCycle(cycle);
        }
    }
    walk.Preperiod = static_cast<int>(most) + 1;
    return walk;
}

// A cycle of what the passes left: its smallest state's index, its length,
// whether a member is written with a leading zero.
struct PeriodicCycle {
    std::uint64_t Smallest = 0;
    std::uint64_t Length = 0;
    bool LeadingZero = false;
};

std::vector<PeriodicCycle> CyclesOnOneThread(int base, int digits, Marks& periodic) {
    std::vector<PeriodicCycle> cycles;
    for (std::uint64_t w = 0; w < periodic.Words(); ++w) {
        while (periodic.Word(w) != 0) {
            PeriodicCycle& cycle = cycles.emplace_back();
            cycle.Smallest = w * 64 + static_cast<unsigned>(std::countr_zero(periodic.Word(w)));
            GapPair state = StateAt(digits, cycle.Smallest);
            for (std::uint64_t i = cycle.Smallest; periodic.Test(i); i = IndexOf(digits, state)) {
                periodic.Reset(i);
                ++cycle.Length;
                cycle.LeadingZero = cycle.LeadingZero || LeadsWithZero(digits, state);
                state = NextGapPair(base, digits, state);
            }
        }
    }
    return cycles;
}

// A run of a cycle one thread took: from `First` up to, not including,
// `Next`, which another run begins with.
struct CycleRun {
    std::uint64_t First = 0;
    std::uint64_t Next = 0;
    std::uint64_t Smallest = 0;
    std::uint64_t Length = 0;
    bool LeadingZero = false;
};

std::vector<PeriodicCycle> CyclesOnThreads(int base, int digits, unsigned threads,
                                           Marks& periodic) {
    std::vector<std::vector<CycleRun>> runs(threads);
    std::atomic<unsigned> nextShare{0};
    Share(periodic.Words() * 64, threads, [&](std::uint64_t first, std::uint64_t last) {
        std::vector<CycleRun>& mine = runs[nextShare++];
        for (std::uint64_t w = first / 64; w < last / 64 && w < periodic.Words(); ++w) {
            for (std::uint64_t bits = periodic.SharedWord(w); bits != 0; bits &= bits - 1) {
                const std::uint64_t start = w * 64 + static_cast<unsigned>(std::countr_zero(bits));
                if (!periodic.Claim(start)) {
                    continue; // another thread's run came through it
                }
                CycleRun& run = mine.emplace_back();
                run.First = run.Smallest = start;
                GapPair state = StateAt(digits, start);
                std::uint64_t i = start;
                do {
                    ++run.Length;
                    run.Smallest = std::min(run.Smallest, i);
                    run.LeadingZero = run.LeadingZero || LeadsWithZero(digits, state);
                    state = NextGapPair(base, digits, state);
                    i = IndexOf(digits, state);
                } while (periodic.Claim(i));
                run.Next = i;
            }
        }
    });
    // Each run ends where another begins (its own first, for a cycle one
    // run took whole): joined, they are the cycles.
    std::unordered_map<std::uint64_t, const CycleRun*> byFirst;
    for (const std::vector<CycleRun>& mine : runs) {
        for (const CycleRun& run : mine) {
            byFirst.emplace(run.First, &run);
        }
    }
    std::vector<PeriodicCycle> cycles;
    std::unordered_set<std::uint64_t> joined;
    for (const auto& [first, run] : byFirst) {
        if (!joined.insert(first).second) {
            continue;
        }
        PeriodicCycle& cycle = cycles.emplace_back();
        cycle.Smallest = run->Smallest;
        for (const CycleRun* part = run;;) {
            cycle.Length += part->Length;
            cycle.Smallest = std::min(cycle.Smallest, part->Smallest);
            cycle.LeadingZero = cycle.LeadingZero || part->LeadingZero;
            if (part->Next == first) {
                break;
            }
            joined.insert(part->Next);
            part = byFirst.at(part->Next);
        }
    }
    std::sort(cycles.begin(), cycles.end(), [](const PeriodicCycle& a, const PeriodicCycle& b) {
        return a.Smallest < b.Smallest;
    });
    return cycles;
}

} // namespace

std::uint64_t GapPairCount(int base, int digits) {
    const auto b = static_cast<std::uint64_t>(base);
    return digits == 3 ? b : b * (b + 1) / 2;
}

GapPair NextGapPair(int base, int digits, GapPair state) {
    const auto top = static_cast<std::uint32_t>(base - 1);
    const std::uint32_t a = state.Outer;
    if (a == 0) {
        return {};
    }
    if (digits == 3) { // g - 1, B - 1, B - g
        return {top - std::min(a - 1, top + 1 - a), 0};
    }
    const std::uint32_t b = state.Inner;
    std::uint32_t w = b > 0 ? a : a - 1;
    std::uint32_t x = b > 0 ? b - 1 : top;
    std::uint32_t y = b > 0 ? top - b : top;
    std::uint32_t z = top + 1 - a;
    SortDown(w, x);
    SortDown(y, z);
    SortDown(w, y);
    SortDown(x, z);
    SortDown(x, y);
    return {w - z, x - y};
}

std::vector<int> GapPairDifference(int base, int digits, GapPair state) {
    const auto a = static_cast<int>(state.Outer);
    const auto b = static_cast<int>(state.Inner);
    if (a == 0) {
        return std::vector<int>(static_cast<std::size_t>(digits), 0);
    }
    if (digits == 3) {
        return {a - 1, base - 1, base - a};
    }
    return b > 0 ? std::vector<int>{a, b - 1, base - 1 - b, base - a}
                 : std::vector<int>{a - 1, base - 1, base - 1, base - a};
}

std::uint64_t GapPairWork(int base, int digits) {
    return 2 * GapPairCount(base, digits);
}

GapPairWalk WalkGapPairs(int base, int digits, unsigned threads, const GapCycleSink& onCycle,
                         const std::function<void(std::uint64_t)>& onWork) {
    if (digits == 3) {
        GapPairWalk walk = WalkByDistance(base, onCycle);
        if (onWork) {
            onWork(GapPairWork(base, digits));
        }
        return walk;
    }
    GapPairWalk walk;
    walk.States = GapPairCount(base, digits);
    const std::uint64_t count = walk.States;
    threads = static_cast<unsigned>(std::clamp<std::uint64_t>(count / 65536, 1, threads));
    const bool shared = threads > 1;
    // The images of the states, and theirs, until a pass takes no state
    // away: then what is left is the cycles, and the passes were the
    // longest tail. Two bits a state.
    Marks from(0);
    Marks to(count);
    to.Clear();
    std::atomic<bool> othersReachZero{false};
    Share(count, threads, [&](std::uint64_t first, std::uint64_t last) {
        GapPair state = StateAt(digits, first);
        bool toZero = false;
        for (std::uint64_t i = first; i < last; ++i, Advance(digits, state)) {
            const GapPair next = NextGapPair(base, digits, state);
            toZero = toZero || (next.Outer == 0 && state.Outer != 0);
            to.Set(IndexOf(digits, next), shared);
        }
        othersReachZero = othersReachZero || toZero;
        if (onWork) {
            onWork(last - first);
        }
    });
    walk.Census.OthersReachZero = othersReachZero;
    std::uint64_t before = count;
    std::uint64_t left = to.Count();
    int tail = 0;
    while (left != before) {
        ++tail;
        before = left;
        if (from.Words() == 0) {
            from = Marks(count);
        }
        from.Swap(to);
        to.Clear();
        Share(count, threads, [&](std::uint64_t first, std::uint64_t last) {
            Row row(digits, first);
            for (std::uint64_t w = first / 64; w < (last + 63) / 64; ++w) {
                for (std::uint64_t bits = from.Word(w); bits != 0; bits &= bits - 1) {
                    const std::uint64_t i = w * 64 + static_cast<unsigned>(std::countr_zero(bits));
                    to.Set(IndexOf(digits, NextGapPair(base, digits, row.At(i))), shared);
                }
            }
        });
        left = to.Count();
    }
    walk.Preperiod = tail + 1;
    walk.Periodic = left;
    // What is left, cycle by cycle, each from its smallest state and in order
    // of it. On one thread, a cycle is walked as it is met; on several, each
    // walks the cycles from its share of the states, taking every state it
    // steps on, and stops where another took the next: the pieces, joined,
    // are the cycles.
    std::vector<PeriodicCycle> cycles =
        shared ? CyclesOnThreads(base, digits, threads, to) : CyclesOnOneThread(base, digits, to);
    std::vector<GapPair> cycle;
    for (const PeriodicCycle& found : cycles) {
        walk.Census.Add(found.Length, found.LeadingZero);
        if (onCycle) {
            cycle.clear();
            GapPair state = StateAt(digits, found.Smallest);
            for (std::uint64_t i = 0; i < found.Length; ++i) {
                cycle.push_back(state);
                state = NextGapPair(base, digits, state);
            }
            onCycle(cycle);
        }
    }
    if (onWork) {
        onWork(count);
    }
    return walk;
}
