// A class's report on any codes: pasted text, and codes made by hand from
// any work the code can carry (every group checks, the work need not be
// possible), read, held against their sheet, added, reported, tabled and
// written as CSV. Nothing throws, and what the check lets in reports
// every pupil it added.

#include "practice/ClassRecord.h"

#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

RecordedMistake AnyMistake(FuzzedDataProvider& data, int steps) {
    RecordedMistake mistake;
    mistake.Step = data.ConsumeIntegralInRange(0, steps);
    if (data.ConsumeBool()) {
        mistake.ExerciseKind = static_cast<ExerciseMistake>(data.ConsumeIntegralInRange(1, 4));
        if (mistake.ExerciseKind == ExerciseMistake::StepsWrong) {
            mistake.Character = std::to_string(data.ConsumeIntegralInRange(0, 9999));
        }
        return mistake;
    }
    mistake.StepKind = static_cast<StepMistake>(
        data.ConsumeIntegralInRange(1, static_cast<int>(StepMistake::ColumnWrong)));
    mistake.Field = static_cast<StepField>(data.ConsumeIntegralInRange(0, 2));
    mistake.Column = data.ConsumeIntegralInRange(1, 8);
    if (mistake.StepKind == StepMistake::DigitMissing ||
        mistake.StepKind == StepMistake::DigitExtra) {
        mistake.Character = std::string(1, DigitChar(data.ConsumeIntegralInRange(0, 15)));
    } else if (mistake.StepKind == StepMistake::NotADigit) {
        mistake.Character =
            data.ConsumeBytesAsString(data.ConsumeIntegralInRange<std::size_t>(1, 4));
    }
    if (mistake.StepKind != StepMistake::BorrowMissed &&
        mistake.StepKind != StepMistake::BorrowTwice &&
        mistake.StepKind != StepMistake::BorrowNotLent &&
        mistake.StepKind != StepMistake::SmallerFromLarger &&
        mistake.StepKind != StepMistake::ColumnWrong) {
        mistake.Column = 0;
    }
    return mistake;
}

// Work the code can carry: a routine, a set and its measure, and for each
// exercise begun steps, flags, counts and mistakes in order of their step.
HandIn AnyWork(FuzzedDataProvider& data) {
    HandIn handIn;
    handIn.Of = {data.ConsumeIntegralInRange(2, 17), data.ConsumeIntegralInRange(2, 9)};
    handIn.Count = data.ConsumeIntegralInRange(1, 60);
    handIn.Seed = data.ConsumeIntegralInRange<std::uint64_t>(0, 1000);
    if (data.ConsumeBool()) {
        handIn.Variant = data.ConsumeIntegralInRange(0, 63);
        handIn.StepsFrom = data.ConsumeIntegralInRange(0, 63);
        handIn.StepsTo = data.ConsumeIntegralInRange(0, 63);
    }
    handIn.Pupil = data.ConsumeIntegralInRange(1, 999);
    const int begun = data.ConsumeIntegralInRange(0, handIn.Count);
    for (int e = 0; e < begun && data.remaining_bytes() > 0; ++e) {
        HandInWork work;
        work.StepsTaken = data.ConsumeIntegralInRange(0, data.ConsumeBool() ? 12 : 4096);
        work.Done = data.ConsumeBool();
        work.Finished = data.ConsumeBool();
        work.StepsRightFirstTime = data.ConsumeIntegralInRange(0, work.StepsTaken);
        work.Hints = data.ConsumeIntegralInRange(0, 20);
        const int mistakes = data.ConsumeIntegralInRange(0, 12);
        int step = 0;
        for (int m = 0; m < mistakes; ++m) {
            work.Mistakes.push_back(AnyMistake(data, work.StepsTaken));
            work.Mistakes.back().Step = std::max(work.Mistakes.back().Step, step);
            step = work.Mistakes.back().Step;
        }
        handIn.Work.push_back(std::move(work));
    }
    return handIn;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    std::string text;
    // Pasted text as it comes, or codes of made-up work, a few to a paste.
    if (data.ConsumeBool()) {
        text = data.ConsumeRemainingBytesAsString();
    } else {
        const int codes = data.ConsumeIntegralInRange(1, 4);
        for (int c = 0; c < codes && data.remaining_bytes() > 0; ++c) {
            const HandIn work = AnyWork(data);
            text +=
                (data.ConsumeBool() ? HandInCodeLines(HandInCode(work)) : HandInCode(work)) + "\n";
        }
    }
    ClassRecord record;
    const std::vector<ClassLine> lines = record.Add(text);
    const ClassReport report = ReportOf(record);
    PupilTable(report, true);
    KindTable(report);
    ExerciseTable(report);
    VariantTable(report);
    ClassCsv(report, {"6b", "2027-01-05"});
    if (!report.LeftOut.empty() || report.Pupils.size() != record.Entries().size()) {
        std::abort(); // an entry the check let in that the report cannot work out
    }
    return 0;
}
