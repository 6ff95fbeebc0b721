#include "CodeSymbols.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::uint32_t Radix = CodeRadix;

} // namespace

// Schoolbook arithmetic on 32-bit limbs: a code holds a few hundred bits.
std::vector<int> SymbolsOf(const std::vector<bool>& bits) {
    std::vector<std::uint32_t> limbs{1}; // most significant first
    for (const bool bit : bits) {
        std::uint32_t carry = bit ? 1 : 0;
        for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
            const std::uint64_t value = (std::uint64_t{*limb} << 1) | carry;
            *limb = static_cast<std::uint32_t>(value);
            carry = static_cast<std::uint32_t>(value >> 32);
        }
        if (carry != 0) {
            limbs.insert(limbs.begin(), carry);
        }
    }
    std::vector<int> symbols;
    while (!limbs.empty()) {
        std::uint64_t rest = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t value = (rest << 32) | limb;
            limb = static_cast<std::uint32_t>(value / Radix);
            rest = value % Radix;
        }
        symbols.push_back(static_cast<int>(rest));
        while (!limbs.empty() && limbs.front() == 0) {
            limbs.erase(limbs.begin());
        }
    }
    std::reverse(symbols.begin(), symbols.end());
    return symbols;
}

namespace {

// Reading is the other way, and a long text must not take the square of
// its length: the symbols' value is made from halves joined by a power of
// 31, so that the work is a few large products, each multiplied by
// Karatsuba's split (three half-size products, not four).
using Limbs = std::vector<std::uint32_t>; // least significant first, no zero at the top

void Trim(Limbs& a) {
    while (!a.empty() && a.back() == 0) {
        a.pop_back();
    }
}

// to += a · 2^(32·shift)
void AddAt(Limbs& to, const Limbs& a, std::size_t shift) {
    if (to.size() < a.size() + shift + 1) {
        to.resize(a.size() + shift + 1, 0);
    }
    std::uint64_t carry = 0;
    std::size_t i = 0;
    for (; i < a.size(); ++i) {
        const std::uint64_t sum = std::uint64_t{to[shift + i]} + a[i] + carry;
        to[shift + i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    for (std::size_t at = shift + i; carry != 0; ++at) {
        if (at == to.size()) {
            to.push_back(0);
        }
        const std::uint64_t sum = std::uint64_t{to[at]} + carry;
        to[at] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
}

// a -= b, where a >= b
void SubtractFrom(Limbs& a, const Limbs& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size() && (i < b.size() || borrow != 0); ++i) {
        std::int64_t difference = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
        borrow = difference < 0 ? 1 : 0;
        difference += borrow << 32;
        a[i] = static_cast<std::uint32_t>(difference);
    }
    Trim(a);
}

Limbs Schoolbook(const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty()) {
        return {};
    }
    Limbs product(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t value = std::uint64_t{a[i]} * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(value);
            carry = value >> 32;
        }
        product[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    Trim(product);
    return product;
}

Limbs Part(const Limbs& a, std::size_t from, std::size_t to) {
    Limbs part(a.begin() + static_cast<std::ptrdiff_t>(std::min(from, a.size())),
               a.begin() + static_cast<std::ptrdiff_t>(std::min(to, a.size())));
    Trim(part);
    return part;
}

Limbs Multiply(const Limbs& a, const Limbs& b) {
    if (a.size() < b.size()) {
        return Multiply(b, a);
    }
    constexpr std::size_t SchoolbookBelow = 40; // limbs, where the split stops paying
    if (b.size() < SchoolbookBelow) {
        return Schoolbook(a, b);
    }
    const std::size_t half = a.size() / 2;
    const Limbs a0 = Part(a, 0, half);
    const Limbs a1 = Part(a, half, a.size());
    if (b.size() <= half) { // one long, one short: the long one's halves apart
        Limbs product = Multiply(a0, b);
        AddAt(product, Multiply(a1, b), half);
        Trim(product);
        return product;
    }
    const Limbs b0 = Part(b, 0, half);
    const Limbs b1 = Part(b, half, b.size());
    const Limbs low = Multiply(a0, b0);
    const Limbs high = Multiply(a1, b1);
    Limbs aSum = a0;
    AddAt(aSum, a1, 0);
    Trim(aSum);
    Limbs bSum = b0;
    AddAt(bSum, b1, 0);
    Trim(bSum);
    Limbs middle = Multiply(aSum, bSum);
    SubtractFrom(middle, low);
    SubtractFrom(middle, high);
    Limbs product = low;
    AddAt(product, middle, half);
    AddAt(product, high, 2 * half);
    Trim(product);
    return product;
}

// Symbols in a leaf are added up one by one; above, the value of `count`
// symbols is the first part's times 31^(LeafSymbols·2^k), plus the last
// LeafSymbols·2^k symbols' (powers[k]).
constexpr std::size_t LeafSymbols = 64;

Limbs ValueOf(const int* symbols, std::size_t count, const std::vector<Limbs>& powers) {
    if (count <= LeafSymbols) {
        Limbs limbs;
        for (std::size_t s = 0; s < count; ++s) {
            auto carry = static_cast<std::uint64_t>(symbols[s]);
            for (std::uint32_t& limb : limbs) {
                const std::uint64_t value = std::uint64_t{limb} * Radix + carry;
                limb = static_cast<std::uint32_t>(value);
                carry = value >> 32;
            }
            if (carry != 0) {
                limbs.push_back(static_cast<std::uint32_t>(carry));
            }
        }
        return limbs;
    }
    std::size_t k = 0;
    while ((LeafSymbols << (k + 1)) < count) {
        ++k;
    }
    const std::size_t lowCount = LeafSymbols << k;
    Limbs value = Multiply(ValueOf(symbols, count - lowCount, powers), powers[k]);
    AddAt(value, ValueOf(symbols + (count - lowCount), lowCount, powers), 0);
    Trim(value);
    return value;
}

} // namespace

std::optional<std::vector<bool>> BitsOfSymbols(const std::vector<int>& symbols) {
    Limbs leafPower{1}; // 31^LeafSymbols
    for (std::size_t s = 0; s < LeafSymbols; ++s) {
        leafPower = Schoolbook(leafPower, {Radix});
    }
    std::vector<Limbs> powers{leafPower};
    while ((LeafSymbols << powers.size()) < symbols.size()) {
        powers.push_back(Multiply(powers.back(), powers.back()));
    }
    const Limbs limbs = ValueOf(symbols.data(), symbols.size(), powers);
    std::vector<bool> bits;
    for (const std::uint32_t limb : limbs) {
        for (int b = 0; b < 32; ++b) {
            bits.push_back(((limb >> b) & 1u) != 0);
        }
    }
    while (!bits.empty() && !bits.back()) {
        bits.pop_back();
    }
    if (bits.empty()) {
        return std::nullopt; // no leading 1
    }
    bits.pop_back();
    std::reverse(bits.begin(), bits.end());
    return bits;
}
