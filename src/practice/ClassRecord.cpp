#include "ClassRecord.h"

#include "CodeCheck.h"
#include "language/Translation.h"
#include "routine/Path.h"

#include <algorithm>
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
        const std::size_t first = right.find_first_not_of('0');
        return first == std::string::npos ? "0" : right.substr(first);
    }
    case StepMistake::BorrowMissed:
    case StepMistake::BorrowTwice:
    case StepMistake::BorrowNotLent: {
        // The columns to the right of the wrong one were right; those to
        // its left were not checked.
        const std::size_t at = right.size() - static_cast<std::size_t>(mistake.Column);
        const int digit = *DigitValue(right.at(at), routine.Base);
        const int written = mistake.StepKind == StepMistake::BorrowMissed
                                ? (digit + 1) % routine.Base
                                : (digit + routine.Base - 1) % routine.Base;
        std::string text = at > 0 ? "…" : "";
        text += DigitChar(written);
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

MistakeExample ExampleOf(const PracticeExercise& exercise, int pupil, int number,
                         const RecordedMistake& mistake) {
    MistakeExample example;
    example.Pupil = pupil;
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
    case ExerciseMistake::StoppedEarly:
        // The step that ends the routine, or the one still to write.
        if (mistake.Step > 0) {
            const RightStep last = StepFrom(routine, exercise.NumberAt(mistake.Step - 1));
            example.Step = StepText({last.LargestFirst, last.SmallestFirst, last.Difference});
        }
        return example;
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

ClassSet SetOf(const HandIn& handIn) {
    return {
        handIn.Of, handIn.Count, handIn.Seed, {handIn.StepsFrom, handIn.StepsTo, handIn.Variant}};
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
    if (set.Measure.Variant > 0) {
        name = Format(Translate("ClassRecord", "%1, variant %2"),
                      {name, std::to_string(set.Measure.Variant)});
    }
    if (set.Measure.StepsFrom > 0) {
        name = Format(
            Translate("ClassRecord", "%1, %2 to %3 steps"),
            {name, std::to_string(set.Measure.StepsFrom), std::to_string(set.Measure.StepsTo)});
    }
    return name;
}

bool ClassRecord::PupilTwice(int pupil) const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [pupil](const ClassEntry& e) { return e.Work.Pupil == pupil; }) > 1;
}

std::vector<ClassLine> ClassRecord::Add(const std::string& text) {
    std::vector<ClassLine> lines;
    CodeCheck check;
    for (PastedCode& code : CodesOfText(text)) {
        ClassLine line;
        line.Line = code.Line;
        line.Text = std::move(code.Text);
        const ReadCode& read = code.Read;
        // A code that reads is still held against its sheet before it counts.
        const std::optional<std::string> impossible =
            read.Work ? check.Problem(*read.Work) : std::nullopt;
        if (!read.Work || impossible) {
            line.Sentence = impossible.value_or(read.Sentence);
            lines.push_back(std::move(line));
            continue;
        }
        const HandIn& work = *read.Work;
        const std::string pupil = std::to_string(work.Pupil);
        if (m_set && SetOf(work) != *m_set) {
            line.Sentence = Format(Translate("ClassRecord", "This code is of another set (%1); "
                                                            "the class works on %2."),
                                   {SetName(SetOf(work)), SetName(*m_set)});
        } else if (std::any_of(m_entries.begin(), m_entries.end(),
                               [&work](const ClassEntry& e) { return e.Work == work; })) {
            line.Sentence = Format(
                Translate("ClassRecord", "This code of pupil %1 has been added already."), {pupil});
        } else {
            const bool before =
                std::any_of(m_entries.begin(), m_entries.end(),
                            [&work](const ClassEntry& e) { return e.Work.Pupil == work.Pupil; });
            m_set = SetOf(work);
            m_entries.push_back({HandInCode(work), work});
            line.Added = true;
            line.Flagged = before;
            const int finished =
                static_cast<int>(std::count_if(work.Work.begin(), work.Work.end(),
                                               [](const HandInWork& w) { return w.Finished; }));
            line.Sentence =
                before ? Format(Translate("ClassRecord", "Pupil %1 has handed in before: both "
                                                         "codes are kept and marked, not added "
                                                         "up."),
                                {pupil})
                       : Format(Translate("ClassRecord", "Pupil %1: %2 of %3 finished."),
                                {pupil, std::to_string(finished), ExercisesText(work.Count)});
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

int MistakeKindOf(const RecordedMistake& mistake) {
    if (mistake.ExerciseKind != ExerciseMistake::None) {
        return 9 + static_cast<int>(mistake.ExerciseKind);
    }
    return static_cast<int>(mistake.StepKind) - static_cast<int>(StepMistake::NotADigit);
}
static_assert(static_cast<int>(StepMistake::ColumnWrong) - 2 == 9);
static_assert(9 + static_cast<int>(ExerciseMistake::StepsNotANumber) == MistakeKinds - 1);

std::string MistakeKindName(int kind) {
    RecordedMistake mistake;
    if (kind >= 10) {
        mistake.ExerciseKind = static_cast<ExerciseMistake>(kind - 9);
    } else {
        mistake.StepKind = static_cast<StepMistake>(kind + 2);
    }
    return MistakeKindText(mistake);
}

namespace {

// What one entry adds to the report, worked out apart so that an entry
// that cannot be worked out leaves the others' counts as they were.
struct EntryTally {
    PupilReport Pupil;
    std::vector<ExerciseReport> Exercises; // the counts it adds, exercise by exercise
    std::array<KindReport, MistakeKinds> Kinds;
    std::array<bool, MistakeKinds> ExampleKnown{};
};

EntryTally TallyOf(const ClassEntry& entry, const ClassRecord& record,
                   const std::vector<PracticeExercise>& exercises,
                   const std::array<KindReport, MistakeKinds>& kinds,
                   const std::array<bool, MistakeKinds>& exampleKnown) {
    const HandIn& work = entry.Work;
    EntryTally tally{{}, {}, kinds, exampleKnown};
    PupilReport& pupil = tally.Pupil;
    pupil.Pupil = work.Pupil;
    pupil.Twice = record.PupilTwice(work.Pupil);
    std::array<bool, MistakeKinds> made{};
    for (std::size_t e = 0; e < work.Work.size() && e < exercises.size(); ++e) {
        const HandInWork& done = work.Work[e];
        ExerciseReport exercise;
        pupil.Finished += done.Finished ? 1 : 0;
        pupil.Steps += done.StepsTaken;
        pupil.StepsRightFirstTime += done.StepsRightFirstTime;
        pupil.Hints += done.Hints;
        pupil.Mistakes += static_cast<int>(done.Mistakes.size());
        exercise.Finished = done.Finished ? 1 : 0;
        exercise.Mistakes = static_cast<int>(done.Mistakes.size());
        exercise.Pupils = done.Mistakes.empty() ? 0 : 1;
        tally.Exercises.push_back(exercise);
        for (const RecordedMistake& mistake : done.Mistakes) {
            const auto k = static_cast<std::size_t>(MistakeKindOf(mistake));
            KindReport& kind = tally.Kinds.at(k);
            ++pupil.ByKind.at(k);
            ++kind.Times;
            made[k] = true;
            // The first example of the kind, or a later one that tells
            // what was written where the first could not.
            if (!tally.ExampleKnown[k]) {
                MistakeExample example =
                    ExampleOf(exercises[e], work.Pupil, static_cast<int>(e) + 1, mistake);
                if (kind.Example.Pupil == 0 || !example.Written.empty()) {
                    tally.ExampleKnown[k] = !example.Written.empty();
                    kind.Example = std::move(example);
                }
            }
        }
    }
    for (std::size_t k = 0; k < made.size(); ++k) {
        tally.Kinds[k].Pupils += made[k] ? 1 : 0;
    }
    return tally;
}

} // namespace

ClassReport ReportOf(const ClassRecord& record) {
    ClassReport report;
    report.Set = record.Set();
    if (!report.Set) {
        return report;
    }
    const ClassSet& set = *report.Set;
    std::vector<PracticeExercise> exercises;
    try {
        exercises = PracticeSet(set.Of, set.Count, set.Seed, set.Measure).Exercises();
    } catch (const std::exception&) {
        // Every code is checked against its sheet before it is added; a
        // record made otherwise still gives a report, saying what it lacks.
        report.LeftOut.push_back(
            Translate("ClassRecord", "The class's set cannot be made again: no code is in the "
                                     "report."));
        return report;
    }

    std::vector<const ClassEntry*> entries;
    for (const ClassEntry& entry : record.Entries()) {
        entries.push_back(&entry);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const ClassEntry* a, const ClassEntry* b) {
        return a->Work.Pupil < b->Work.Pupil;
    });

    std::array<KindReport, MistakeKinds> kinds{};
    std::array<bool, MistakeKinds> exampleKnown{};
    for (int k = 0; k < MistakeKinds; ++k) {
        kinds[static_cast<std::size_t>(k)].Kind = k;
    }
    for (std::size_t e = 0; e < exercises.size(); ++e) {
        report.MostMissed.push_back({static_cast<int>(e) + 1, exercises[e].Start(), 0, 0, 0});
    }
    for (const ClassEntry* entry : entries) {
        EntryTally tally;
        try {
            tally = TallyOf(*entry, record, exercises, kinds, exampleKnown);
        } catch (const std::exception&) {
            // One entry that cannot be worked out is said and left out;
            // the others are reported as ever.
            report.LeftOut.push_back(
                Format(Translate("ClassRecord", "The code of pupil %1 is left out of the report: "
                                                "its work cannot be made again."),
                       {std::to_string(entry->Work.Pupil)}));
            continue;
        }
        for (std::size_t e = 0; e < tally.Exercises.size(); ++e) {
            report.MostMissed[e].Finished += tally.Exercises[e].Finished;
            report.MostMissed[e].Mistakes += tally.Exercises[e].Mistakes;
            report.MostMissed[e].Pupils += tally.Exercises[e].Pupils;
        }
        kinds = std::move(tally.Kinds);
        exampleKnown = tally.ExampleKnown;
        report.Pupils.push_back(tally.Pupil);
    }
    for (const KindReport& kind : kinds) {
        if (kind.Times > 0) {
            report.KindsMade.push_back(kind.Kind);
            report.Kinds.push_back(kind);
        }
    }
    std::stable_sort(report.Kinds.begin(), report.Kinds.end(),
                     [](const KindReport& a, const KindReport& b) {
                         return a.Pupils != b.Pupils ? a.Pupils > b.Pupils : a.Times > b.Times;
                     });
    std::erase_if(report.MostMissed, [](const ExerciseReport& e) { return e.Mistakes == 0; });
    std::stable_sort(report.MostMissed.begin(), report.MostMissed.end(),
                     [](const ExerciseReport& a, const ExerciseReport& b) {
                         return a.Pupils != b.Pupils ? a.Pupils > b.Pupils
                                                     : a.Mistakes > b.Mistakes;
                     });
    return report;
}

std::vector<std::vector<std::string>> PupilTable(const ClassReport& report) {
    const int count = report.Set ? report.Set->Count : 0;
    std::vector<std::string> header = {
        Translate("ClassRecord", "Pupil"),
        Format(Translate("ClassRecord", "Exercises finished (of %1)"), {std::to_string(count)}),
        Translate("ClassRecord", "Steps"),
        Translate("ClassRecord", "Steps right at the first try"),
        Translate("ClassRecord", "Hints"),
        Translate("ClassRecord", "Mistakes"),
    };
    for (int kind : report.KindsMade) {
        header.push_back(MistakeKindName(kind));
    }
    header.push_back(Translate("ClassRecord", "Note"));
    std::vector<std::vector<std::string>> table = {header};
    for (const PupilReport& pupil : report.Pupils) {
        std::vector<std::string> row = {
            std::to_string(pupil.Pupil), std::to_string(pupil.Finished),
            std::to_string(pupil.Steps), std::to_string(pupil.StepsRightFirstTime),
            std::to_string(pupil.Hints), std::to_string(pupil.Mistakes),
        };
        for (int kind : report.KindsMade) {
            row.push_back(std::to_string(pupil.ByKind[static_cast<std::size_t>(kind)]));
        }
        row.push_back(pupil.Twice ? Translate("ClassRecord", "number handed in twice") : "");
        table.push_back(std::move(row));
    }
    return table;
}

std::vector<std::vector<std::string>> KindTable(const ClassReport& report) {
    std::vector<std::vector<std::string>> table = {Row({
        Translate("ClassRecord", "Mistake"),
        Translate("ClassRecord", "Pupils"),
        Translate("ClassRecord", "Times"),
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

std::vector<std::vector<std::string>> ExerciseTable(const ClassReport& report) {
    std::vector<std::vector<std::string>> table = {Row({
        Translate("ClassRecord", "Exercise"),
        Translate("ClassRecord", "Starting value"),
        Translate("ClassRecord", "Pupils with a mistake"),
        Translate("ClassRecord", "Mistakes"),
        Translate("ClassRecord", "Finished by"),
    })};
    for (const ExerciseReport& exercise : report.MostMissed) {
        table.push_back(
            Row({std::to_string(exercise.Exercise), exercise.Start, std::to_string(exercise.Pupils),
                 std::to_string(exercise.Mistakes), std::to_string(exercise.Finished)}));
    }
    return table;
}

std::string ClassCsv(const ClassReport& report) {
    std::string csv = "\xEF\xBB\xBF";
    for (const std::vector<std::string>& row : PupilTable(report)) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) {
                csv += ',';
            }
            csv += CsvField(row[c]);
        }
        csv += "\r\n";
    }
    return csv;
}
