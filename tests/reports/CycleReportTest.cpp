/*
 * Checks cycle summaries and the range report built from them against cycles found independently,
 * by visiting every number of small routines. The first test derives the expected lengths,
 * smallest members and witness hash from the visited cycles, then compares them with the summary
 * of the listed cycles. The visited side holds plain digits and the summary run-length text, so
 * members are converted before they are compared. The second test feeds summaries of consecutive
 * digit counts to the report and looks for two lines in its text.
 */
#include "reports/CycleReport.h"

#include "routine/EveryNumber.h"
#include "routine/RunLength.h"
#include "routine/Sha256.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// The published tables' convention, counted from every number visited:
// the cycles none of whose members begins with a 0 at the full digit
// count, their lengths, and each length's smallest member; and the witness
// hashed from the same cycles, lines of run-length members sorted by byte.
TEST(CycleReport, ThePublishedConventionAndTheWitnessAgreeWithEveryNumberVisited) {
    for (int base = 3; base <= 10; ++base) {
        // Every number is visited, so the digit count is capped: at most 6^7 = 279,936 numbers up
        // to base 6, and 10^6 above it.
        for (int digits = 2; digits <= (base <= 6 ? 7 : 6); ++digits) {
            const Routine routine{base, digits};
            SCOPED_TRACE(RoutineName(routine));
            const EveryNumber every = VisitEveryNumber(routine);
            std::map<std::size_t, std::size_t> lengths;
            std::map<std::size_t, std::string> smallest;
            std::vector<std::string> lines;
            for (const EveryNumber::Cycle& cycle : every.cycles) {
                // One member with a leading zero rules out the whole cycle: in base 10 with 2
                // digits, 09, 81, 63, 27, 45 is left out because of 09.
                const bool zero =
                    std::any_of(cycle.members.begin(), cycle.members.end(),
                                [](const std::string& member) { return member[0] == '0'; });
                if (!zero) {
                    ++lengths[cycle.members.size()];
                    // A length met for the first time gets an empty string here, which stands for
                    // no member yet. Members of one routine are equally long, so comparing them as
                    // text orders them by value.
                    std::string& least = smallest[cycle.members.size()];
                    least = least.empty() ? cycle.members.front()
                                          : std::min(least, cycle.members.front());
                }
                std::string line;
                for (const std::string& member : cycle.members) {
                    line += (line.empty() ? "" : ",") + RunLengthText(member);
                }
                lines.push_back(line + "\n");
            }
            // The hash depends on the order of the lines, so they are sorted as text, whatever
            // order the cycles were found in.
            std::sort(lines.begin(), lines.end());
            std::string bytes;
            for (const std::string& line : lines) {
                bytes += line;
            }

            const CycleSummary listed = ListedSummaryOf(routine, ListCycles(routine).Cycles);
            EXPECT_EQ(listed.LengthsWithoutLeadingZero, lengths);
            std::map<std::size_t, std::string> written;
            for (const auto& [length, member] : listed.SmallestWithoutLeadingZero) {
                written[length] = RunLengthDigits(member, base);
            }
            EXPECT_EQ(written, smallest);
            std::size_t withoutZero = 0;
            for (const auto& [length, cycles] : lengths) {
                withoutZero += cycles;
            }
            EXPECT_EQ(listed.WithoutLeadingZero, withoutZero);
            EXPECT_EQ(listed.Witness.Sha256, Sha256Hex(bytes));
            EXPECT_EQ(listed.Witness.PeriodicTuples, listed.Members);
            // Stops the test on a mismatch, because the loop below indexes both lists by the same
            // position.
            ASSERT_EQ(listed.List.size(), every.cycles.size());
            for (std::size_t c = 0; c < every.cycles.size(); ++c) {
                std::vector<std::string> members;
                for (const std::string& member : listed.List[c].Members) {
                    members.push_back(RunLengthDigits(member, base));
                }
                EXPECT_EQ(members, every.cycles[c].members);
            }
        }
    }
}

// Where a length first appears differs between the two conventions: with
// a leading zero allowed, base 10's length 5 is there from 2 digits on.
TEST(CycleReport, ARangeSaysWhereEachLengthFirstAppearsWithoutALeadingZero) {
    std::vector<CycleSummary> rows;
    // The range has to reach 11 digits, the first count with a cycle of length 5 free of leading
    // zeros; the one at 2 digits contains 09.
    for (int digits = 2; digits <= 11; ++digits) {
        rows.push_back(ListedSummaryOf({10, digits}, ListCycles({10, digits}).Cycles));
    }
    const std::string text = CycleRangeReport(10, rows, Provenance{}, false);
    EXPECT_NE(text.find("Length 5 first at 2 digits\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Without a leading zero, length 5 first at 11 digits\n"), std::string::npos)
        << text;
}

} // namespace
