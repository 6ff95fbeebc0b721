#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 (FIPS 180-4), for the cycles' witness that another program
// recomputes with its own: small enough to keep the plain libraries free of
// a cryptography library, which the page's WebAssembly would have to carry
// too. Fed in pieces, so a witness need not hold its whole text at once.
// Plain C++, no Qt.
class Sha256 {
public:
    Sha256();
    void Add(std::string_view bytes);
    // The digest as 64 lower-case hexadecimal digits; the hash is done with.
    std::string Hex();

private:
    void Block(const unsigned char* block);

    std::array<std::uint32_t, 8> m_state;
    std::array<unsigned char, 64> m_pending{};
    std::size_t m_pendingSize = 0;
    std::uint64_t m_length = 0; // bytes added
};

inline std::string Sha256Hex(std::string_view bytes) {
    Sha256 hash;
    hash.Add(bytes);
    return hash.Hex();
}
