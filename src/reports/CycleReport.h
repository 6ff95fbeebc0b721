#pragma once

#include "Provenance.h"
#include "routine/Cycles.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A routine's cycles as the command line prints them. UTF-8.

// One line per cycle ("53955 → 59994: length 2"), those with a member
// written with a leading zero said so, then the number of cycles, of
// members and of cycles with a leading zero.
std::string CyclesText(const Routine& routine, const std::vector<Cycle>& cycles);

// Exactly one JSON object: base, digits and cycles, each with its members
// (upper case) and length.
std::string CyclesJson(const Routine& routine, const std::vector<Cycle>& cycles);

// What a second program can compare with its own census of a routine.
struct CycleWitness {
    std::uint64_t Tuples = 0;       // the routine's tuples, every one of them walked over
    std::size_t PeriodicTuples = 0; // those on a cycle, one a member
    std::string Sha256;             // of CycleListBytes, lower-case hexadecimal
};

// The bytes the witness hashes: each cycle a line, its members in run-length
// form from its smallest, separated by commas, and a line feed; the lines
// sorted by their bytes (as `LC_ALL=C sort` sorts them), nothing else.
std::string CycleListBytes(const std::vector<Cycle>& cycles);

// What a range of digit counts prints of each. "Without a leading zero" is
// the published tables' convention: a cycle none of whose members is
// written with a leading zero at the full digit count (HasLeadingZero), 0's
// among those with one from two digits on.
struct CycleSummary {
    int Digits = 0;
    std::size_t Cycles = 0;
    std::size_t Members = 0;
    std::size_t Longest = 0;
    std::size_t WithoutLeadingZero = 0;
    std::map<std::size_t, std::size_t> Lengths; // cycles of each length
    // Only of a summary made from a list (ListedSummaryOf):
    std::map<std::size_t, std::size_t> LengthsWithoutLeadingZero;
    std::map<std::size_t, std::string> SmallestWithoutLeadingZero; // of each length
    CycleWitness Witness;
    std::vector<Cycle> List; // run-length form, by smallest member
};
CycleSummary SummaryOf(int digits, const std::vector<Cycle>& cycles);
CycleSummary SummaryOf(int digits, const CycleCensus& census);
// From every cycle of the routine in run-length form, by smallest member
// (ListCycles): the census, the published convention, the witness, the list.
CycleSummary ListedSummaryOf(const Routine& routine, std::vector<Cycle> cycles);

// The keys every census line holds, in this order, from "base" to "sha256"
// (docs/json.md); the atlas's and the cycles' lines both write them.
std::string CensusJsonKeys(int base, const CycleSummary& row);

// What --cycles prints of one routine, numora and numora-mpi alike: the
// cycles one a line with the totals (CyclesText's lines), then the
// published convention, the witness and where it came from; or one JSON
// line of docs/json.md's shape, the same as a range's.
std::string CycleListReport(const Routine& routine, const CycleSummary& listed,
                            const Provenance& provenance, bool json);

// A histogram of lengths as the tables write it, "1×3 7×1", and as JSON,
// {"1": 3, "7": 1}.
std::string LengthsJson(const std::map<std::size_t, std::size_t>& lengths);
std::string LengthsText(const std::map<std::size_t, std::size_t>& lengths);

// Rows of cells as a terminal table: the first row the headings, columns
// two spaces apart, each right-aligned by display width but the last.
std::string TableText(const std::vector<std::vector<std::string>>& cells);

// The routine's name with the range, then a table of one row per digit
// count, numbers right-aligned under their headings, then the census: the
// digit count at which each length first appears, the lengths found, and
// whether a cycle of length 6 is among them.
std::string CycleTableText(int base, const std::string& range,
                           const std::vector<CycleSummary>& rows);

// One JSON line of docs/json.md's shape, the cycles listed.
std::string CycleSummaryJson(int base, const CycleSummary& row, const Provenance& provenance);

// What --cycles prints of a range, rows of digit counts going up (each from
// ListedSummaryOf): the table, then a second of the published convention
// and the witness, then where it came from; or a JSON line a digit count;
// numora and numora-mpi alike.
std::string CycleRangeReport(int base, const std::vector<CycleSummary>& rows,
                             const Provenance& provenance, bool json);
