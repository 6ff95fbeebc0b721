#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Numbers drawn from a seed: SplitMix64, small, and the same numbers from the
// same seed on every machine and in the page, which the standard library's
// distributions do not promise. A worksheet and a Practice set are found
// again from their seed alone. Plain C++, no Qt.
class SeededDraw {
public:
    explicit SeededDraw(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in 0 ... bound - 1, without the bias of a plain remainder.
    std::uint64_t Below(std::uint64_t bound) {
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t value = Next();
        while (value >= limit) {
            value = Next();
        }
        return value % bound;
    }

    template <typename T> void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[static_cast<std::size_t>(Below(i))]);
        }
    }

private:
    std::uint64_t m_state;
};
