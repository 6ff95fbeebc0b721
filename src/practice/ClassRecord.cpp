/*
 * Gathers the hand-in codes of one class and turns them into a report, and that report into tables
 * and a CSV file. Pasted or photographed codes are read, held against their sheet and compared
 * with the entries kept so far, which decides whether a code is refused, added, or put in place of
 * older work. The first code accepted fixes the set that later ones must share. A report is worked
 * out from the kept entries by making each variant's exercises again from the seed, so examples
 * can show the right answer. The tables rely on the order and grouping the report already has.
 */
#include "ClassRecord.h"

#include "language/Translation.h"
#include "routine/Path.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

std::string ExercisesText(int count) {
    return PutCount(TranslateCount("ClassRecord", "%n exercise", "%n exercises", count),
                    std::to_string(count));
}

// What the code tells of a step field as the pupil wrote it: exact where
// the mistake fixes it, empty where it does not.
std::string WrittenOf(const Routine& routine, const RecordedMistake& mistake,
                      const std::string& right) {
    switch (mistake.StepKind) {
    case StepMistake::NotADigit:
        return mistake.Character;
    case StepMistake::LeadingZeroDropped: {
        // Only the difference's width is told apart from its digits.
        if (mistake.Field != StepField::Difference) {
            return {};
        }
        // The right text keeps its leading zeros, so cutting them off gives what the pupil wrote:
        // 0999 becomes 999. A text of zeros alone has no other digit to start from and becomes a
        // single 0, not an empty string, which would read as not known.
        const std::size_t first = right.find_first_not_of('0');
        return first == std::string::npos ? "0" : right.substr(first);
    }
    case StepMistake::BorrowMissed:
    case StepMistake::BorrowTwice:
    case StepMistake::BorrowNotLent: {
        // The columns to the right of the wrong one were right; those to
        // its left were not checked.
        const std::size_t at = right.size() - static_cast<std::size_t>(mistake.Column);
        // Column counts from 1 at the right, so it is taken from the length to get an index. With
        // 4176 and column 2 the index is 2 and the digit 7: a missed borrow leaves it one too
        // high, giving …86, and the other two kinds one too low, giving …66. The modulo wraps the
        // digit within the base, so in base 10 a 9 one too high is 0. A column outside the text
        // makes at() throw, which ReportOf catches.
        const int digit = *DigitValue(right.at(at), routine.Base);
        const int written = mistake.StepKind == StepMistake::BorrowMissed
                                ? (digit + 1) % routine.Base
                                : (digit + routine.Base - 1) % routine.Base;
        std::string text = at > 0 ? "…" : "";
        text += DigitChar(written);
        // Starts just past the wrong digit. For column 1 that is the end of the text, where append
        // adds nothing and does not throw.
        text.append(right, at + 1);
        return text;
    }
    default:
        return {};
    }
}

std::string FieldOf(const RightStep& step, StepField field) {
    switch (field) {
    case StepField::LargestFirst:
        return step.LargestFirst;
    case StepField::SmallestFirst:
        return step.SmallestFirst;
    case StepField::Difference:
        break;
    }
    return step.Difference;
}

// Fills in what the mistake allows and leaves the other texts empty. Mistakes about the whole
// exercise return from the first switch, since they have no step field to compare; only a step
// mistake reaches the end, where the right step is worked out again from the number it started
// from. NumberAt and the string lookups may be handed values from a pupil's code, so callers must
// be ready for an exception.
MistakeExample ExampleOf(const PracticeExercise& exercise, int pupil, int variant, int number,
                         const RecordedMistake& mistake) {
    MistakeExample example;
    example.Pupil = pupil;
    example.Variant = variant;
    example.Exercise = number;
    example.Start = exercise.Start();
    example.Sentence = exercise.SentenceOf(mistake);
    const Routine& routine = exercise.Of();
    switch (mistake.ExerciseKind) {
    case ExerciseMistake::StepsWrong:
    case ExerciseMistake::StepsNotANumber:
        example.Written = mistake.Character;
        example.Right = std::to_string(exercise.StepsNeeded());
        return example;
    case ExerciseMistake::WentOn:
        // The step that ended the routine.
        if (mistake.Step > 0) {
            // Step counts from 0, so with Step at 3 the routine ended with the step taken from
            // NumberAt(2). With Step at 0 there is no step before it; Step stays empty and
            // KindTable shows the starting value instead.
            const RightStep last = StepFrom(routine, exercise.NumberAt(mistake.Step - 1));
            example.Step = StepText({last.LargestFirst, last.SmallestFirst, last.Difference});
        }
        return example;
    case ExerciseMistake::StoppedEarly: {
        // The step that was due when Done was pressed: the steps taken
        // count it from 0.
        const RightStep due = StepFrom(routine, exercise.NumberAt(mistake.Step));
        example.Step = StepText({due.LargestFirst, due.SmallestFirst, due.Difference});
        return example;
    }
    case ExerciseMistake::None:
        break;
    }
    const RightStep right = StepFrom(routine, exercise.NumberAt(mistake.Step));
    example.Step = StepText({right.LargestFirst, right.SmallestFirst, right.Difference});
    example.Right = FieldOf(right, mistake.Field);
    example.Written = WrittenOf(routine, mistake, example.Right);
    return example;
}

std::vector<std::string> Row(std::initializer_list<std::string> cells) {
    return cells;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles each quote
// inside: 5 "a" becomes "5 ""a""". Any other text goes out unchanged.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

} // namespace

// The last value is the variant, set to 0 here on purpose: pupils with different variants of one
// sheet must compare as having the same set. Code that cares about the variant has to compare it
// separately, as GoesOnFrom does.
ClassSet SetOf(const HandIn& handIn) {
    return {handIn.Of, handIn.Count, handIn.Seed, {handIn.StepsFrom, handIn.StepsTo, 0}};
}

std::string SetName(const ClassSet& set) {
    const std::string exercises = ExercisesText(set.Count);
    const std::string seed = std::to_string(set.Seed);
    std::string name =
        set.Of.Base == 10
            ? Format(Translate("ClassRecord", "%1 with %2 digits, seed %3"),
                     {exercises, std::to_string(set.Of.Digits), seed})
            : Format(Translate("ClassRecord", "%1 in base %2 with %3 digits, seed %4"),
                     {exercises, std::to_string(set.Of.Base), std::to_string(set.Of.Digits), seed});
    // A StepsFrom of 0 means the sheet was made with no range of steps, so none is named.
    if (set.Measure.StepsFrom > 0) {
        name = Format(
            Translate("ClassRecord", "%1, %2 to %3 steps"),
            {name, std::to_string(set.Measure.StepsFrom), std::to_string(set.Measure.StepsTo)});
    }
    return name;
}

// True only for work that could not be joined: AddOne refuses a code that a kept one goes on from
// and erases those the new one goes on from, so two entries of one pupil are two separate lines of
// work.
bool ClassRecord::PupilTwice(int pupil) const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [pupil](const ClassEntry& e) { return e.Work.Pupil == pupil; }) > 1;
}

std::vector<CodeLine> CodeLinesOf(const std::string& text) {
    std::vector<CodeLine> lines;
    for (PastedCode& code : CodesOfText(text)) {
        // The list belongs to this loop alone, so its strings can be moved out. What was read
        // while splitting the text travels along, and AddOne then need not read the code a second
        // time.
        lines.push_back({code.Line, {}, std::move(code.Text), std::move(code.Read), code.LastLine});
    }
    return lines;
}

// Tells whether the later work could have grown out of the earlier: same set, variant and pupil,
// and no exercise that shrank or changed its past. Work also goes on from an identical copy of
// itself, so a caller that wants to tell duplicates apart must test for equality first.
bool GoesOnFrom(const HandIn& later, const HandIn& earlier) {
    if (SetOf(later) != SetOf(earlier) || later.Variant != earlier.Variant ||
        later.Pupil != earlier.Pupil || later.Work.size() < earlier.Work.size()) {
        return false;
    }
    for (std::size_t e = 0; e < earlier.Work.size(); ++e) {
        const HandInWork& was = earlier.Work[e];
        const HandInWork& is = later.Work[e];
        // A finished exercise stays as it was; one under way only grows.
        const bool grown =
            was.Finished
                ? is == was
                : is.StepsTaken >= was.StepsTaken &&
                      is.StepsRightFirstTime >= was.StepsRightFirstTime && is.Hints >= was.Hints &&
                      (is.Done || !was.Done) && is.Mistakes.size() >= was.Mistakes.size() &&
                      std::equal(was.Mistakes.begin(), was.Mistakes.end(), is.Mistakes.begin());
        if (!grown) {
            return false;
        }
    }
    return true;
}

std::vector<ClassLine> ClassRecord::Add(const std::string& text) {
    return Add(CodeLinesOf(text));
}

std::vector<ClassLine> ClassRecord::Add(const std::vector<CodeLine>& codes) {
    std::vector<ClassLine> lines;
    for (const CodeLine& code : codes) {
        ClassLine line = AddOne(code);
        // Pupil is set only once a code has been read and passed its sheet check, and the
        // sentences from then on name the pupil. An earlier refusal has no pupil to name, so the
        // picture or line number is put in front to show which code is meant, unless the code
        // spans several lines.
        if (line.Pupil > 0 || code.LastLine > code.Line) {
            line.Said = line.Sentence;
        } else if (!code.Picture.empty()) {
            line.Said = Format(Translate("ClassRecord", "%1: %2"), {code.Picture, line.Sentence});
        } else {
            line.Said = Format(Translate("ClassRecord", "Line %1: %2"),
                               {std::to_string(code.Line), line.Sentence});
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Each refusal returns before m_entries and m_set are touched, so a refused code leaves the
// class's work as it was. The order of the tests matters: the set is compared before the pupil's
// other codes, and an exact duplicate is looked for before older work, because GoesOnFrom holds
// for equal work too and would call a repeated code old.
ClassLine ClassRecord::AddOne(const CodeLine& code) {
    ClassLine line;
    line.Line = code.Line;
    line.Text = code.Text;
    const ReadCode read = code.Read ? *code.Read : ReadHandInCode(code.Text);
    if (!read.Work) {
        line.Sentence = read.Sentence;
        return line;
    }
    // A code that reads is still held against its sheet before it counts.
    if (std::optional<std::string> impossible = m_check.Problem(*read.Work)) {
        line.Sentence = std::move(*impossible);
        return line;
    }
    const HandIn& work = *read.Work;
    line.Pupil = work.Pupil;
    const std::string pupil = std::to_string(work.Pupil);
    const auto has = [this](auto&& test) {
        return std::any_of(m_entries.begin(), m_entries.end(), test);
    };
    if (m_set && SetOf(work) != *m_set) {
        line.Sentence = Format(Translate("ClassRecord", "Pupil %1: this code is of another sheet "
                                                        "(%2); the class works on %3."),
                               {pupil, SetName(SetOf(work)), SetName(*m_set)});
        return line;
    }
    if (has([&work](const ClassEntry& e) { return e.Work == work; })) {
        line.Sentence = Format(
            Translate("ClassRecord", "Pupil %1: this code has been added already."), {pupil});
        return line;
    }
    if (has([&work](const ClassEntry& e) { return GoesOnFrom(e.Work, work); })) {
        line.Sentence = Format(Translate("ClassRecord", "Pupil %1: this code is older work than "
                                                        "the pupil's code in the class, which "
                                                        "goes on from it."),
                               {pupil});
        return line;
    }
    // The pupil's record is cumulative: work this code goes on from is in it.
    const std::size_t before = m_entries.size();
    // More than one entry can go at once, when the new work goes on from several kept ones.
    std::erase_if(m_entries, [&work](const ClassEntry& e) { return GoesOnFrom(work, e.Work); });
    const bool replaced = m_entries.size() < before;
    // Must come after the erase and before the push: earlier, work just replaced would count as
    // other work; later, the new entry would find itself. If pupil 7's 3 steps grow to 5, the old
    // entry is gone and this is false; if the two do not follow from each other, both stay and it
    // is true.
    const bool other = has([&work](const ClassEntry& e) { return e.Work.Pupil == work.Pupil; });
    m_set = SetOf(work);
    // The code is written anew from the work, not copied from the text given. Adding at the end is
    // what makes this entry the pupil's latest, since ReportOf takes the order of entries as the
    // order of handing in.
    m_entries.push_back({HandInCode(work), work});
    line.Added = true;
    line.Flagged = other;
    const std::string finished = std::to_string(std::count_if(
        work.Work.begin(), work.Work.end(), [](const HandInWork& w) { return w.Finished; }));
    if (other) {
        line.Sentence = Format(Translate("ClassRecord", "Pupil %1 has handed in other work "
                                                        "before: both codes are kept and "
                                                        "marked, and this later one counts."),
                               {pupil});
    } else if (replaced) {
        line.Sentence = Format(
            Translate("ClassRecord", "Pupil %1: replaced by a later hand-in, %2 of %3 finished."),
            {pupil, finished, ExercisesText(work.Count)});
    } else {
        line.Sentence = Format(Translate("ClassRecord", "Pupil %1 added: %2 of %3 finished."),
                               {pupil, finished, ExercisesText(work.Count)});
    }
    return line;
}

// Numbers both enums in one range, so that a kind can index the arrays of counts: step mistakes
// from 0, exercise mistakes from 11. A step kind below NotADigit would give a negative number,
// which the checked at() in TallyOf turns into an exception.
int MistakeKindOf(const RecordedMistake& mistake) {
    if (mistake.ExerciseKind != ExerciseMistake::None) {
        return 10 + static_cast<int>(mistake.ExerciseKind);
    }
    return static_cast<int>(mistake.StepKind) - static_cast<int>(StepMistake::NotADigit);
}
// These hold the numbering together with the plain 2, 10 and 11 used in MistakeKindName.
// ColumnWrong lands on 10, just below the first exercise mistake, and StepsNotANumber on the last
// index. A value added to either enum stops the build here until the numbers are brought into
// line.
static_assert(static_cast<int>(StepMistake::ColumnWrong) - 2 == 10);
static_assert(10 + static_cast<int>(ExerciseMistake::StepsNotANumber) == MistakeKinds - 1);

std::string MistakeKindName(int kind) {
    RecordedMistake mistake;
    // The way back from MistakeKindOf: 12 gives the exercise mistake with value 2, and 10 gives
    // the step mistake with value 12, ColumnWrong.
    if (kind >= 11) {
        mistake.ExerciseKind = static_cast<ExerciseMistake>(kind - 10);
    } else {
        mistake.StepKind = static_cast<StepMistake>(kind + 2);
    }
    return MistakeKindText(mistake);
}

namespace {

// One entry's row, and what it adds to the class's counts (its pupil's
// latest code only: `next` is the entry after it, by pupil).
PupilReport TallyOf(const ClassEntry& entry, const ClassEntry* next, const ClassRecord& record,
                    const std::vector<PracticeExercise>& exercises,
                    std::array<KindReport, MistakeKinds>& kinds,
                    std::array<bool, MistakeKinds>& exampleKnown,
                    std::vector<ExerciseReport>& mostMissed) {
    const HandIn& work = entry.Work;
    PupilReport pupil;
    pupil.Pupil = work.Pupil;
    pupil.Variant = work.Variant;
    pupil.Code = entry.Code;
    pupil.Twice = record.PupilTwice(work.Pupil);
    // Only a pupil's latest code counts in the class's tables.
    pupil.Counted = next == nullptr || next->Work.Pupil != work.Pupil;
    // Marks the kinds this pupil made, so that three mistakes of one kind add 3 to Times but only
    // 1 to Pupils.
    std::array<bool, MistakeKinds> made{};
    for (std::size_t e = 0; e < work.Work.size() && e < exercises.size(); ++e) {
        const HandInWork& done = work.Work[e];
        pupil.Finished += done.Finished ? 1 : 0;
        pupil.Steps += done.StepsTaken;
        pupil.StepsRightFirstTime += done.StepsRightFirstTime;
        pupil.Hints += done.Hints;
        pupil.Mistakes += static_cast<int>(done.Mistakes.size());
        for (const RecordedMistake& mistake : done.Mistakes) {
            ++pupil.ByKind.at(static_cast<std::size_t>(MistakeKindOf(mistake)));
        }
        // An earlier code still gets its own row with full counts, but adds nothing to the class's
        // tables.
        if (!pupil.Counted) {
            continue;
        }
        ExerciseReport& exercise = mostMissed.at(e);
        exercise.Finished += done.Finished ? 1 : 0;
        exercise.Mistakes += static_cast<int>(done.Mistakes.size());
        exercise.Pupils += done.Mistakes.empty() ? 0 : 1;
        for (const RecordedMistake& mistake : done.Mistakes) {
            const auto k = static_cast<std::size_t>(MistakeKindOf(mistake));
            ++kinds.at(k).Times;
            made[k] = true;
            // The first example of the kind, or a later one that tells
            // what was written where the first could not.
            if (!exampleKnown[k]) {
                MistakeExample example = ExampleOf(exercises[e], work.Pupil, work.Variant,
                                                   static_cast<int>(e) + 1, mistake);
                // A Pupil of 0 means that no example is kept yet. If pupil 3 dropped a zero in
                // LargestFirst, Written is empty and the example is only provisional; pupil 5
                // doing so in Difference gives a written text and takes its place. After that
                // exampleKnown is set and no further example is made.
                if (kinds[k].Example.Pupil == 0 || !example.Written.empty()) {
                    exampleKnown[k] = !example.Written.empty();
                    kinds[k].Example = std::move(example);
                }
            }
        }
    }
    for (std::size_t k = 0; k < made.size(); ++k) {
        kinds[k].Pupils += made[k] ? 1 : 0;
    }
    return pupil;
}

} // namespace

ClassReport ReportOf(const ClassRecord& record) {
    ClassReport report;
    report.Set = record.Set();
    if (!report.Set) {
        return report;
    }
    const ClassSet& set = *report.Set;

    std::vector<const ClassEntry*> entries;
    for (const ClassEntry& entry : record.Entries()) {
        entries.push_back(&entry);
    }
    // By pupil; a pupil's codes in the order added, the latest last.
    std::stable_sort(entries.begin(), entries.end(), [](const ClassEntry* a, const ClassEntry* b) {
        return a->Work.Pupil < b->Work.Pupil;
    });

    // Each variant's set, made once however many pupils worked it. Every
    // code is held against its sheet before it is added; a variant that
    // still cannot be made leaves its codes out, said, and the rest as ever.
    std::map<int, PracticeSet> variants;
    std::vector<int> unmade;
    for (const ClassEntry* entry : entries) {
        const int variant = entry->Work.Variant;
        // A variant that failed is remembered, so it is tried once and not again for each pupil
        // who has it. The map keeps the variants in rising order, which VariantsText needs to find
        // its runs.
        if (!variants.contains(variant) &&
            std::find(unmade.begin(), unmade.end(), variant) == unmade.end()) {
            try {
                variants.emplace(
                    variant, PracticeSet(set.Of, set.Count, set.Seed,
                                         {set.Measure.StepsFrom, set.Measure.StepsTo, variant}));
            } catch (const std::exception&) {
                unmade.push_back(variant);
            }
        }
    }
    for (const auto& [variant, worked] : variants) {
        VariantStarts starts{variant, {}};
        for (const PracticeExercise& exercise : worked.Exercises()) {
            starts.Starts.push_back(exercise.Start());
        }
        report.Variants.push_back(std::move(starts));
    }
    const auto leaveOut = [&report](const ClassEntry& entry) {
        report.LeftOut.push_back(
            Format(Translate("ClassRecord", "The code of pupil %1 is left out of the report: "
                                            "its work cannot be made again."),
                   {std::to_string(entry.Work.Pupil)}));
    };
    // Without this return the next line would read the first element of an empty map.
    if (variants.empty()) {
        for (const ClassEntry* entry : entries) {
            leaveOut(*entry);
        }
        return report;
    }
    // Every variant needs the same steps at each position.
    const std::vector<PracticeExercise>& first = variants.begin()->second.Exercises();
    for (std::size_t e = 0; e < first.size(); ++e) {
        // The starting value is given only when one variant was worked, since it would be wrong
        // for pupils with another. ExerciseTable leaves out its column by the same test.
        report.MostMissed.push_back({static_cast<int>(e) + 1,
                                     variants.size() == 1 ? first[e].Start() : std::string(),
                                     first[e].StepsNeeded(), 0, 0, 0});
    }

    std::array<KindReport, MistakeKinds> kinds{};
    std::array<bool, MistakeKinds> exampleKnown{};
    for (int k = 0; k < MistakeKinds; ++k) {
        kinds[static_cast<std::size_t>(k)].Kind = k;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An entry is worked out on copies of the counts, so that one that
        // cannot be leaves the others' as they were.
        std::array<KindReport, MistakeKinds> kindsWith = kinds;
        std::array<bool, MistakeKinds> knownWith = exampleKnown;
        std::vector<ExerciseReport> missedWith = report.MostMissed;
        PupilReport pupil;
        // Catches two cases: an entry whose variant could not be made, for which variants.at
        // throws, and work that does not fit its exercises. Either way the copies are dropped, the
        // pupil gets no row, and the code is named in LeftOut.
        try {
            pupil = TallyOf(*entries[i], i + 1 == entries.size() ? nullptr : entries[i + 1], record,
                            variants.at(entries[i]->Work.Variant).Exercises(), kindsWith, knownWith,
                            missedWith);
        } catch (const std::exception&) {
            leaveOut(*entries[i]);
            continue;
        }
        kinds = std::move(kindsWith);
        exampleKnown = knownWith;
        report.MostMissed = std::move(missedWith);
        report.Pupils.push_back(std::move(pupil));
    }
    // KindsMade looks at every row, Kinds only at codes that count. A kind found solely in a
    // pupil's earlier code therefore has a column in PupilTable but no line in KindTable.
    std::array<bool, MistakeKinds> anyone{};
    for (const PupilReport& pupil : report.Pupils) {
        for (std::size_t k = 0; k < anyone.size(); ++k) {
            anyone[k] = anyone[k] || pupil.ByKind[k] > 0;
        }
    }
    for (const KindReport& kind : kinds) {
        if (anyone[static_cast<std::size_t>(kind.Kind)]) {
            report.KindsMade.push_back(kind.Kind);
        }
        if (kind.Times > 0) {
            report.Kinds.push_back(kind);
        }
    }
    // Spread in the class goes before number: 5 pupils with 6 mistakes come before 4 pupils with
    // 9. Kinds equal in both stay in the order of their numbers.
    std::stable_sort(report.Kinds.begin(), report.Kinds.end(),
                     [](const KindReport& a, const KindReport& b) {
                         return a.Pupils != b.Pupils ? a.Pupils > b.Pupils : a.Times > b.Times;
                     });
    // Exercise keeps its number from the sheet, so rows can be removed and sorted without losing
    // which exercise they are.
    std::erase_if(report.MostMissed, [](const ExerciseReport& e) { return e.Mistakes == 0; });
    std::stable_sort(report.MostMissed.begin(), report.MostMissed.end(),
                     [](const ExerciseReport& a, const ExerciseReport& b) {
                         return a.Pupils != b.Pupils ? a.Pupils > b.Pupils
                                                     : a.Mistakes > b.Mistakes;
                     });
    return report;
}

namespace {

bool HasVariants(const ClassReport& report) {
    return std::any_of(report.Variants.begin(), report.Variants.end(),
                       [](const VariantStarts& v) { return v.Variant > 0; });
}

std::string VariantName(int variant) {
    return variant > 0 ? std::to_string(variant) : Translate("ClassRecord", "none");
}

// "1–30", "2, 5, 7–9": the variants the pupils worked.
std::string VariantsText(const ClassReport& report) {
    std::string text;
    const auto& all = report.Variants;
    for (std::size_t i = 0; i < all.size();) {
        std::size_t j = i;
        // Extends the run while the numbers follow on: 1, 2, 3, 5 gives 1–3, 5. Work without a
        // variant has number 0 and may not start a run, so 0, 1, 2 gives none, 1–2 in English.
        while (j + 1 < all.size() && all[j + 1].Variant == all[j].Variant + 1 &&
               all[i].Variant > 0) {
            ++j;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += VariantName(all[i].Variant);
        if (j > i) {
            text += "\u2013";
            text += std::to_string(all[j].Variant);
        }
        i = j + 1;
    }
    return text;
}

std::string CsvRow(const std::vector<std::string>& row) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
        if (c > 0) {
            line += ',';
        }
        line += CsvField(row[c]);
    }
    return line + "\r\n";
}

} // namespace

// The header and the rows are built apart, so each optional column must be added under the same
// condition and in the same place in both, or the cells shift under the wrong titles. A report
// without a set has no pupils and gives the header alone.
TextTable PupilTable(const ClassReport& report, bool codes) {
    const int count = report.Set ? report.Set->Count : 0;
    const bool variants = HasVariants(report);
    std::vector<std::string> header = {Translate("ClassRecord", "Pupil")};
    if (variants) {
        header.push_back(Translate("ClassRecord", "Variant"));
    }
    for (const std::string& title : {
             Format(Translate("ClassRecord", "Exercises finished (of %1)"),
                    {std::to_string(count)}),
             Translate("ClassRecord", "Steps"),
             Translate("ClassRecord", "Steps right at the first try"),
             Translate("ClassRecord", "Hints"),
             Translate("ClassRecord", "Mistakes"),
         }) {
        header.push_back(title);
    }
    for (int kind : report.KindsMade) {
        header.push_back(MistakeKindName(kind));
    }
    header.push_back(Translate("ClassRecord", "Note"));
    if (codes) {
        header.push_back(Translate("ClassRecord", "Code"));
    }
    TextTable table = {header};
    for (const PupilReport& pupil : report.Pupils) {
        std::vector<std::string> row = {std::to_string(pupil.Pupil)};
        if (variants) {
            row.push_back(pupil.Variant > 0 ? std::to_string(pupil.Variant) : std::string());
        }
        for (int value : {pupil.Finished, pupil.Steps, pupil.StepsRightFirstTime, pupil.Hints,
                          pupil.Mistakes}) {
            row.push_back(std::to_string(value));
        }
        for (int kind : report.KindsMade) {
            row.push_back(std::to_string(pupil.ByKind[static_cast<std::size_t>(kind)]));
        }
        row.push_back(
            !pupil.Twice ? std::string()
            : pupil.Counted
                ? Translate("ClassRecord", "handed in twice: this code counts")
                : Translate("ClassRecord", "handed in twice: a later code counts instead"));
        if (codes) {
            row.push_back(pupil.Code);
        }
        table.push_back(std::move(row));
    }
    return table;
}

TextTable KindTable(const ClassReport& report) {
    TextTable table = {Row({
        Translate("ClassRecord", "Mistake"),
        Translate("ClassRecord", "Pupils who made it"),
        Translate("ClassRecord", "Mistakes by those pupils"),
        Translate("ClassRecord", "Example: pupil"),
        Translate("ClassRecord", "Exercise"),
        Translate("ClassRecord", "Step"),
        Translate("ClassRecord", "Written"),
        Translate("ClassRecord", "Right"),
        Translate("ClassRecord", "What Practice said"),
    })};
    for (const KindReport& kind : report.Kinds) {
        const MistakeExample& example = kind.Example;
        table.push_back(Row({
            MistakeKindName(kind.Kind),
            std::to_string(kind.Pupils),
            std::to_string(kind.Times),
            std::to_string(example.Pupil),
            std::to_string(example.Exercise),
            example.Step.empty() ? example.Start : example.Step,
            example.Written,
            example.Right,
            example.Sentence,
        }));
    }
    return table;
}

TextTable ExerciseTable(const ClassReport& report) {
    // With variants, the starting values differ by pupil: VariantTable has them.
    const bool one = report.Variants.size() <= 1;
    std::vector<std::string> header = {Translate("ClassRecord", "Exercise")};
    if (one) {
        header.push_back(Translate("ClassRecord", "Starting value"));
    }
    for (const std::string& title : {
             Translate("ClassRecord", "Steps needed"),
             Translate("ClassRecord", "Pupils with a mistake"),
             Translate("ClassRecord", "Mistakes by those pupils"),
             Translate("ClassRecord", "Pupils who finished it"),
         }) {
        header.push_back(title);
    }
    TextTable table = {header};
    for (const ExerciseReport& exercise : report.MostMissed) {
        std::vector<std::string> row = {std::to_string(exercise.Exercise)};
        if (one) {
            row.push_back(exercise.Start);
        }
        for (int value :
             {exercise.StepsNeeded, exercise.Pupils, exercise.Mistakes, exercise.Finished}) {
            row.push_back(std::to_string(value));
        }
        table.push_back(std::move(row));
    }
    return table;
}

TextTable VariantTable(const ClassReport& report) {
    std::vector<std::string> header = {Translate("ClassRecord", "Variant")};
    // The first variant sets the number of columns for all rows; the titles are the exercise
    // numbers from 1.
    const std::size_t count = report.Variants.empty() ? 0 : report.Variants.front().Starts.size();
    for (std::size_t e = 1; e <= count; ++e) {
        header.push_back(std::to_string(e));
    }
    TextTable table = {header};
    for (const VariantStarts& variant : report.Variants) {
        std::vector<std::string> row = {VariantName(variant.Variant)};
        row.insert(row.end(), variant.Starts.begin(), variant.Starts.end());
        table.push_back(std::move(row));
    }
    return table;
}

// Each line is a label and a value. HeadingLineText reads exactly those two cells with at(), so it
// must be given these lines and not the empty row that PupilSheet puts after them.
TextTable HeadingLines(const ClassReport& report, const ReportHeading& heading) {
    TextTable lines = {
        {Translate("ClassRecord", "Class"),
         heading.Class.empty() ? Translate("ClassRecord", "Untitled class") : heading.Class},
        {Translate("ClassRecord", "Date"), heading.Date},
    };
    if (report.Set) {
        lines.push_back({Translate("ClassRecord", "Sheet"), SetName(*report.Set)});
        lines.push_back({Translate("ClassRecord", "Variants"), VariantsText(report)});
    }
    return lines;
}

std::string HeadingLineText(const std::vector<std::string>& line) {
    return Format(Translate("ClassRecord", "%1: %2"), {line.at(0), line.at(1)});
}

TextTable PupilSheet(const ClassReport& report, const ReportHeading& heading) {
    TextTable sheet = HeadingLines(report, heading);
    sheet.emplace_back(); // the table apart, so a spreadsheet finds its header row
    for (std::vector<std::string>& row : PupilTable(report, true)) {
        sheet.push_back(std::move(row));
    }
    return sheet;
}

std::string ClassCsv(const ClassReport& report, const ReportHeading& heading) {
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding; without it
    // some would garble accented letters and signs such as the dash between variants. It has to be
    // the very first thing in the file. The empty row of PupilSheet comes out as a bare line
    // break.
    std::string csv = "\xEF\xBB\xBF";
    for (const std::vector<std::string>& row : PupilSheet(report, heading)) {
        csv += CsvRow(row);
    }
    return csv;
}
