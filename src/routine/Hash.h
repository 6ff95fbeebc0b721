#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a, 64 bits, fed piece by piece: enough to tell two surveys' groups or
// a damaged file apart, not a defence against anyone. Plain C++, no Qt.
class Fnv1a {
public:
    Fnv1a& Add(std::string_view text) {
        for (const char c : text) {
            Add(c);
        }
        return *this;
    }
    Fnv1a& Add(char c) {
        m_hash = (m_hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return *this;
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 14695981039346656037ull;
};
