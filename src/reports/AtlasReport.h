#pragma once

#include "CycleReport.h"
#include "routine/Cycles.h"
#include "routine/GapTheory.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The atlas of all bases: for each base and digit count, how many cycles
// the routine has, of what lengths, and whether one attractor other than 0
// takes every starting value that is not a repdigit (a "constant", as 495
// and 6174 are). As the command line prints and saves it. UTF-8.

// The atlas's reach when no digits are asked for: each routine's marks at
// most this many (base 10 to 105 digits), so that bases 2 to 36 take
// minutes, not days; asked for, the cycles' own limits hold.
inline constexpr std::uint64_t MostAtlasMarks = 200'000'000;
int AtlasDigits(int base);

// Past base 36 the atlas walks three and four digits on their gaps, to
// this base (the colon notation's reach); four digits while two marks a
// state keep within MostCycleMarks.
inline constexpr int MostAtlasBase = 1'000'000;
int MostFourDigitAtlasBase();

// Explore's atlas, on both faces: digit counts 1 to 30, each routine of at
// most 2 million marks (seconds in all); the command line goes on.
inline constexpr int AtlasViewColumns = 30;
inline constexpr std::uint64_t MostAtlasViewMarks = 2'000'000;
inline bool InAtlasView(const Routine& routine) {
    return routine.Digits <= AtlasViewColumns && CycleMarks(routine) <= MostAtlasViewMarks;
}

struct AtlasRow {
    int Base = 10;
    CycleSummary Cycles;
    bool SingleAttractor = false;
    // Asked for: of three and four digits the preperiod, of four the labels.
    std::optional<int> Preperiod;
    std::optional<CycleLabels> Labels;
};
AtlasRow AtlasRowOf(const Routine& routine, const CycleCensus& census);
// From every cycle listed (ListCycles): with the published convention and
// the witness, the list itself dropped.
AtlasRow AtlasRowOf(const Routine& routine, CycleSearch listed);
AtlasRow AtlasRowOf(const TheoryRow& row, bool theory);

// What a cell of Explore's atlas says, to a screen reader and in its tip:
// "Base 10, 4 digits: 2 cycles, the longest of 1; one attractor takes every
// starting value but the repdigits", or why it is empty.
std::string AtlasCellText(const AtlasRow& row);
std::string AtlasCellPendingText(const Routine& routine);

// A table, one row a routine, numbers right-aligned under their headings.
std::string AtlasTableText(const std::vector<AtlasRow>& rows);
// One JSON line of docs/json.md's shape.
std::string AtlasJson(const AtlasRow& row, const Provenance& provenance);
// What --atlas prints, numora and numora-mpi alike: the table and where it
// came from, or a JSON line a routine.
std::string AtlasReportText(const std::vector<AtlasRow>& rows, const Provenance& provenance,
                            bool json);
// A heading line, then one line a routine; the lengths as "1:3;7:1".
std::string AtlasCsv(const std::vector<AtlasRow>& rows);
// OEIS-style b-files, "n a(n)" a line with n the digit count, one per base
// and column (cycles, members, longest, without_leading_zero,
// single_attractor), named "b10-cycles.txt": each base's digit counts
// from its first without a gap. Beside them, for each digit count of at
// least two bases in a row, the number of cycles by base
// ("digits5-cycles.txt", n the base), and for bases 3 to 10 the cycles
// without a leading zero under the encyclopedia's names of the sequences
// they continue ("b164731.txt"), where the base's digit counts start at 1. Each file opens with '#'
// lines: what a(n) is, in Numora's words, and where it came from.
std::vector<std::pair<std::string, std::string>> AtlasBFiles(const std::vector<AtlasRow>& rows,
                                                             const Provenance& provenance);
// B-files by base for the rows with a preperiod, one per digit count and
// column (cycles, longest, preperiod), "n a(n)" with n the base, named
// "digits4-cycles.txt", each under a "#" header saying what a(n) is and
// how it was found; each from the first base to its first gap.
std::vector<std::pair<std::string, std::string>> AtlasBaseBFiles(const std::vector<AtlasRow>& rows,
                                                                 const Provenance& provenance);

// The claims checked, a line each: the claim, the bases checked, how many
// hold it and every exception with its base; as text or JSON lines.
std::string ClaimsText(const std::vector<ClaimCheck>& claims);
std::string ClaimsJson(const std::vector<ClaimCheck>& claims, const Provenance& provenance);
