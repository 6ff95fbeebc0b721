#include "HandIn.h"

#include "CodeSymbols.h"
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

// A group's check: its characters weighted 1, 2, 3, 4 and its place,
// modulo 31. As 31 is prime, any one character changed, and any two
// neighbours swapped, change the sum; so does a group moved elsewhere. The
// last group is told apart, so that a code cut short is found.
int CheckOf(const int* symbols, std::size_t count, std::size_t group, bool last) {
    std::size_t sum = 7 * (group + 1) + (last ? 3 : 0);
    for (std::size_t i = 0; i < count; ++i) {
        sum += (i + 1) * static_cast<std::size_t>(symbols[i]);
    }
    return static_cast<int>(sum % CodeRadix);
}

std::optional<int> SymbolOf(char c) {
    const char* at = c == 0 ? nullptr : std::strchr(HandInAlphabet, c);
    return at == nullptr ? std::nullopt : std::optional<int>(static_cast<int>(at - HandInAlphabet));
}

// Unicode's space separators (general category Zs), the hyphen, and line
// breaks: what people and input methods put between groups.
bool IsSeparator(char32_t c) {
    return c == ' ' || c == '-' || c == '\t' || c == '\n' || c == '\r' || c == 0x00A0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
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
