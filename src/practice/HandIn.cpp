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
    std::uint64_t Gamma(int mostBits = 62) {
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

std::optional<std::vector<bool>> BitsOfSymbols(const std::vector<int>& symbols) {
    std::vector<std::uint32_t> limbs; // least significant first
    for (const int symbol : symbols) {
        auto carry = static_cast<std::uint64_t>(symbol);
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t value = std::uint64_t{limb} * Radix + carry;
            limb = static_cast<std::uint32_t>(value);
            carry = value >> 32;
        }
        if (carry != 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    }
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
                               {where, character});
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
    // No exercise of any routine Practice takes has more steps than this.
    constexpr int MostSteps = 4096;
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
    // Read as a field is: full-width letters and digits as they are; and
    // letters in either case.
    std::string read = ReadField(text);
    for (char& c : read) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < read.size();) {
        const auto lead = static_cast<unsigned char>(read[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        std::string c = read.substr(i, length);
        i += length;
        if (c != " " && c != "-" && c != "\t" && c != "\n" && c != "\r" && c != "\u00a0") {
            characters.push_back(std::move(c));
        }
    }
    if (characters.empty()) {
        return Problem(CodeProblem::Empty, 0);
    }
    std::vector<int> symbols;
    const std::size_t groups = (characters.size() + HandInGroup - 1) / HandInGroup;
    for (std::size_t g = 0; g < groups; ++g) {
        const std::size_t first = g * HandInGroup;
        const std::size_t count = std::min<std::size_t>(HandInGroup, characters.size() - first);
        const int where = static_cast<int>(g) + 1;
        std::vector<int> group;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& c = characters[first + i];
            const auto symbol = c.size() == 1 ? SymbolOf(c[0]) : std::nullopt;
            if (!symbol) {
                return Problem(CodeProblem::NotACodeCharacter, where, c);
            }
            group.push_back(*symbol);
        }
        if (count < 2) {
            return Problem(g + 1 == groups ? CodeProblem::Incomplete : CodeProblem::GroupDamaged,
                           where);
        }
        const bool last = g + 1 == groups;
        const int check = group.back();
        group.pop_back();
        if (check != CheckOf(group.data(), group.size(), g, last)) {
            // A whole group that checks as one in the middle: the code was cut short.
            const bool cut = last && group.size() == HandInGroup - 1 &&
                             check == CheckOf(group.data(), group.size(), g, false);
            return Problem(cut ? CodeProblem::Incomplete : CodeProblem::GroupDamaged, where);
        }
        symbols.insert(symbols.end(), group.begin(), group.end());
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

std::string PupilNumberRule() {
    return Format(Translate("HandIn", "Your number is a whole number from %1 to %2: the one your "
                                      "teacher gave you."),
                  {std::to_string(FewestPupil), std::to_string(MostPupil)});
}
