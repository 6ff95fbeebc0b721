/*
 * Plays pupils at work on one sheet and feeds what they did to a LiveRecord as a class's devices
 * would. The work is done on a PracticeSet, packed into a hand-in code, wrapped in a numbered
 * event and given to Accept under a token that Join has taken first. The tests then read the
 * outcome back as verdicts, device state, rows, the report, the most missed step, or a journal
 * parsed into a new record. Times are plain numbers passed in, so no test waits on a clock.
 */
#include "practice/LiveRecord.h"

#include "routine/Path.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

// The practice sets and the records below are both built from this one value. A code from a set
// with even another seed is refused as OtherSheet.
const ClassSet LiveFours{{10, 4}, 5, 7, 0};

// Works out the right answers from the number the set now stands at, so calling it again takes the
// next step.
void StepLiveRight(PracticeSet& set) {
    const RightStep step = StepFrom(set.Of(), set.Current().Number());
    set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
}

// Gives the right two numbers in each other's place. The set stays on the same step, so repeated
// calls pile up mistakes on that one step.
void StepLiveWrong(PracticeSet& set) {
    const RightStep step = StepFrom(set.Of(), set.Current().Number());
    set.Step(step.SmallestFirst, step.LargestFirst, step.Difference);
}

// A pupil's codes after each of `steps` right steps: the events a page sends.
std::vector<std::string> CodesAfterSteps(int pupil, int steps) {
    PracticeSet set(LiveFours.Of, LiveFours.Count, LiveFours.Seed);
    std::vector<std::string> codes;
    for (int i = 0; i < steps; ++i) {
        StepLiveRight(set);
        // Taken after each step, so that codes[n - 1] is the work after n steps and can go out as
        // event n.
        codes.push_back(HandInCode(HandInOf(set, pupil)));
    }
    return codes;
}

// The kind is always Step; tests that need a Mistake build the event themselves. The default time
// serves where time plays no part.
LiveEvent EventOf(int number, const std::string& code, std::int64_t at = 1000) {
    return {number, LiveKind::Step, code, at};
}

// Events as a device sends them, and what the record then holds.
struct OrderCase {
    const char* name;
    std::vector<int> sent; // event numbers, in the order they arrive
    // One for each number in `sent`, in the same order.
    std::vector<LiveVerdict> verdicts;
    // The highest number with no gap below it: after 1 and 3 it is 1, and once 2 and 4 have come
    // too it is 4.
    int acknowledged;
    int latest; // the event the work shown is from
};

class LiveRecordOrderTest : public testing::TestWithParam<OrderCase> {};

// Event n carries codes[n - 1], so the code a device holds shows which event it came from. Four
// codes are made, so a case may name events 1 to 4 only.
TEST_P(LiveRecordOrderTest, EachEventCountsOnceAndTheLatestWorkShows) {
    const OrderCase& order = GetParam();
    const std::vector<std::string> codes = CodesAfterSteps(3, 4);
    LiveRecord record("ab12", LiveFours);
    ASSERT_TRUE(record.Join("d1", 3, 0));

    std::vector<LiveVerdict> verdicts;
    for (int number : order.sent) {
        verdicts.push_back(record.Accept("d1", EventOf(number, codes[std::size_t(number) - 1])));
    }

    EXPECT_EQ(verdicts, order.verdicts);
    const LiveDevice& device = *record.DeviceOf("d1");
    EXPECT_EQ(device.Acknowledged, order.acknowledged);
    EXPECT_EQ(device.LatestNumber, order.latest);
    EXPECT_EQ(device.Code, codes[std::size_t(order.latest) - 1]);
}

constexpr LiveVerdict A = LiveVerdict::Accepted;
constexpr LiveVerdict D = LiveVerdict::Duplicate;

// Two cases tell the rules apart. In {1, 3, 3} the second 3 is a duplicate although only 1 is
// acknowledged, so numbers past a gap must be remembered too. In {2, 1} the late 1 is accepted and
// closes the gap, yet the work shown stays that of event 2.
INSTANTIATE_TEST_SUITE_P(
    Orders, LiveRecordOrderTest,
    testing::Values(OrderCase{"InOrder", {1, 2, 3}, {A, A, A}, 3, 3},
                    OrderCase{"ResentAfterAReconnect", {1, 2, 1, 2, 3}, {A, A, D, D, A}, 3, 3},
                    OrderCase{"AGapFilledLater", {1, 3, 4, 2}, {A, A, A, A}, 4, 4},
                    OrderCase{"AGapNotYetFilled", {1, 3}, {A, A}, 1, 3},
                    OrderCase{"ALaterEventTwicePastAGap", {1, 3, 3}, {A, A, D}, 1, 3},
                    OrderCase{"AnOlderEventAfterANewer", {2, 1}, {A, A}, 2, 2}),
    [](const testing::TestParamInfo<OrderCase>& order) { return order.param.name; });

TEST(LiveRecordTest, RefusedEventsChangeNothing) {
    const std::string code = CodesAfterSteps(3, 1)[0];
    // Same routine and count as the live sheet, with seed 8 in place of 7: enough to make it
    // another sheet.
    PracticeSet other({10, 4}, 5, 8);
    StepLiveRight(other);
    const std::string otherSheet = HandInCode(HandInOf(other, 3));
    LiveRecord record("ab12", LiveFours);
    ASSERT_TRUE(record.Join("d1", 3, 0));
    ASSERT_EQ(record.Accept("d1", EventOf(1, code)), LiveVerdict::Accepted);

    struct Refused {
        const char* token;
        LiveEvent event;
        LiveVerdict verdict;
    };
    // Number 2 would be the next event, so those cases fail for their token or code and not as
    // duplicates. With 1 acknowledged, 2 + MostEventsAhead lies MostEventsAhead + 1 past it. The
    // last code is of the right sheet but from pupil 4, while d1 joined as pupil 3.
    const Refused refused[] = {
        {"d9", EventOf(2, code), LiveVerdict::UnknownDevice},
        {"d1", EventOf(0, code), LiveVerdict::BadNumber},
        {"d1", EventOf(2 + MostEventsAhead, code), LiveVerdict::BadNumber},
        {"d1", EventOf(2, "7KQ2M"), LiveVerdict::NotACode},
        {"d1", EventOf(2, otherSheet), LiveVerdict::OtherSheet},
        {"d1", EventOf(2, CodesAfterSteps(4, 2)[1]), LiveVerdict::OtherPupil},
    };
    for (const Refused& one : refused) {
        SCOPED_TRACE(one.event.Number);
        EXPECT_EQ(record.Accept(one.token, one.event), one.verdict);
        EXPECT_FALSE(LiveVerdictSentence(one.verdict).empty());
    }
    // Still the state event 1 left behind: a refusal neither moves the acknowledged number nor
    // replaces the code.
    EXPECT_EQ(record.DeviceOf("d1")->Acknowledged, 1);
    EXPECT_EQ(record.DeviceOf("d1")->Code, code);
    EXPECT_EQ(record.Set(), LiveFours);
}

TEST(LiveRecordTest, ASecondDeviceWithTheSameNumberIsKeptApartAndFlagged) {
    const std::vector<std::string> codes = CodesAfterSteps(3, 3);
    LiveRecord record("ab12", LiveFours);
    ASSERT_TRUE(record.Join("d1", 3, 0));
    ASSERT_TRUE(record.Join("d2", 3, 0));
    ASSERT_TRUE(record.Join("d3", 5, 0));
    EXPECT_FALSE(record.Join("d1", 7, 0)); // a token is given once
    record.Accept("d1", EventOf(1, codes[0]));
    record.Accept("d1", EventOf(2, codes[1]));
    // The same number and code that d1 sent. Events are counted for each device apart, so this is
    // d2's own first event and not a duplicate.
    record.Accept("d2", EventOf(1, codes[0]));

    const std::vector<LiveRow> rows = record.Rows(2000);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Pupil, 3);
    EXPECT_EQ(rows[0].Device, 1);
    EXPECT_EQ(rows[0].StepsRightFirstTime, 2);
    EXPECT_EQ(rows[1].Device, 2);
    EXPECT_EQ(rows[1].StepsRightFirstTime, 1);
    // Both devices of pupil 3 are flagged, not just the one that joined later.
    EXPECT_TRUE(rows[0].Twice && rows[1].Twice);
    EXPECT_FALSE(rows[2].Twice);
    EXPECT_EQ(record.DeviceOf("d2")->Acknowledged, 1);
}

TEST(LiveRecordTest, TheReportIsTheOneTheLatestCodesMake) {
    PracticeSet set(LiveFours.Of, LiveFours.Count, LiveFours.Seed);
    LiveRecord record("ab12", LiveFours);
    ASSERT_TRUE(record.Join("d1", 4, 0));
    StepLiveWrong(set);
    record.Accept("d1", {1, LiveKind::Mistake, HandInCode(HandInOf(set, 4)), 10});
    StepLiveRight(set);
    const std::string latest = HandInCode(HandInOf(set, 4));
    record.Accept("d1", {2, LiveKind::Step, latest, 20});

    // Fed the latest code alone. The live report must equal it, so the earlier code, sent after
    // the mistake, may add nothing of its own.
    ClassRecord fromCodes;
    fromCodes.Add(latest);
    const TextTable live = PupilTable(ReportOf(record.Codes()), true);
    EXPECT_EQ(live, PupilTable(ReportOf(fromCodes), true));
}

TEST(LiveRecordTest, APupilIsStuckAfterThreeMistakesOnAStepOrTwoQuietMinutes) {
    PracticeSet set(LiveFours.Of, LiveFours.Count, LiveFours.Seed);
    LiveRecord record("ab12", LiveFours);
    ASSERT_TRUE(record.Join("d1", 4, 0));
    int number = 0;
    // Numbers rise with each call, so no event is a duplicate. The kind stays Mistake even for the
    // right step sent last, so the change in the row there comes from the work in the code.
    const auto send = [&](std::int64_t at) {
        record.Accept("d1", {++number, LiveKind::Mistake, HandInCode(HandInOf(set, 4)), at});
    };
    StepLiveWrong(set);
    send(1000);
    StepLiveWrong(set);
    send(2000);
    // Two mistakes and 1000 ms of quiet are too little. The next line asks about the same record
    // StuckQuietMs after the last event, and the quiet alone makes the pupil stuck.
    EXPECT_FALSE(record.Rows(3000)[0].Stuck);
    EXPECT_TRUE(record.Rows(2000 + StuckQuietMs)[0].Stuck);
    StepLiveWrong(set);
    send(3000);
    // Asked at the very time of the last event, so no quiet has passed and the third mistake alone
    // decides.
    const LiveRow row = record.Rows(3000)[0];
    EXPECT_TRUE(row.Stuck);
    EXPECT_EQ(row.Mistakes, 3);
    EXPECT_EQ(row.Exercise, 1);
    EXPECT_FALSE(row.LastMistake.empty());
    StepLiveRight(set);
    send(4000);
    EXPECT_FALSE(record.Rows(4000)[0].Stuck); // the step is past
}

// Pupils are counted, not tries: both steps have two wrong tries, but the first has them from one
// pupil and the second from two, so the second is shown.
TEST(LiveRecordTest, TheBoardShowsTheStepTheMostPupilsGotWrong) {
    LiveRecord record("ab12", LiveFours);
    EXPECT_FALSE(record.MostMissedStep());
    EXPECT_FALSE(record.AnyStepMissed());
    std::string secondStep;
    // Pupil 3 misses the first step twice; pupils 4 and 5 the second once.
    for (const auto& [pupil, rightFirst, wrong] :
         {std::tuple{3, 0, 2}, std::tuple{4, 1, 1}, std::tuple{5, 1, 1}}) {
        PracticeSet set(LiveFours.Of, LiveFours.Count, LiveFours.Seed);
        for (int i = 0; i < rightFirst; ++i) {
            StepLiveRight(set);
        }
        // Overwritten on each pass, so the last pupil must be one who got the first step right;
        // pupil 3 in last place would leave the first step's number here.
        secondStep = set.Current().Number();
        for (int i = 0; i < wrong; ++i) {
            StepLiveWrong(set);
        }
        const std::string token = "d" + std::to_string(pupil);
        ASSERT_TRUE(record.Join(token, pupil, 0));
        // One event is enough, as its code carries the right steps and the mistakes made so far.
        ASSERT_EQ(record.Accept(token, EventOf(1, HandInCode(HandInOf(set, pupil)))),
                  LiveVerdict::Accepted);
    }
    EXPECT_EQ(record.MostMissedStep(), secondStep);
    EXPECT_TRUE(record.AnyStepMissed());
}

// Builds the journal by hand in the order things happened: header, join, then each accepted event.
// Event 2 is left out at first, so that the record read back must keep the gap as well as the
// work.
TEST(LiveRecordTest, AJournalReadBackGoesOnWhereItStopped) {
    const std::vector<std::string> codes = CodesAfterSteps(3, 3);
    LiveRecord record("ab12", LiveFours);
    std::string journal = record.HeaderLine();
    record.Join("d1", 3, 5);
    journal += LiveRecord::JoinLine("d1", 3, 5);
    for (int number : {1, 3}) {
        const LiveEvent event = EventOf(number, codes[std::size_t(number) - 1], 100 * number);
        ASSERT_EQ(record.Accept("d1", event), LiveVerdict::Accepted);
        journal += LiveRecord::EventLine("d1", event);
    }
    // Cut off by a kill before it was synced and acknowledged.
    const std::string torn =
        journal + LiveRecord::EventLine("d1", EventOf(2, codes[1])).substr(0, 20);

    // The torn last line is dropped and the rest still reads, while a bad line that is complete
    // refuses the whole journal, as the damaged cases further down show.
    const LiveJournalRead read = ReadLiveJournal(torn, "6b.live");
    ASSERT_TRUE(read.Record) << read.Sentence;
    EXPECT_EQ(read.Record->Key(), "ab12");
    EXPECT_EQ(read.Record->Set(), LiveFours);
    const LiveDevice& device = *read.Record->DeviceOf("d1");
    // Had the torn event 2 counted, this would be 3. The code and the time are those of event 3,
    // at 100 * 3.
    EXPECT_EQ(device.Acknowledged, 1);
    EXPECT_EQ(device.Code, codes[2]);
    EXPECT_EQ(device.LastAt, 300);
}

// A pupil's code after one right step on `variant` of the live sheet.
std::string VariantCode(int pupil, int variant) {
    // The two zeros ask for no range of steps; variant 0 is the plain sheet.
    PracticeSet set(LiveFours.Of, LiveFours.Count, LiveFours.Seed, {0, 0, variant});
    StepLiveRight(set);
    return HandInCode(HandInOf(set, pupil));
}

TEST(LiveRecordTest, EachPupilWorksTheVariantTheirNumberGives) {
    constexpr int Variants = 3;
    LiveRecord record("ab12", LiveFours, Variants, "K7QM4X");
    // Variants go round by number, as (pupil - 1) % 3 + 1: for 29 that is 28 % 3 + 1 = 2, for 999
    // it is 998 % 3 + 1 = 3.
    const struct {
        int pupil;
        int variant;
    } pupils[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {29, 2}, {999, 3}};
    for (const auto& one : pupils) {
        SCOPED_TRACE(one.pupil);
        EXPECT_EQ(VariantOfPupil(one.pupil, Variants), one.variant);
        const std::string token = "d" + std::to_string(one.pupil);
        ASSERT_TRUE(record.Join(token, one.pupil, 0));
        // Another variant in 1 to 3, whichever the pupil has: 1 gives 2, 2 gives 3, 3 gives 1.
        const int other = one.variant % Variants + 1;
        // All three tries use number 1. The refused ones must not use it up, or the right code
        // would come back as a duplicate. The plain sheet is refused as well.
        EXPECT_EQ(record.Accept(token, EventOf(1, VariantCode(one.pupil, other))),
                  LiveVerdict::OtherVariant);
        EXPECT_EQ(record.Accept(token, EventOf(1, VariantCode(one.pupil, 0))),
                  LiveVerdict::OtherVariant);
        EXPECT_EQ(record.Accept(token, EventOf(1, VariantCode(one.pupil, one.variant))),
                  LiveVerdict::Accepted);
    }
    // A class without variants gives every pupil the plain sheet's 0.
    EXPECT_EQ(VariantOfPupil(5, 0), 0);
    const std::vector<LiveRow> rows = record.Rows(0);
    ASSERT_EQ(rows.size(), std::size(pupils));
    EXPECT_EQ(rows[3].Variant, 1);
    EXPECT_EQ(rows[4].Variant, 2);

    // The variants and the word are kept in the journal's first line.
    const LiveJournalRead read = ReadLiveJournal(record.HeaderLine(), "6b.live");
    ASSERT_TRUE(read.Record) << read.Sentence;
    EXPECT_EQ(read.Record->Variants(), Variants);
    EXPECT_EQ(read.Record->Word(), "K7QM4X");
    // A journal written before either still reads, as a class without them.
    const LiveJournalRead older =
        ReadLiveJournal("numora-live-class\t1\tab12\t10\t4\t5\t7\t0\t0\n", "6b.live");
    ASSERT_TRUE(older.Record) << older.Sentence;
    EXPECT_EQ(older.Record->Variants(), 0);
    EXPECT_EQ(older.Record->Set(), LiveFours);
}

TEST(LiveRecordTest, TheClassWordReadsAsTypedInAnyCaseWithOrWithoutItsSpace) {
    // Spaces and hyphens are dropped and letters raised to capitals; an empty text stays empty.
    const struct {
        const char* typed;
        const char* word;
    } cases[] = {{"K7Q M4X", "K7QM4X"}, {"k7qm4x", "K7QM4X"}, {" k7q-m4x ", "K7QM4X"}, {"", ""}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.typed);
        EXPECT_EQ(LiveWordOfText(one.typed), one.word);
    }
    EXPECT_EQ(LiveWordShown("K7QM4X"), "K7Q M4X");
}

TEST(LiveRecordTest, ADamagedJournalIsRefusedWithItsLine) {
    // A header from a real record, so that in the cases built on it only the changed or added part
    // is wrong.
    const std::string header = LiveRecord("ab12", LiveFours).HeaderLine();
    struct Case {
        std::string text;
        const char* sentence;
    };
    const Case cases[] = {
        {"", "6b.live is not a Numora live class."},
        {"{\"kind\": \"numora-class\"}\n", "6b.live is not a Numora live class."},
        {header.substr(0, 18) + "3" + header.substr(19),
         "6b.live was written by a newer Numora: update Numora to go on with it."},
        {"numora-live-class\t1\tab12\t10\t4\n",
         "6b.live is damaged at line 1: it is no longer as Numora writes a live class."},
        {header + "join\td1\tthree\t0\n",
         "6b.live is damaged at line 2: it is no longer as Numora writes a live class."},
        {header + "event\td1\t1\tstep\t0\tXXXXX\n",
         "6b.live is damaged at line 2: it is no longer as Numora writes a live class."},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.text);
        const LiveJournalRead read = ReadLiveJournal(one.text, "6b.live");
        EXPECT_FALSE(read.Record);
        EXPECT_EQ(read.Sentence, one.sentence);
    }
}

} // namespace
