#include "HandIn.h"

#include "language/Translation.h"
#include "model/Worksheet.h"
#include "routine/Hash.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <iterator>

namespace {

// The work as a string of bits, most significant first. Small counts are
// written in Elias's gamma code (1 for 0, 010 for 1, 011 for 2, …), so an
// exercise without hints or mistakes costs a bit for each.
class BitWriter {
public:
    void Put(std::uint64_t value, int bits) {
        for (int b = bits - 1; b >= 0; --b) {
            m_bits.push_back(((value >> b) & 1u) != 0);
        }
    }
    void Gamma(std::uint64_t value) { // value >= 0, written as value + 1
        const std::uint64_t n = value + 1;
        int length = 0;
        while ((n >> length) > 1) {
            ++length;
        }
        Put(0, length);
        Put(n, length + 1);
    }
    const std::vector<bool>& Bits() const { return m_bits; }

private:
    std::vector<bool> m_bits;
};

// The longest gamma code a reader takes: 62 zeros, then 63 bits.
constexpr int MostGammaLength = 62;
// No exercise of any routine Practice takes has more steps than this, nor
// does a code hold more hints or mistakes for one.
constexpr int MostSteps = 4096;

class BitReader {
public:
    explicit BitReader(const std::vector<bool>& bits) : m_bits(bits) {}

    // Reading past the end, or a count no code holds, spoils the reader.
    std::uint64_t Get(int bits) {
        std::uint64_t value = 0;
        for (int b = 0; b < bits; ++b) {
            if (m_at >= m_bits.size()) {
                m_spoilt = true;
                return 0;
            }
            value = (value << 1) | (m_bits[m_at++] ? 1u : 0u);
        }
        return value;
    }
    std::uint64_t Gamma(int mostBits = MostGammaLength) {
        int length = 0;
        while (m_at < m_bits.size() && !m_bits[m_at]) {
            ++length;
            ++m_at;
        }
        if (length > mostBits || m_at >= m_bits.size()) {
            m_spoilt = true;
            return 0;
        }
        ++m_at; // the 1 that ends the zeros is the number's own first bit
        return ((std::uint64_t{1} << length) | Get(length)) - 1;
    }
    int Small(int most) { // a gamma-coded count of at most `most`
        const std::uint64_t value =
            Gamma(std::max(12, static_cast<int>(std::bit_width(static_cast<unsigned>(most)))));
        if (value > static_cast<std::uint64_t>(most)) {
            m_spoilt = true;
            return 0;
        }
        return static_cast<int>(value);
    }
    bool Spoilt() const { return m_spoilt; }
    std::size_t Left() const { return m_bits.size() - m_at; }

private:
    const std::vector<bool>& m_bits;
    std::size_t m_at = 0;
    bool m_spoilt = false;
};

// A mistake's kind in four bits: a step's mistakes 1 to 11 in the order
// the first codes knew them, the exercise's 12 to 15. From version 2, 0 is
// followed by four bits more for a step's mistake told apart since.
constexpr StepMistake FirstStepKinds[] = {StepMistake::None,
                                          StepMistake::Empty,
                                          StepMistake::NotADigit,
                                          StepMistake::LeadingZeroDropped,
                                          StepMistake::LeadingZeroAdded,
                                          StepMistake::DigitMissing,
                                          StepMistake::DigitExtra,
                                          StepMistake::NotInOrder,
                                          StepMistake::BorrowMissed,
                                          StepMistake::BorrowTwice,
                                          StepMistake::BorrowNotLent,
                                          StepMistake::ColumnWrong};
constexpr StepMistake LaterStepKinds[] = {StepMistake::SmallerFromLarger};
constexpr int ExerciseKinds = std::size(FirstStepKinds);
constexpr int LaterKind = 0;
constexpr int LaterKindsVersion = 2;
static_assert(std::size(FirstStepKinds) + std::size(LaterStepKinds) ==
              static_cast<std::size_t>(StepMistake::ColumnWrong) + 1);
static_assert(ExerciseKinds + static_cast<int>(ExerciseMistake::StepsNotANumber) - 1 < 16);

int KindCode(const RecordedMistake& mistake) {
    if (mistake.ExerciseKind != ExerciseMistake::None) {
        return ExerciseKinds + static_cast<int>(mistake.ExerciseKind) - 1;
    }
    const auto* first =
        std::find(std::begin(FirstStepKinds), std::end(FirstStepKinds), mistake.StepKind);
    return first != std::end(FirstStepKinds) ? static_cast<int>(first - std::begin(FirstStepKinds))
                                             : LaterKind;
}

int LaterKindCode(StepMistake kind) {
    return static_cast<int>(std::find(std::begin(LaterStepKinds), std::end(LaterStepKinds), kind) -
                            std::begin(LaterStepKinds));
}

// The first version that holds every mistake of the work, so that a code
// without the kinds told apart since reads in a Numora of before.
int VersionFor(const HandIn& handIn) {
    for (const HandInWork& work : handIn.Work) {
        for (const RecordedMistake& mistake : work.Mistakes) {
            if (mistake.ExerciseKind == ExerciseMistake::None && KindCode(mistake) == LaterKind) {
                return LaterKindsVersion;
            }
        }
    }
    return 1;
}
static_assert(LaterKindsVersion <= HandInVersion);

bool NamesAColumn(StepMistake kind) {
    return kind == StepMistake::BorrowMissed || kind == StepMistake::BorrowTwice ||
           kind == StepMistake::BorrowNotLent || kind == StepMistake::SmallerFromLarger ||
           kind == StepMistake::ColumnWrong;
}

bool NamesADigit(StepMistake kind) {
    return kind == StepMistake::DigitMissing || kind == StepMistake::DigitExtra;
}

// What a mistake names beyond its kind: the field and the column or digit
// for a step; the character as typed for one that is no digit (its UTF-8
// bytes); the count written for steps counted wrong.
void PutMistake(BitWriter& out, const RecordedMistake& mistake, int previousStep) {
    out.Gamma(static_cast<std::uint64_t>(mistake.Step - previousStep));
    out.Put(static_cast<std::uint64_t>(KindCode(mistake)), 4);
    if (mistake.ExerciseKind == ExerciseMistake::None && KindCode(mistake) == LaterKind) {
        out.Put(static_cast<std::uint64_t>(LaterKindCode(mistake.StepKind)), 4);
    }
    if (mistake.ExerciseKind == ExerciseMistake::StepsWrong) { // decimal digits, as written
        out.Gamma(mistake.Character.size() - 1);
        for (const char c : mistake.Character) {
            out.Put(static_cast<std::uint64_t>(c - '0'), 4);
        }
        return;
    }
    if (mistake.ExerciseKind != ExerciseMistake::None) {
        return;
    }
    out.Put(static_cast<std::uint64_t>(mistake.Field), 2);
    if (NamesAColumn(mistake.StepKind)) {
        out.Put(static_cast<std::uint64_t>(mistake.Column - 1), 3);
    } else if (NamesADigit(mistake.StepKind)) {
        out.Put(static_cast<std::uint64_t>(*DigitValue(mistake.Character[0], 16)), 4);
    } else if (mistake.StepKind == StepMistake::NotADigit) {
        out.Gamma(mistake.Character.size() - 1);
        for (const char c : mistake.Character) {
            out.Put(static_cast<unsigned char>(c), 8);
        }
    }
}

std::optional<RecordedMistake> GetMistake(BitReader& in, int version, int previousStep,
                                          int mostSteps) {
    RecordedMistake mistake;
    mistake.Step = previousStep + in.Small(mostSteps);
    const int kind = static_cast<int>(in.Get(4));
    if (kind >= ExerciseKinds) {
        mistake.ExerciseKind = static_cast<ExerciseMistake>(kind - ExerciseKinds + 1);
        if (mistake.ExerciseKind == ExerciseMistake::StepsWrong) {
            const int digits = in.Small(3) + 1;
            for (int d = 0; d < digits; ++d) {
                const auto digit = in.Get(4);
                mistake.Character += static_cast<char>('0' + std::min<std::uint64_t>(digit, 9));
            }
        }
        return mistake;
    }
    if (kind == LaterKind) {
        const auto later = in.Get(4);
        if (version < LaterKindsVersion || later >= std::size(LaterStepKinds)) {
            return std::nullopt;
        }
        mistake.StepKind = LaterStepKinds[later];
    } else {
        mistake.StepKind = FirstStepKinds[kind];
    }
    const auto field = in.Get(2);
    if (mistake.StepKind == StepMistake::None || field > 2) {
        return std::nullopt;
    }
    mistake.Field = static_cast<StepField>(field);
    if (NamesAColumn(mistake.StepKind)) {
        mistake.Column = static_cast<int>(in.Get(3)) + 1;
    } else if (NamesADigit(mistake.StepKind)) {
        mistake.Character = std::string(1, DigitChar(static_cast<int>(in.Get(4))));
    } else if (mistake.StepKind == StepMistake::NotADigit) {
        const int bytes = in.Small(3) + 1;
        for (int b = 0; b < bytes; ++b) {
            mistake.Character += static_cast<char>(in.Get(8));
        }
    }
    return mistake;
}

// The routine, the set and the pupil, then each exercise begun: its steps,
// whether Done and finished, the steps not right at the first try, the
// hints, and its mistakes. Ten bits of hash at the end tell a code that
// every group's check passed by chance from a good one.
constexpr int VersionBits = 3;
constexpr int MeasureShift = 6; // bits for a variant, and for each end of a step range
constexpr int HashBits = 10;

// A gamma code's length for values up to `most`.
constexpr std::size_t GammaBits(std::uint64_t most) {
    std::size_t length = 0;
    while (((most + 1) >> length) > 1) {
        ++length;
    }
    return 2 * length + 1;
}

// The most bits BitsOf writes that WorkOfBits reads back: the set, then
// every exercise with the most steps, hints and mistakes a code holds, each
// mistake naming four bytes, the longest (the steps between mistakes add at
// most two bits a step to the one each costs).
constexpr std::size_t MostCodeBits() {
    const std::size_t set =
        VersionBits + 4 + 3 + GammaBits(MostExercises) + (2 * MostGammaLength + 1) +
        GammaBits((std::uint64_t{1} << (3 * MeasureShift)) - 1) + 10 + GammaBits(MostExercises);
    const std::size_t mistake = 1 + 4 + 2 + GammaBits(3) + 4 * 8;
    const std::size_t exercise = 4 * GammaBits(MostSteps) + 2 + 2 * MostSteps + MostSteps * mistake;
    return set + MostExercises * exercise + HashBits;
}

// Its base-31 digits with the leading 1 (31 > 2⁴·⁹⁵), and a check for
// every four.
constexpr std::size_t MostCodeSymbols = (MostCodeBits() + 1) * 100 / 495 + 1;

std::vector<bool> BitsOf(const HandIn& handIn, int version) {
    BitWriter out;
    out.Put(static_cast<std::uint64_t>(version), VersionBits);
    out.Put(static_cast<std::uint64_t>(handIn.Of.Base - 2), 4);
    out.Put(static_cast<std::uint64_t>(handIn.Of.Digits - 2), 3);
    out.Gamma(static_cast<std::uint64_t>(handIn.Count));
    out.Gamma(handIn.Seed);
    // The sheet's measure in one count, 0 for a sheet made to none, so that
    // the codes of those are as short as ever.
    out.Gamma(static_cast<std::uint64_t>(handIn.Variant) |
              static_cast<std::uint64_t>(handIn.StepsFrom) << MeasureShift |
              static_cast<std::uint64_t>(handIn.StepsTo) << (2 * MeasureShift));
    out.Put(static_cast<std::uint64_t>(handIn.Pupil), 10);
    out.Gamma(handIn.Work.size());
    for (const HandInWork& work : handIn.Work) {
        out.Gamma(static_cast<std::uint64_t>(work.StepsTaken));
        out.Put(work.Done ? 1 : 0, 1);
        out.Put(work.Finished ? 1 : 0, 1);
        out.Gamma(static_cast<std::uint64_t>(work.StepsTaken - work.StepsRightFirstTime));
        out.Gamma(static_cast<std::uint64_t>(work.Hints));
        out.Gamma(work.Mistakes.size());
        int step = 0;
        for (const RecordedMistake& mistake : work.Mistakes) {
            PutMistake(out, mistake, step);
            step = mistake.Step;
        }
    }
    Fnv1a hash;
    for (const bool bit : out.Bits()) {
        hash.Add(bit ? '1' : '0');
    }
    out.Put(hash.Value() % (1u << HashBits), HashBits);
    return out.Bits();
}

// The bits as one number in base 31 (a leading 1 keeps their length), its
// digits most significant first. Both ways are schoolbook arithmetic on
// 32-bit limbs: a code holds a few hundred bits.
constexpr std::uint32_t Radix = 31;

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

// A group's check: its characters weighted 1, 2, 3, 4 and its place,
// modulo 31. As 31 is prime, any one character changed, and any two
// neighbours swapped, change the sum; so does a group moved elsewhere. The
// last group is told apart, so that a code cut short is found.
int CheckOf(const int* symbols, std::size_t count, std::size_t group, bool last) {
    std::size_t sum = 7 * (group + 1) + (last ? 3 : 0);
    for (std::size_t i = 0; i < count; ++i) {
        sum += (i + 1) * static_cast<std::size_t>(symbols[i]);
    }
    return static_cast<int>(sum % Radix);
}

std::optional<int> SymbolOf(char c) {
    const char* at = c == 0 ? nullptr : std::strchr(HandInAlphabet, c);
    return at == nullptr ? std::nullopt : std::optional<int>(static_cast<int>(at - HandInAlphabet));
}

// One character of a text in UTF-8: its code point and its bytes. A byte
// that begins no well-formed character is one on its own, U+FFFD.
struct TextCharacter {
    char32_t Value = 0;
    std::size_t Length = 1;
};

TextCharacter CharacterAt(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    constexpr TextCharacter broken{0xFFFD, 1};
    if (length == 0 || at + length > text.size()) {
        return broken;
    }
    char32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return broken;
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    constexpr char32_t fewest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < fewest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return broken;
    }
    return {value, length};
}

// Unicode's space separators (general category Zs), the hyphen, and line
// breaks: what people and input methods put between groups.
bool IsSeparator(char32_t c) {
    return c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r' || c == 0x00A0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The characters that show nothing, or not themselves, by their Unicode
// names (for controls, their aliases): a sentence that names one says
// something a teacher can see.
struct NamedCharacter {
    char32_t First;
    char32_t Last;    // a range is named by one name and a number,
    const char* Name; // none for a range without one
    int FirstNumber = 0;
};

constexpr NamedCharacter InvisibleCharacters[] = {
    {0x0000, 0x0000, "NULL"},
    {0x0001, 0x0001, "START OF HEADING"},
    {0x0002, 0x0002, "START OF TEXT"},
    {0x0003, 0x0003, "END OF TEXT"},
    {0x0004, 0x0004, "END OF TRANSMISSION"},
    {0x0005, 0x0005, "ENQUIRY"},
    {0x0006, 0x0006, "ACKNOWLEDGE"},
    {0x0007, 0x0007, "ALERT"},
    {0x0008, 0x0008, "BACKSPACE"},
    {0x0009, 0x0009, "CHARACTER TABULATION"},
    {0x000A, 0x000A, "LINE FEED"},
    {0x000B, 0x000B, "LINE TABULATION"},
    {0x000C, 0x000C, "FORM FEED"},
    {0x000D, 0x000D, "CARRIAGE RETURN"},
    {0x000E, 0x000E, "SHIFT OUT"},
    {0x000F, 0x000F, "SHIFT IN"},
    {0x0010, 0x0010, "DATA LINK ESCAPE"},
    {0x0011, 0x0011, "DEVICE CONTROL ONE"},
    {0x0012, 0x0012, "DEVICE CONTROL TWO"},
    {0x0013, 0x0013, "DEVICE CONTROL THREE"},
    {0x0014, 0x0014, "DEVICE CONTROL FOUR"},
    {0x0015, 0x0015, "NEGATIVE ACKNOWLEDGE"},
    {0x0016, 0x0016, "SYNCHRONOUS IDLE"},
    {0x0017, 0x0017, "END OF TRANSMISSION BLOCK"},
    {0x0018, 0x0018, "CANCEL"},
    {0x0019, 0x0019, "END OF MEDIUM"},
    {0x001A, 0x001A, "SUBSTITUTE"},
    {0x001B, 0x001B, "ESCAPE"},
    {0x001C, 0x001C, "INFORMATION SEPARATOR FOUR"},
    {0x001D, 0x001D, "INFORMATION SEPARATOR THREE"},
    {0x001E, 0x001E, "INFORMATION SEPARATOR TWO"},
    {0x001F, 0x001F, "INFORMATION SEPARATOR ONE"},
    {0x007F, 0x007F, "DELETE"},
    {0x0080, 0x0080, "PADDING CHARACTER"},
    {0x0081, 0x0081, "HIGH OCTET PRESET"},
    {0x0082, 0x0082, "BREAK PERMITTED HERE"},
    {0x0083, 0x0083, "NO BREAK HERE"},
    {0x0084, 0x0084, "INDEX"},
    {0x0085, 0x0085, "NEXT LINE"},
    {0x0086, 0x0086, "START OF SELECTED AREA"},
    {0x0087, 0x0087, "END OF SELECTED AREA"},
    {0x0088, 0x0088, "CHARACTER TABULATION SET"},
    {0x0089, 0x0089, "CHARACTER TABULATION WITH JUSTIFICATION"},
    {0x008A, 0x008A, "LINE TABULATION SET"},
    {0x008B, 0x008B, "PARTIAL LINE FORWARD"},
    {0x008C, 0x008C, "PARTIAL LINE BACKWARD"},
    {0x008D, 0x008D, "REVERSE LINE FEED"},
    {0x008E, 0x008E, "SINGLE SHIFT TWO"},
    {0x008F, 0x008F, "SINGLE SHIFT THREE"},
    {0x0090, 0x0090, "DEVICE CONTROL STRING"},
    {0x0091, 0x0091, "PRIVATE USE ONE"},
    {0x0092, 0x0092, "PRIVATE USE TWO"},
    {0x0093, 0x0093, "SET TRANSMIT STATE"},
    {0x0094, 0x0094, "CANCEL CHARACTER"},
    {0x0095, 0x0095, "MESSAGE WAITING"},
    {0x0096, 0x0096, "START OF GUARDED AREA"},
    {0x0097, 0x0097, "END OF GUARDED AREA"},
    {0x0098, 0x0098, "START OF STRING"},
    {0x0099, 0x0099, "SINGLE GRAPHIC CHARACTER INTRODUCER"},
    {0x009A, 0x009A, "SINGLE CHARACTER INTRODUCER"},
    {0x009B, 0x009B, "CONTROL SEQUENCE INTRODUCER"},
    {0x009C, 0x009C, "STRING TERMINATOR"},
    {0x009D, 0x009D, "OPERATING SYSTEM COMMAND"},
    {0x009E, 0x009E, "PRIVACY MESSAGE"},
    {0x009F, 0x009F, "APPLICATION PROGRAM COMMAND"},
    {0x00AD, 0x00AD, "SOFT HYPHEN"},
    {0x034F, 0x034F, "COMBINING GRAPHEME JOINER"},
    {0x061C, 0x061C, "ARABIC LETTER MARK"},
    {0x115F, 0x115F, "HANGUL CHOSEONG FILLER"},
    {0x1160, 0x1160, "HANGUL JUNGSEONG FILLER"},
    {0x17B4, 0x17B4, "KHMER VOWEL INHERENT AQ"},
    {0x17B5, 0x17B5, "KHMER VOWEL INHERENT AA"},
    {0x180B, 0x180B, "MONGOLIAN FREE VARIATION SELECTOR ONE"},
    {0x180C, 0x180C, "MONGOLIAN FREE VARIATION SELECTOR TWO"},
    {0x180D, 0x180D, "MONGOLIAN FREE VARIATION SELECTOR THREE"},
    {0x180E, 0x180E, "MONGOLIAN VOWEL SEPARATOR"},
    {0x180F, 0x180F, "MONGOLIAN FREE VARIATION SELECTOR FOUR"},
    {0x200B, 0x200B, "ZERO WIDTH SPACE"},
    {0x200C, 0x200C, "ZERO WIDTH NON-JOINER"},
    {0x200D, 0x200D, "ZERO WIDTH JOINER"},
    {0x200E, 0x200E, "LEFT-TO-RIGHT MARK"},
    {0x200F, 0x200F, "RIGHT-TO-LEFT MARK"},
    {0x2028, 0x2028, "LINE SEPARATOR"},
    {0x2029, 0x2029, "PARAGRAPH SEPARATOR"},
    {0x202A, 0x202A, "LEFT-TO-RIGHT EMBEDDING"},
    {0x202B, 0x202B, "RIGHT-TO-LEFT EMBEDDING"},
    {0x202C, 0x202C, "POP DIRECTIONAL FORMATTING"},
    {0x202D, 0x202D, "LEFT-TO-RIGHT OVERRIDE"},
    {0x202E, 0x202E, "RIGHT-TO-LEFT OVERRIDE"},
    {0x2060, 0x2060, "WORD JOINER"},
    {0x2061, 0x2061, "FUNCTION APPLICATION"},
    {0x2062, 0x2062, "INVISIBLE TIMES"},
    {0x2063, 0x2063, "INVISIBLE SEPARATOR"},
    {0x2064, 0x2064, "INVISIBLE PLUS"},
    {0x2066, 0x2066, "LEFT-TO-RIGHT ISOLATE"},
    {0x2067, 0x2067, "RIGHT-TO-LEFT ISOLATE"},
    {0x2068, 0x2068, "FIRST STRONG ISOLATE"},
    {0x2069, 0x2069, "POP DIRECTIONAL ISOLATE"},
    {0x206A, 0x206A, "INHIBIT SYMMETRIC SWAPPING"},
    {0x206B, 0x206B, "ACTIVATE SYMMETRIC SWAPPING"},
    {0x206C, 0x206C, "INHIBIT ARABIC FORM SHAPING"},
    {0x206D, 0x206D, "ACTIVATE ARABIC FORM SHAPING"},
    {0x206E, 0x206E, "NATIONAL DIGIT SHAPES"},
    {0x206F, 0x206F, "NOMINAL DIGIT SHAPES"},
    {0x3164, 0x3164, "HANGUL FILLER"},
    {0xFE00, 0xFE0F, "VARIATION SELECTOR-", 1},
    {0xFEFF, 0xFEFF, "ZERO WIDTH NO-BREAK SPACE"},
    {0xFFA0, 0xFFA0, "HALFWIDTH HANGUL FILLER"},
    {0xFFF9, 0xFFF9, "INTERLINEAR ANNOTATION ANCHOR"},
    {0xFFFA, 0xFFFA, "INTERLINEAR ANNOTATION SEPARATOR"},
    {0xFFFB, 0xFFFB, "INTERLINEAR ANNOTATION TERMINATOR"},
    {0xFFFD, 0xFFFD, "REPLACEMENT CHARACTER"},
    {0xE0001, 0xE0001, "LANGUAGE TAG"},
    {0xE007F, 0xE007F, "CANCEL TAG"},
    {0xE0020, 0xE007E, nullptr}, // the tags, each named after an ASCII character
    {0xE0100, 0xE01EF, "VARIATION SELECTOR-", 17},
};

std::string CodePoint(char32_t c) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string digits;
    for (; c != 0 || digits.size() < 4; c >>= 4) {
        digits.insert(digits.begin(), hex[c & 0xF]);
    }
    return "U+" + digits;
}

// A character as ReadField reads it: a full-width letter or digit as the
// one it stands for, a letter in upper case.
std::string ReadCharacter(const std::string& typed) {
    if (typed.size() == 1) {
        return std::string(1,
                           static_cast<char>(std::toupper(static_cast<unsigned char>(typed[0]))));
    }
    std::string read = ReadField(typed);
    if (read.size() == 1) {
        read[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(read[0])));
    }
    return read;
}

ReadCode Problem(CodeProblem problem, int group, std::string character = {}) {
    ReadCode read;
    read.Problem = problem;
    read.Group = group;
    read.Character = character;
    const std::string where = std::to_string(group);
    switch (problem) {
    case CodeProblem::Empty:
        read.Sentence = Translate("HandIn", "Type or paste a hand-in code.");
        break;
    case CodeProblem::NotACodeCharacter:
        read.Sentence = Format(Translate("HandIn", "Group %1: %2 is not a character of a hand-in "
                                                   "code."),
                               {where, CharacterName(character)});
        break;
    case CodeProblem::GroupDamaged:
        read.Sentence = Format(Translate("HandIn", "Group %1 does not check: a character in it "
                                                   "was typed or read wrong."),
                               {where});
        break;
    case CodeProblem::Incomplete:
        read.Sentence = Translate("HandIn", "The code ends too early: a group is missing.");
        break;
    case CodeProblem::NotACode:
        read.Sentence = Translate("HandIn", "This is not a hand-in code of Numora.");
        break;
    case CodeProblem::Newer:
        read.Sentence = Translate("HandIn", "This code was made by a newer Numora: update Numora "
                                            "to read it.");
        break;
    case CodeProblem::TooLong:
        read.Sentence = Translate("HandIn", "This is longer than any hand-in code.");
        break;
    case CodeProblem::None:
        break;
    }
    return read;
}

std::optional<HandIn> WorkOfBits(const std::vector<bool>& bits) {
    BitReader in(bits);
    HandIn handIn;
    const int version = static_cast<int>(in.Get(VersionBits));
    handIn.Of.Base = static_cast<int>(in.Get(4)) + 2;
    handIn.Of.Digits = static_cast<int>(in.Get(3)) + 2;
    handIn.Count = in.Small(MostExercises);
    handIn.Seed = in.Gamma();
    const int measure = in.Small((1 << (3 * MeasureShift)) - 1);
    handIn.Variant = measure & ((1 << MeasureShift) - 1);
    handIn.StepsFrom = (measure >> MeasureShift) & ((1 << MeasureShift) - 1);
    handIn.StepsTo = measure >> (2 * MeasureShift);
    handIn.Pupil = static_cast<int>(in.Get(10));
    const int begun = in.Small(handIn.Count);
    for (int e = 0; e < begun && !in.Spoilt(); ++e) {
        HandInWork work;
        work.StepsTaken = in.Small(MostSteps);
        work.Done = in.Get(1) != 0;
        work.Finished = in.Get(1) != 0;
        work.StepsRightFirstTime = work.StepsTaken - in.Small(work.StepsTaken);
        work.Hints = in.Small(MostSteps);
        const int mistakes = in.Small(MostSteps);
        int step = 0;
        for (int m = 0; m < mistakes && !in.Spoilt(); ++m) {
            auto mistake = GetMistake(in, version, step, work.StepsTaken - step);
            if (!mistake) {
                return std::nullopt;
            }
            step = mistake->Step;
            work.Mistakes.push_back(std::move(*mistake));
        }
        handIn.Work.push_back(std::move(work));
    }
    if (in.Spoilt() || in.Left() != HashBits || !CanPractise(handIn.Of) || handIn.Count < 1 ||
        handIn.Pupil < FewestPupil || handIn.Pupil > MostPupil) {
        return std::nullopt;
    }
    return handIn;
}

} // namespace

const std::size_t MostCodeCharacters =
    MostCodeSymbols + (MostCodeSymbols + HandInGroup - 2) / (HandInGroup - 1);

std::string CharacterName(const std::string& character) {
    const TextCharacter c =
        character.empty() ? TextCharacter{0xFFFD, 0} : CharacterAt(character, 0);
    for (const NamedCharacter& named : InvisibleCharacters) {
        if (c.Value < named.First || c.Value > named.Last) {
            continue;
        }
        std::string name = CodePoint(c.Value);
        if (named.Name != nullptr) {
            name = name + ' ' + named.Name;
        }
        if (named.Name != nullptr && named.First != named.Last) {
            name += std::to_string(static_cast<int>(c.Value - named.First) + named.FirstNumber);
        }
        return name;
    }
    return character;
}

bool IsOneCharacter(const std::string& text) {
    return !text.empty() && CharacterAt(text, 0).Length == text.size() &&
           !(CharacterAt(text, 0).Value == 0xFFFD && text != "\uFFFD");
}

HandIn HandInOf(const PracticeSet& set, int pupil) {
    HandIn handIn;
    handIn.Of = set.Of();
    handIn.Count = static_cast<int>(set.Exercises().size());
    handIn.Seed = set.Seed();
    handIn.Variant = set.Measure().Variant;
    handIn.StepsFrom = set.Measure().StepsFrom;
    handIn.StepsTo = set.Measure().StepsTo;
    handIn.Pupil = pupil;
    for (const PracticeExercise& exercise : set.Exercises()) {
        handIn.Work.push_back({exercise.StepsTaken(), exercise.IsDone(), exercise.IsFinished(),
                               exercise.StepsRightFirstTime(), exercise.Hints(),
                               exercise.Mistakes()});
    }
    while (!handIn.Work.empty() && handIn.Work.back() == HandInWork{}) {
        handIn.Work.pop_back();
    }
    return handIn;
}

std::string HandInCode(const HandIn& handIn, int version) {
    const std::vector<int> symbols =
        SymbolsOf(BitsOf(handIn, version != 0 ? version : VersionFor(handIn)));
    constexpr std::size_t perGroup = HandInGroup - 1;
    const std::size_t groups = (symbols.size() + perGroup - 1) / perGroup;
    std::string code;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t first = g * perGroup;
        const std::size_t count = std::min(perGroup, symbols.size() - first);
        if (g > 0) {
            code += ' ';
        }
        for (std::size_t i = 0; i < count; ++i) {
            code += HandInAlphabet[symbols[first + i]];
        }
        code += HandInAlphabet[CheckOf(&symbols[first], count, g, g + 1 == groups)];
    }
    return code;
}

ReadCode ReadHandInCode(const std::string& text) {
    // Read character by character, as a field is: full-width letters and
    // digits as they are, letters in either case; in one pass that stops
    // past the longest code, whatever the text's length.
    // The symbols, and the first character no code has (a group that holds
    // it is the first to fail, unless one before fails its check).
    std::vector<int> characters;
    std::size_t firstStray = 0;
    std::string stray;
    for (std::size_t i = 0; i < text.size();) {
        const TextCharacter c = CharacterAt(text, i);
        const std::string typed = text.substr(i, c.Length);
        i += c.Length;
        if (IsSeparator(c.Value)) {
            continue;
        }
        if (characters.size() == MostCodeCharacters) {
            return Problem(CodeProblem::TooLong, 0);
        }
        const std::string read = ReadCharacter(typed);
        const auto symbol = read.size() == 1 ? SymbolOf(read[0]) : std::nullopt;
        if (!symbol && stray.empty()) {
            firstStray = characters.size();
            stray = typed;
        }
        characters.push_back(symbol.value_or(-1));
    }
    if (characters.empty()) {
        return Problem(CodeProblem::Empty, 0);
    }
    std::vector<int> symbols;
    symbols.reserve(characters.size());
    const std::size_t groups = (characters.size() + HandInGroup - 1) / HandInGroup;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t first = g * HandInGroup;
        const std::size_t count = std::min<std::size_t>(HandInGroup, characters.size() - first);
        const int where = static_cast<int>(g) + 1;
        if (!stray.empty() && firstStray < first + count) {
            return Problem(CodeProblem::NotACodeCharacter, where, stray);
        }
        if (count < 2) {
            return Problem(g + 1 == groups ? CodeProblem::Incomplete : CodeProblem::GroupDamaged,
                           where);
        }
        const int* group = &characters[first];
        const bool last = g + 1 == groups;
        const int check = group[count - 1];
        if (check != CheckOf(group, count - 1, g, last)) {
            // A whole group that checks as one in the middle: the code was cut short.
            const bool cut =
                last && count == HandInGroup && check == CheckOf(group, count - 1, g, false);
            return Problem(cut ? CodeProblem::Incomplete : CodeProblem::GroupDamaged, where);
        }
        symbols.insert(symbols.end(), group, group + count - 1);
    }
    const auto bits = BitsOfSymbols(symbols);
    if (!bits || bits->size() < VersionBits + HashBits) {
        return Problem(CodeProblem::NotACode, 0);
    }
    BitReader versionBits(*bits);
    const auto version = static_cast<int>(versionBits.Get(VersionBits));
    if (version > HandInVersion) {
        return Problem(CodeProblem::Newer, 0);
    }
    std::optional<HandIn> work = WorkOfBits(*bits);
    if (!work || BitsOf(*work, version) != *bits) {
        return Problem(CodeProblem::NotACode, 0);
    }
    ReadCode good;
    good.Work = std::move(work);
    return good;
}

std::string HandInCodeLines(const std::string& code, int groups) {
    std::string lines = code;
    int seen = 0;
    for (char& c : lines) {
        if (c == ' ' && ++seen % groups == 0) {
            c = '\n';
        }
    }
    return lines;
}

std::string HandInCodeSpoken(const std::string& code) {
    std::string spoken;
    for (const char c : code) {
        if (c == ' ') {
            spoken.push_back(',');
            continue;
        }
        if (!spoken.empty()) {
            spoken.push_back(' ');
        }
        spoken.push_back(c);
    }
    return spoken;
}

std::optional<int> PupilOfText(const std::string& typed) {
    const std::string text = ReadField(typed);
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int pupil = std::stoi(text);
    return pupil >= FewestPupil && pupil <= MostPupil ? std::optional<int>(pupil) : std::nullopt;
}

int VariantOfPupil(int pupil, int variants) {
    return variants <= 0 || pupil < FewestPupil ? 0 : (pupil - 1) % variants + 1;
}

std::string PupilNumberRule() {
    return Format(Translate("HandIn", "Your number is a whole number from %1 to %2: the one your "
                                      "teacher gave you."),
                  {std::to_string(FewestPupil), std::to_string(MostPupil)});
}

namespace {

std::string TrimmedLine(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\"");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\"") - first + 1);
}

PastedCode RefusedWhole(std::string sentence) {
    PastedCode refused;
    refused.Line = 1;
    refused.Read.Problem = CodeProblem::TooLong;
    refused.Read.Sentence = std::move(sentence);
    return refused;
}

} // namespace

std::string PasteRefusal(std::size_t bytes) {
    if (bytes <= MostPasteBytes) {
        return {};
    }
    return Format(Translate("HandIn", "This text is too long to add at once (at most %1 MB): "
                                      "add the codes a class at a time."),
                  {std::to_string(MostPasteBytes / 1'000'000)});
}

std::vector<PastedCode> CodesOfText(const std::string& text) {
    if (text.size() > MostPasteBytes) {
        return {RefusedWhole(PasteRefusal(text.size()))};
    }
    std::vector<std::string> lines;
    for (std::size_t from = 0; from <= text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(TrimmedLine(text.substr(from, end - from)));
        from = end + 1;
    }
    std::vector<PastedCode> codes;
    for (std::size_t i = 0; i < lines.size();) {
        if (lines[i].empty()) {
            ++i;
            continue;
        }
        if (codes.size() == static_cast<std::size_t>(MostPasteCodes)) {
            return {RefusedWhole(Format(
                Translate("HandIn", "A class view takes at most %1 codes at once: add them in "
                                    "parts."),
                {GroupedDigits(std::to_string(MostPasteCodes))}))};
        }
        const int line = static_cast<int>(i) + 1;
        PastedCode code{line, line, lines[i], ReadHandInCode(lines[i])};
        std::size_t next = i + 1;
        if (code.Read.Problem == CodeProblem::Incomplete) {
            // The lines after it that read as no code alone, and not as the
            // start of one: its own lines, if it was typed as it is shown.
            std::string joined = lines[i];
            ReadCode together = code.Read;
            for (;
                 next < lines.size() && next - i < MostLinesOfACode && !lines[next].empty() &&
                 ReadHandInCode(lines[next]).Problem == CodeProblem::GroupDamaged && !together.Work;
                 ++next) {
                joined += '\n' + lines[next];
                together = ReadHandInCode(joined);
            }
            if (next > i + 1) {
                code.LastLine = static_cast<int>(next);
                code.Text = std::move(joined);
                code.Read = std::move(together);
                if (!code.Read.Work) {
                    code.Read.Sentence = Format(
                        Translate("HandIn", "Lines %1 to %2 seem to be one code across lines; "
                                            "read together: %3"),
                        {std::to_string(code.Line), std::to_string(code.LastLine),
                         code.Read.Sentence});
                }
            }
        }
        codes.push_back(std::move(code));
        i = next;
    }
    return codes;
}
