#include "reports/AtlasReport.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

AtlasRow RowOf(const Routine& routine) {
    return AtlasRowOf(routine, CountCycles(routine));
}

// What a cell says to a screen reader: the constant's routines, and only
// they, say that one attractor takes every starting value.
TEST(AtlasReport, ACellSaysWhetherOneAttractorTakesEveryStart) {
    const struct {
        Routine routine;
        std::string text;
    } cases[] = {
        {{10, 3},
         "Base 10, 3 digits: 2 cycles, the longest of 1; one attractor takes every starting value "
         "but the repdigits"},
        {{10, 4},
         "Base 10, 4 digits: 2 cycles, the longest of 1; one attractor takes every starting value "
         "but the repdigits"},
        {{10, 5}, "Base 10, 5 digits: 4 cycles, the longest of 4"},
        {{9, 3},
         "Base 9, 3 digits: 2 cycles, the longest of 2; one attractor takes every starting value "
         "but the repdigits"},
        {{9, 4}, "Base 9, 4 digits: 3 cycles, the longest of 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(RoutineName(c.routine));
        EXPECT_EQ(AtlasCellText(RowOf(c.routine)), c.text);
    }
}

TEST(AtlasReport, ACellNotYetFoundSaysWhetherTheViewWillReachIt) {
    EXPECT_EQ(AtlasCellPendingText({10, 4}), "Base 10, 4 digits: being found");
    EXPECT_EQ(AtlasCellPendingText({10, AtlasViewColumns + 1}),
              "Base 10, 31 digits: past the view's reach; numora --atlas counts further");
}

// A b-file's n run on without a gap, in order, whatever order the rows
// came in; each base has files of its own.
TEST(AtlasReport, BFilesRunOnFromEachBasesFirstDigitCountToItsFirstGap) {
    std::vector<AtlasRow> rows;
    for (const Routine routine :
         {Routine{10, 5}, Routine{10, 3}, Routine{9, 3}, Routine{10, 4}, Routine{10, 7}}) {
        rows.push_back(RowOf(routine));
    }
    std::map<std::string, std::string> files;
    for (auto& [name, text] : AtlasBFiles(rows)) {
        files[name] = text;
    }
    EXPECT_EQ(files.size(), 10u);
    EXPECT_EQ(files["b10-cycles.txt"], "3 2\n4 2\n5 4\n");
    EXPECT_EQ(files["b10-single_attractor.txt"], "3 1\n4 1\n5 0\n");
    EXPECT_EQ(files["b9-longest.txt"], "3 2\n");
}

// Without digits asked for, each base goes as far as its marks allow, and
// never past what a census of its cycles takes.
TEST(AtlasReport, EachBaseGoesAsFarAsItsMarksAllow) {
    EXPECT_EQ(AtlasDigits(10), 105);
    for (int base = LowestBase; base <= HighestBase; ++base) {
        SCOPED_TRACE(base);
        const int digits = AtlasDigits(base);
        EXPECT_LE(digits, MostCensusDigits(base));
        EXPECT_TRUE(digits == 1 || CycleMarks({base, digits}) <= MostAtlasMarks);
        EXPECT_TRUE(digits == MostCensusDigits(base) ||
                    CycleMarks({base, digits + 1}) > MostAtlasMarks);
    }
}

} // namespace
