#include "reports/AtlasReport.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

AtlasRow RowOf(const Routine& routine) {
    return AtlasRowOf(routine, CountCycles(routine));
}

// A row from the listed cycles counts as one from the census does.
TEST(AtlasReport, ARowFromTheListCountsAsOneFromTheCensus) {
    for (const Routine routine : {Routine{10, 5}, Routine{7, 40}, Routine{2, 9}}) {
        SCOPED_TRACE(RoutineName(routine));
        const AtlasRow counted = RowOf(routine);
        const AtlasRow listed = AtlasRowOf(routine, ListCycles(routine));
        EXPECT_EQ(listed.Cycles.Cycles, counted.Cycles.Cycles);
        EXPECT_EQ(listed.Cycles.Lengths, counted.Cycles.Lengths);
        EXPECT_EQ(listed.Cycles.WithoutLeadingZero, counted.Cycles.WithoutLeadingZero);
        EXPECT_EQ(listed.SingleAttractor, counted.SingleAttractor);
        EXPECT_TRUE(listed.Cycles.List.empty());
    }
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
    for (const Routine routine : {Routine{10, 5}, Routine{10, 3}, Routine{9, 3}, Routine{10, 4},
                                  Routine{10, 7}, Routine{10, 1}, Routine{10, 2}}) {
        rows.push_back(RowOf(routine));
    }
    const Provenance provenance{"1.2.0", "abc123", "numora --atlas",
                                false,   4,        "2027-01-05T06:00:00Z"};
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> headers;
    for (auto& [name, text] : AtlasBFiles(rows, provenance)) {
        // The terms after the header, every line of which is a comment.
        const std::size_t terms =
            text.rfind("\n#") == std::string::npos ? 0 : text.find('\n', text.rfind("\n#") + 1) + 1;
        headers[name] = text.substr(0, terms);
        files[name] = text.substr(terms);
    }
    // Each base's columns, the cycles of each digit count by base, and the
    // cycles without a leading zero under the encyclopedia's names.
    // Base 9's start at 3 digits, not at the sequence's first term: no
    // file of the encyclopedia's for it.
    EXPECT_EQ(files.size(), 12u);
    EXPECT_EQ(files.count("b165123.txt"), 0u);
    EXPECT_EQ(files["b10-cycles.txt"], "1 1\n2 2\n3 2\n4 2\n5 4\n");
    EXPECT_EQ(files["b10-single_attractor.txt"], "1 0\n2 1\n3 1\n4 1\n5 0\n");
    EXPECT_EQ(files["b9-longest.txt"], "3 2\n");
    EXPECT_EQ(files["digits3-cycles.txt"], "9 2\n10 2\n");
    EXPECT_EQ(files["b164731.txt"], files["b10-without_leading_zero.txt"]);
    EXPECT_EQ(files["b164731.txt"], "1 1\n2 0\n3 1\n4 1\n5 3\n");
    for (const auto& [name, header] : headers) {
        SCOPED_TRACE(name);
        EXPECT_EQ(header.rfind("# ", 0), 0u);
        EXPECT_NE(header.find("\n# Computed by Numora 1.2.0 (commit abc123) on 4 threads, "
                              "2027-01-05T06:00:00Z: numora --atlas\n"),
                  std::string::npos);
    }
    EXPECT_EQ(headers["b164731.txt"].rfind("# A164731 (Numora's definition): a(n): in base 10, "
                                           "for numbers of n digits, the number of its cycles none "
                                           "of whose members is written with a leading zero",
                                           0),
              0u);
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
