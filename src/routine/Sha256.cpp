/*
 * Computes a SHA-256 digest from bytes that arrive in pieces of any size. Add gathers them into
 * 64-byte blocks and passes each full block to Block, which mixes it into the eight state words.
 * Hex pads the message through Add as well, then prints the state, so it must come last and be
 * called once per object.
 */
#include "Sha256.h"

namespace {

constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must be 1 to 31, as a shift by 32 would be undefined; the calls here use 2 to 25.
constexpr std::uint32_t Rotate(std::uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

} // namespace

Sha256::Sha256()
    : m_state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Block(const unsigned char* block) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t t = 0; t < 16; ++t) {
        // Bytes are read big-endian whatever the machine's own order, and widened before the shift
        // so that it is done unsigned.
        w[t] = std::uint32_t{block[4 * t]} << 24 | std::uint32_t{block[4 * t + 1]} << 16 |
               std::uint32_t{block[4 * t + 2]} << 8 | std::uint32_t{block[4 * t + 3]};
    }
    for (std::size_t t = 16; t < 64; ++t) {
        const std::uint32_t s0 = Rotate(w[t - 15], 7) ^ Rotate(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const std::uint32_t s1 = Rotate(w[t - 2], 17) ^ Rotate(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    // These are copies: m_state must keep its old values until the rounds' result is added to it
    // below.
    auto [a, b, c, d, e, f, g, h] = m_state;
    for (std::size_t t = 0; t < 64; ++t) {
        const std::uint32_t t1 = h + (Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25)) +
                                 ((e & f) ^ (~e & g)) + RoundConstants[t] + w[t];
        const std::uint32_t t2 =
            (Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // Both sums are taken before the shift, which runs from h down so that each word is read
        // before it is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> add = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < 8; ++i) {
        m_state[i] += add[i];
    }
}

void Sha256::Add(std::string_view bytes) {
    m_length += bytes.size();
    for (const char c : bytes) {
        m_pending[m_pendingSize++] = static_cast<unsigned char>(c);
        // A full block is hashed at once, so between calls m_pendingSize is 0 to 63 and there is
        // room for the next byte.
        if (m_pendingSize == m_pending.size()) {
            Block(m_pending.data());
            m_pendingSize = 0;
        }
    }
}

std::string Sha256::Hex() {
    // The padding: a one bit, zeros to 56 bytes of a block, the length in bits.
    const std::uint64_t bits = m_length * 8;
    // The 0x80 byte, the zeros and 8 length bytes must end exactly on a block. With 3 bytes
    // pending, 52 zeros give 3 + 1 + 52 + 8 = 64; with 60 pending the length no longer fits, and
    // 59 zeros fill a second block, 128 in all.
    const std::size_t zeros = (m_pendingSize < 56 ? 55 : 119) - m_pendingSize;
    std::string padding(1, '\x80');
    padding.append(zeros, '\0');
    for (int shift = 56; shift >= 0; shift -= 8) {
        padding += static_cast<char>((bits >> shift) & 0xff);
    }
    // Add raises m_length too, which is why the bit count was taken before.
    Add(padding);
    static const char* const Hexadecimal = "0123456789abcdef";
    std::string hex;
    for (const std::uint32_t word : m_state) {
        // Highest four bits first, so each word gives eight digits with its leading zeros kept.
        for (int shift = 28; shift >= 0; shift -= 4) {
            hex += Hexadecimal[(word >> shift) & 0xf];
        }
    }
    return hex;
}
