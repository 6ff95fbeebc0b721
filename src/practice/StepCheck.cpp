/*
 * Judges one subtraction step of a digit routine as a pupil wrote it: a number's digits from
 * largest to smallest, from smallest to largest, and the difference of the two. CheckStep works
 * out the right step with StepFrom, then tests the three fields in that order and stops at the
 * first mistake, so the difference is judged only once both arrangements are right. Each test
 * first has FormProblem refuse what is not a digit of the base; only then is the text from
 * ReadField counted and compared. A mistake travels as a StepVerdict without words, and
 * StepSentence puts it into words, working out again what the verdict does not hold.
 */
#include "StepCheck.h"

#include "language/Translation.h"
#include "routine/DigitCounts.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace {

// The cast to unsigned char matters: std::toupper is undefined for negative values, which bytes
// above 0x7F are where char is signed.
std::string InUpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    return text;
}

// The sentence is said at the end, from the verdict alone (StepSentence).
StepVerdict Wrong(StepField field, StepMistake mistake, char digit = 0, int column = 0) {
    // Digit 0 and column 0 stand for none. Columns count from 1 at the right, and a digit is
    // passed as its character, so zero arrives as '0', not 0.
    StepVerdict verdict;
    verdict.Mistake = mistake;
    verdict.Field = field;
    verdict.Digit = digit;
    verdict.Column = column;
    return verdict;
}

// One character of a field: its bytes as typed, and the digit or letter it
// reads as (0 when it is neither).
struct TypedCharacter {
    std::string Typed;
    char Read = 0;
};

// Length of a UTF-8 character, told from its first byte. A stray continuation byte (0x80 to 0xBF)
// counts as 1, so the result is never 0 and the loop in CharactersOf moves on whatever the input.
std::size_t CharacterLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Takes a whole character, not a byte: in UTF-8 the no-break space has two bytes and the
// ideographic space three.
bool IsSpace(const std::string& c) {
    return c == " " || c == "\t" || c == "\u00A0" || c == "\u3000";
}

// Used only to choose a sentence: by then FormProblem has already refused the character, whichever
// dash it is.
bool IsMinus(const std::string& c) {
    return c == "-" || c == "\u2212" || c == "\u2013" || c == "\u2012" || c == "\u2010" ||
           c == "\u2011" || c == "\uFF0D";
}

// A field's characters, the spaces at either end left out.
std::vector<TypedCharacter> CharactersOf(const std::string& typed) {
    std::vector<TypedCharacter> characters;
    for (std::size_t i = 0; i < typed.size();) {
        // The lead byte may promise more bytes than are left when the text is cut short, so the
        // length is capped at the end of the text.
        const std::size_t length =
            std::min(CharacterLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        TypedCharacter c{typed.substr(i, length)};
        i += length;
        const auto last = static_cast<unsigned char>(c.Typed.back());
        // Every letter is read here, even one the base does not have; DigitValue refuses it later
        // in FormProblem, which knows the base.
        if (length == 1 && std::isalnum(static_cast<unsigned char>(c.Typed[0]))) {
            c.Read = static_cast<char>(std::toupper(static_cast<unsigned char>(c.Typed[0])));
        } else if (length == 3 && c.Typed.starts_with("\xEF\xBC") && last >= 0x90 && last <= 0x99) {
            // The last byte carries the digit: U+FF17 is EF BC 97, and 0x97 - 0x90 = 7 gives '7'.
            c.Read = static_cast<char>('0' + (last - 0x90)); // U+FF10 to U+FF19
        } else if (length == 3 && c.Typed.starts_with("\xEF\xBC") && last >= 0xA1 && last <= 0xBA) {
            c.Read = static_cast<char>('A' + (last - 0xA1)); // U+FF21 to U+FF3A
        } else if (length == 3 && c.Typed.starts_with("\xEF\xBD") && last >= 0x81 && last <= 0x9A) {
            // Small full-width letters are read as capitals, as small ASCII letters are above.
            c.Read = static_cast<char>('A' + (last - 0x81)); // U+FF41 to U+FF5A
        }
        characters.push_back(std::move(c));
    }
    // Only the ends are trimmed. A space between digits, as in "76 41", stays with Read 0 and is
    // refused as not a digit. A field of nothing but spaces ends up empty here.
    while (!characters.empty() && IsSpace(characters.back().Typed)) {
        characters.pop_back();
    }
    const auto first = std::find_if(characters.begin(), characters.end(),
                                    [](const TypedCharacter& c) { return !IsSpace(c.Typed); });
    characters.erase(characters.begin(), first);
    return characters;
}

std::string Digits(int digits) {
    return std::to_string(digits);
}

// What is wrong with the characters or the width of a field; nothing when
// it has the routine's digits, each a digit of the base.
std::optional<StepVerdict> FormProblem(const Routine& routine, StepField field,
                                       const std::string& typed) {
    // Must pass before a field is counted or subtracted: DifferenceProblem dereferences DigitValue
    // of each written digit without a test. The length is judged afterwards, by WidthProblem.
    const std::vector<TypedCharacter> characters = CharactersOf(typed);
    if (characters.empty()) {
        return Wrong(field, StepMistake::Empty);
    }
    for (const TypedCharacter& c : characters) {
        // Asks whether there is a value, not what it is, so the digit 0 passes.
        if (c.Read != 0 && DigitValue(c.Read, routine.Base)) {
            continue;
        }
        // Digit has room for one byte only, so a longer character leaves it 0. The sentence is
        // made from Character, which keeps all the bytes.
        StepVerdict verdict =
            Wrong(field, StepMistake::NotADigit, c.Typed.size() == 1 ? c.Typed[0] : '\0');
        verdict.Character = c.Typed;
        return verdict;
    }
    return std::nullopt;
}

StepVerdict TooManyDigits(StepField field) {
    return Wrong(field, StepMistake::LeadingZeroAdded);
}

// A zero left out or one too many: the field is the right one once zeros
// are added or taken away.
std::optional<StepVerdict> WidthProblem(const Routine& routine, StepField field,
                                        const Counts& written, const Counts& right,
                                        std::size_t length) {
    const auto digits = static_cast<std::size_t>(routine.Digits);
    if (length == digits) {
        return std::nullopt;
    }
    // Index 0 counts the zeros. With that count made equal, any difference left is in another
    // digit. "999" for the digits of 9990 differs in zeros alone, so a zero was dropped; "998" has
    // other faults and is left to the caller.
    Counts zerosAside = written;
    zerosAside[0] = right[0];
    if (zerosAside != right) {
        return std::nullopt; // other digits are wrong too: said as such
    }
    return length < digits ? Wrong(field, StepMistake::LeadingZeroDropped) : TooManyDigits(field);
}

// One of the two arrangements of `number`'s digits.
std::optional<StepVerdict> ArrangementProblem(const Routine& routine, const std::string& number,
                                              StepField field, const std::string& typed,
                                              const std::string& right) {
    if (auto problem = FormProblem(routine, field, typed)) {
        return problem;
    }
    // After FormProblem each character reads as a single byte, so text.size() is the number of
    // digits even when full-width ones of three bytes were typed.
    const std::string text = ReadField(typed);
    const Counts written = CountsOf(text, routine.Base);
    const Counts digits = CountsOf(number, routine.Base);
    if (auto problem = WidthProblem(routine, field, written, digits, text.size())) {
        return problem;
    }
    // A digit left out first: written twice instead, the other is what
    // the pupil lost.
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const std::string digit(1, DigitChar(static_cast<int>(d)));
        // For 6174 written as 7741, the 6 is missing and the 7 is one too many; the 6 is reported.
        // With several missing, the smallest is named.
        if (written[d] < digits[d]) {
            return Wrong(field, StepMistake::DigitMissing, digit[0]);
        }
    }
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const std::string digit(1, DigitChar(static_cast<int>(d)));
        // Nothing is missing by now, so an extra digit means the field is also too long, as 76441
        // is for 6174.
        if (written[d] > digits[d]) {
            return Wrong(field, StepMistake::DigitExtra, digit[0]);
        }
    }
    // The counts agree at this point, so only the order can still differ.
    if (text != right) {
        return Wrong(field, StepMistake::NotInOrder);
    }
    return std::nullopt;
}

// The difference of the right arrangements, column by column from the
// right as it is written, borrows and all.
std::optional<StepVerdict> DifferenceProblem(const Routine& routine, const RightStep& right,
                                             const std::string& typed) {
    const StepField field = StepField::Difference;
    if (auto problem = FormProblem(routine, field, typed)) {
        return problem;
    }
    const std::string text = ReadField(typed);
    const auto digits = static_cast<std::size_t>(routine.Digits);
    std::string written = text;
    if (written.size() != digits) {
        const Counts counts = CountsOf(text, routine.Base);
        // Equal counts aside from zeros do not yet prove the value right, as a zero may be lost
        // from the middle. For 2211 - 1122 = 1089, "189" passes WidthProblem's count but not the
        // comparison below, which skips leading zeros only.
        if (auto problem = WidthProblem(routine, field, counts,
                                        CountsOf(right.Difference, routine.Base), text.size())) {
            // Only zeros apart, and in the right places: the width alone is wrong.
            const std::size_t first = text.find_first_not_of('0');
            const std::size_t rightFirst = right.Difference.find_first_not_of('0');
            // Both are npos when both are nothing but zeros: "0" for a difference of 0000 is a
            // matter of width alone.
            if ((first == std::string::npos && rightFirst == std::string::npos) ||
                (first != std::string::npos && rightFirst != std::string::npos &&
                 text.substr(first) == right.Difference.substr(rightFirst))) {
                return problem;
            }
        }
        if (written.size() > digits) {
            return TooManyDigits(field);
        }
        // Filled up on the left so that the columns line up from the right. "189" becomes 0189,
        // and against 1089 the third column is the first wrong one.
        written.insert(0, digits - written.size(), '0');
    }
    // The borrow follows the right subtraction, not the pupil's digits, so each column is judged
    // as if those to its right were done correctly. Only the first wrong column is reported.
    int borrow = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const std::size_t at = digits - 1 - i;
        const int top = *DigitValue(right.LargestFirst[at], routine.Base);
        const int bottom = *DigitValue(right.SmallestFirst[at], routine.Base);
        const int pupil = *DigitValue(written[at], routine.Base);
        // In 7641 - 1467 the units give 1 - 7 = -6, so 4 with a borrow; the tens give 4 - 6 - 1 =
        // -3, so 7 with a borrow; the hundreds give 6 - 4 - 1 = 1. raw is never below -Base, so
        // adding Base once is enough.
        const int raw = top - bottom - borrow;
        const int digit = (raw + routine.Base) % routine.Base;
        if (pupil != digit) {
            const int column = static_cast<int>(i) + 1;
            // Off by one, round the base too (0 where 9 belongs): told as
            // the borrow it is, not as "1 too large".
            if (borrow == 1 && pupil == (digit + 1) % routine.Base) {
                // In the tens of 7641 - 1467 this is an 8 where 7 belongs. It is tested before
                // SmallerFromLarger because in an odd base one digit can fit both.
                return Wrong(field, StepMistake::BorrowMissed, 0, column);
            }
            // The same tens column written as 6 had its borrow taken off twice; the units, which
            // lend nothing, written as 3 instead of 4 had one taken off without cause.
            if (pupil == (digit + routine.Base - 1) % routine.Base) {
                // (Never round the base: a column that lends nothing to
                // the left of the middle is never 0.)
                return Wrong(field,
                             borrow == 1 ? StepMistake::BorrowTwice : StepMistake::BorrowNotLent, 0,
                             column);
            }
            // The commonest slip: no borrow, the smaller digit taken from
            // the larger as if the column were the other way up.
            if (raw < 0 && top >= borrow && pupil == bottom - (top - borrow)) {
                // The units of 7641 - 1467 written as 7 - 1 = 6, or the tens as 6 - 3 = 3. The
                // condition top >= borrow keeps out a top of 0 that has lent 1, for which the
                // sentence would have to name a digit of -1.
                return Wrong(field, StepMistake::SmallerFromLarger, 0, column);
            }
            return Wrong(field, StepMistake::ColumnWrong, 0, column);
        }
        borrow = raw < 0 ? 1 : 0;
    }
    return std::nullopt;
}

// Whether the column to the right of `column` (from the right: 1 = units)
// borrowed 1 from it in the right subtraction.
bool BorrowedFrom(const Routine& routine, const RightStep& right, int column) {
    const std::size_t digits = right.LargestFirst.size();
    int borrow = 0;
    // Runs over the columns to the right of this one only, so for column 1 it does not run and the
    // answer is false. The rule for the borrow must stay the same as in DifferenceProblem, or the
    // sentence would not match the verdict.
    for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(column); ++i) {
        const std::size_t at = digits - 1 - i;
        borrow = *DigitValue(right.LargestFirst[at], routine.Base) -
                             *DigitValue(right.SmallestFirst[at], routine.Base) - borrow <
                         0
                     ? 1
                     : 0;
    }
    return borrow == 1;
}

} // namespace

std::string ReadField(const std::string& typed) {
    // A character that is neither digit nor letter is kept as typed, so the result has one byte
    // per character only once FormProblem has passed the field.
    std::string text;
    for (const TypedCharacter& c : CharactersOf(typed)) {
        text += c.Read != 0 ? std::string(1, c.Read) : c.Typed;
    }
    return text;
}

RightStep StepFrom(const Routine& routine, const std::string& number) {
    // Only the counts of the digits are used, so every arrangement of the same digits gives the
    // same step.
    const Counts counts = CountsOf(InUpperCase(number), routine.Base);
    Counts next;
    std::vector<DigitRun> runs;
    StepCounts(counts, routine.Digits, next, &runs);
    return {Descending(counts), Ascending(counts), TextOf(runs, routine.Digits)};
}

StepVerdict CheckStep(const Routine& routine, const std::string& number,
                      const std::string& largestFirst, const std::string& smallestFirst,
                      const std::string& difference) {
    const std::string from = InUpperCase(number);
    const RightStep right = StepFrom(routine, from);
    // The difference is compared with that of the right arrangements, which are the pupil's own by
    // the time it is reached.
    std::optional<StepVerdict> problem = ArrangementProblem(routine, from, StepField::LargestFirst,
                                                            largestFirst, right.LargestFirst);
    if (!problem) {
        problem = ArrangementProblem(routine, from, StepField::SmallestFirst, smallestFirst,
                                     right.SmallestFirst);
    }
    if (!problem) {
        problem = DifferenceProblem(routine, right, difference);
    }
    if (!problem) {
        return {};
    }
    // Said last, once the field, digit and column are settled; a right step returns before this
    // and gets no sentence.
    problem->Sentence = StepSentence(routine, from, *problem);
    return *problem;
}

std::string StepSentence(const Routine& routine, const std::string& number,
                         const StepVerdict& verdict) {
    // CheckStep passes the number in upper case already, and doing it again changes nothing.
    const std::string from = InUpperCase(number);
    const std::string digit(1, verdict.Digit);
    const std::string where = std::to_string(verdict.Column);
    const std::string& typed = verdict.Character;
    switch (verdict.Mistake) {
    case StepMistake::None:
        break;
    case StepMistake::Empty:
        return verdict.Field == StepField::Difference
                   ? Translate("StepCheck", "Write the difference here.")
                   : Format(Translate("StepCheck", "Write the digits of %1 here."), {from});
    case StepMistake::NotADigit:
        // Named plainly where a child could not see it; "of base 10" is
        // said only where another base is practised.
        return IsSpace(typed)   ? Translate("StepCheck", "A space is not a digit.")
               : IsMinus(typed) ? Translate("StepCheck", "The minus sign is not a digit.")
               : routine.Base == 10
                   ? Format(Translate("StepCheck", "%1 is not a digit."), {typed})
                   : Format(Translate("StepCheck", "%1 is not a digit of base %2."),
                            {typed, std::to_string(routine.Base)});
    case StepMistake::LeadingZeroDropped:
        return Format(Translate("StepCheck", "Keep every zero: the numbers here have %1 "
                                             "digits, leading zeros included."),
                      {Digits(routine.Digits)});
    case StepMistake::LeadingZeroAdded:
        return Format(Translate("StepCheck", "Too many digits: the numbers here have %1 digits, "
                                             "leading zeros included."),
                      {Digits(routine.Digits)});
    case StepMistake::DigitMissing:
        return Format(Translate("StepCheck", "The digit %1 of %2 is missing."), {digit, from});
    case StepMistake::DigitExtra:
        // For 6174, 76541 has a digit the number lacks, while 76441 repeats one it has. The two
        // sentences name number and digit in opposite order, so their arguments are swapped too.
        return from.find(verdict.Digit) == std::string::npos
                   ? Format(Translate("StepCheck", "%1 has no digit %2."), {from, digit})
                   : Format(Translate("StepCheck",
                                      "The digit %1 is written more often than %2 has it."),
                            {digit, from});
    case StepMistake::NotInOrder:
        return Format(verdict.Field == StepField::LargestFirst
                          ? Translate("StepCheck", "These are the digits of %1, but not "
                                                   "from the largest to the smallest.")
                          : Translate("StepCheck", "These are the digits of %1, but not "
                                                   "from the smallest to the largest."),
                      {from});
    case StepMistake::BorrowMissed: {
        // 0 written where the base's highest digit belongs: no "1 too large".
        const std::string right = StepFrom(routine, from).Difference;
        // Column 1 is the last character, hence size less column. If the right digit is the
        // highest of the base, the pupil's one more has gone round to 0: in base 10, 0 for 9 looks
        // 9 too small, not 1 too large.
        const bool wrapped = right.at(right.size() - static_cast<std::size_t>(verdict.Column)) ==
                             DigitChar(routine.Base - 1);
        return Format(
            wrapped ? Translate("StepCheck", "Column %1 from the right: the 1 borrowed by the "
                                             "column to its right was not taken off.")
                    : Translate("StepCheck", "Column %1 from the right is 1 too large: the 1 "
                                             "borrowed by the column to its right was not "
                                             "taken off."),
            {where});
    }
    case StepMistake::BorrowTwice:
        return Format(Translate("StepCheck", "Column %1 from the right: the 1 borrowed by "
                                             "the column to its right was taken off twice."),
                      {where});
    case StepMistake::BorrowNotLent:
        return Format(Translate("StepCheck", "Column %1 from the right is 1 too small: a 1 was "
                                             "taken off that was not borrowed."),
                      {where});
    case StepMistake::SmallerFromLarger: {
        // The column's digits as the pupil had them: its top less the 1 it
        // lent to its right, when it lent one.
        const RightStep right = StepFrom(routine, from);
        const std::size_t at = right.LargestFirst.size() - static_cast<std::size_t>(verdict.Column);
        const int top = *DigitValue(right.LargestFirst[at], routine.Base);
        // The verdict holds only the column, so whether it had lent is worked out again.
        const int lent = BorrowedFrom(routine, right, verdict.Column) ? 1 : 0;
        const std::string bottom(1, right.SmallestFirst[at]);
        // For the tens of 7641 - 1467 this is 4 - 1 = 3, told as smaller than 6. It cannot go
        // below 0, as DifferenceProblem gives this verdict only when the top covers the borrow.
        const std::string taken(1, DigitChar(top - lent));
        return lent == 0
                   ? Format(Translate("StepCheck", "In column %1 from the right, %2 is smaller "
                                                   "than %3: borrow 1 from the next column "
                                                   "instead of taking %2 from %3."),
                            {where, taken, bottom})
                   : Format(Translate("StepCheck", "In column %1 from the right, %2 less the 1 "
                                                   "lent is %3, smaller than %4: borrow 1 from "
                                                   "the next column instead of taking %3 from "
                                                   "%4."),
                            {where, std::string(1, right.LargestFirst[at]), taken, bottom});
    }
    case StepMistake::ColumnWrong:
        return Format(Translate("StepCheck", "Column %1 from the right is wrong."), {where});
    }
    return {};
}
