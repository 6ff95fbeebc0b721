/*
 * Turns the results of cycle searches, one row for each base and digit count, into text: a
 * translated table, JSON lines, CSV, b-files of integer sequences, and statements of checked
 * claims. The AtlasRowOf overloads reduce a census, a theory row or a listed search to the same
 * row of counts, and the writers read only those rows. Preperiod and labels are optional in a row;
 * the table and the CSV add columns for them once one row has a preperiod, while JSON decides row
 * by row. Nothing is written to disk here: the b-file functions return pairs of file name and
 * content.
 */
#include "AtlasReport.h"

#include "language/Translation.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// The order is that of the cells AtlasTableText pushes for each row, so the two change together.
// Lengths must stay last, since the Preperiod column is inserted just before the last one.
const char* const AtlasColumns[] = {QT_TRANSLATE_NOOP("CycleReport", "Base"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Digits"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Cycles"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Members"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Longest"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Without a leading zero"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Single attractor"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Lengths")};

// The b-files' columns: their names and their numbers.
const std::array<const char*, 5> BFileColumns = {"cycles", "members", "longest",
                                                 "without_leading_zero", "single_attractor"};

// What each column's a(n) is, for the b-files' headers.
const std::array<const char*, 5> BFileDefinitions = {
    "the number of cycles of the routine, 0's among them",
    "the number of members of all its cycles together", "the length of its longest cycle",
    "the number of its cycles none of whose members is written with a leading zero at the full "
    "digit count (0's cycle has one from 2 digits on)",
    "1 when one attractor other than 0 takes every starting value that is not a repdigit, else 0"};

// The encyclopedia's sequences of cycles without a leading zero, bases 3 to 10.
constexpr int FirstCitedBase = 3;
// Indexed by base - FirstCitedBase, so the order is by base: base 3 takes the first entry and base
// 10 the eighth. The numbers are kept as strings because they are only joined into file names and
// headers.
const std::array<const char*, 8> CitedSequences = {"165006", "165025", "165045", "165064",
                                                   "165084", "165103", "165123", "164731"};

// "# Computed by Numora 1.2.0 (commit …) on 15 threads, <time>: <command>"
std::string ComputedLine(const Provenance& provenance) {
    // Ends with its own line break, so a caller can append the next header line or the first term
    // directly.
    return "# Computed by Numora " + provenance.Version + " (commit " + provenance.Commit +
           ") on " + std::to_string(provenance.Count) +
           (provenance.OnRanks ? " ranks, " : " threads, ") + provenance.Time + ": " +
           provenance.Command + "\n";
}

// Only the first line of `what` gets the "#" in front, so it must hold no line break; a second
// line would be read as a term.
std::string BFileHeader(const std::string& what, const Provenance& provenance) {
    return "# " + what +
           "\n# The Kaprekar routine: a number's digits sorted from largest to smallest "
           "minus the same digits sorted from smallest to largest, leading zeros kept; a "
           "cycle is a sequence of numbers that comes back to its start.\n" +
           ComputedLine(provenance) +
           "# Each term counted from every cycle of the routine, found and listed by "
           "Numora's census of it; nothing extrapolated.\n";
}

// The values stand in the order of BFileColumns and BFileDefinitions, as one index serves all
// three. The index is not checked here and must be below 5; the yes-or-no column becomes 1 or 0 so
// that it can be a sequence too.
std::size_t Column(const AtlasRow& row, std::size_t column) {
    const std::array<std::size_t, 5> values = {row.Cycles.Cycles, row.Cycles.Members,
                                               row.Cycles.Longest, row.Cycles.WithoutLeadingZero,
                                               row.SingleAttractor ? 1u : 0u};
    return values[column];
}

// Decides the columns for a whole table or CSV at once: a single row with a preperiod gives every
// row the extra cells, so that all rows keep the same count.
bool AnyPreperiod(const std::vector<AtlasRow>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const AtlasRow& row) { return row.Preperiod.has_value(); });
}

// Empty when there is no preperiod, which suits a table or CSV cell. In JSON a key with an empty
// value would be invalid, so AtlasJson calls this only when the value is there.
std::string PreperiodText(const AtlasRow& row) {
    return row.Preperiod ? std::to_string(*row.Preperiod) : std::string();
}

// Picks which of the two families of label counts a row shows: doubling for odd bases, symmetry
// for even ones. The text, JSON and CSV forms all ask here, so they agree.
bool OddBase(const AtlasRow& row) {
    return row.Base % 2 == 1;
}

// The labels as the table says them.
std::string LabelsText(const AtlasRow& row) {
    // A row can have a preperiod and still no labels, as a three-digit theory row does; its cell
    // under Labels is then blank.
    if (!row.Labels) {
        return {};
    }
    const CycleLabels& l = *row.Labels;
    // The odd-base text counts the cycles that agree: 12 labelled with 2 mismatched reads "10 of
    // 12 follow doubling". JSON and CSV give the mismatched count itself.
    return OddBase(row)
               ? Format(Translate("AtlasReport", "%1 of %2 follow doubling"),
                        {std::to_string(l.Labelled - l.Mismatched), std::to_string(l.Labelled)})
               : Format(
                     Translate("AtlasReport", "%1 symmetric, %2 almost symmetric, %3 unexplained"),
                     {std::to_string(l.Symmetric), std::to_string(l.AlmostSymmetric),
                      std::to_string(l.Unexplained)});
}

// The labels' JSON keys, or CSV cells: odd bases' first, even bases' after.
std::string LabelsJson(const AtlasRow& row) {
    // The keys begin with a comma because they are appended after an earlier key of the object;
    // without labels nothing is added, not even the comma.
    if (!row.Labels) {
        return {};
    }
    const CycleLabels& l = *row.Labels;
    return OddBase(row) ? ", \"labelled\": " + std::to_string(l.Labelled) +
                              ", \"off_doubling\": " + std::to_string(l.Mismatched) +
                              ", \"census_is_doubling\": " + (l.CensusIsDoubling ? "true" : "false")
                        : ", \"symmetric\": " + std::to_string(l.Symmetric) +
                              ", \"almost_symmetric\": " + std::to_string(l.AlmostSymmetric) +
                              ", \"unexplained\": " + std::to_string(l.Unexplained);
}
std::string LabelsCsv(const AtlasRow& row) {
    // Five commas make six empty cells, one for each label column in AtlasCsv's header. The two
    // cases below also hold exactly five commas: an odd base gives "12,2,1,,," and an even one
    // ",,,4,1,0", so columns never shift between bases.
    if (!row.Labels) {
        return ",,,,,";
    }
    const CycleLabels& l = *row.Labels;
    return OddBase(row)
               ? std::to_string(l.Labelled) + "," + std::to_string(l.Mismatched) + "," +
                     (l.CensusIsDoubling ? "1" : "0") + ",,,"
               : ",,," + std::to_string(l.Symmetric) + "," + std::to_string(l.AlmostSymmetric) +
                     "," + std::to_string(l.Unexplained);
}

// Each claim's words, and what the number beside each exception is.
struct ClaimWords {
    // Compared with a ClaimCheck's Id to find the entry.
    const char* Id;
    // The English source text: ClaimsText translates it where it is used, ClaimsJson writes it as
    // it stands.
    const char* Statement;
    // Used by ClaimsJson as the key of the number beside each exception's base; the plain text
    // shows that number without a name.
    const char* Value;
};
// The first entry also serves as the fallback of WordsOf, so the order matters there.
const ClaimWords Claims[] = {
    {"a1",
     QT_TRANSLATE_NOOP("AtlasReport", "Four digits, odd bases over 3: every starting value that "
                                      "is not a repdigit is on its cycle after at most 4 steps."),
     "preperiod"},
    {"a2",
     QT_TRANSLATE_NOOP("AtlasReport", "Four digits, odd bases over 3: the longest cycle is at "
                                      "most (B - 1)/2 long, and that long only for a prime B."),
     "longest"},
    {"a3",
     QT_TRANSLATE_NOOP("AtlasReport",
                       "Four digits, primes p over 5: the longest cycle is (p - 1)/2 long exactly "
                       "when the least m with 2^m = ±1 (mod p) is (p - 1)/2."),
     "longest"},
    {"a4",
     QT_TRANSLATE_NOOP("AtlasReport", "Four digits, odd bases over 5: the longest cycle is as "
                                      "long as the least m with 2^m = ±1 (mod B)."),
     "longest"},
    {"a5",
     QT_TRANSLATE_NOOP("AtlasReport",
                       "Four digits, odd bases over 3: each cycle but 0's is as long as its "
                       "residue pair's orbit under doubling, and the cycles are doubling's on the "
                       "unordered pairs of distinct nonzero classes mod ±1."),
     "mismatched"},
    {"b",
     QT_TRANSLATE_NOOP("AtlasReport",
                       "Three digits: one attractor other than 0 takes every starting value that "
                       "is not a repdigit, a fixed point in even bases and a cycle of 2 in odd "
                       "ones."),
     "longest"},
    {"c",
     QT_TRANSLATE_NOOP("AtlasReport",
                       "Four digits, bases from 3: at most one fixed point other than 0."),
     "fixed_points"},
    {"d",
     QT_TRANSLATE_NOOP("AtlasReport",
                       "Four digits, bases B = 2 (mod 4) from 10 whose half is in the range: the "
                       "census of base B is that of base B/2."),
     "cycles"},
};

// Finds the words by a linear search on the Id and returns a reference into the static table,
// which stays valid for the whole run.
const ClaimWords& WordsOf(const ClaimCheck& claim) {
    for (const ClaimWords& words : Claims) {
        if (claim.Id == words.Id) {
            return words;
        }
    }
    // An Id with no entry gets the first claim's words, so a newly added check needs an entry of
    // its own in Claims.
    return Claims[0];
}

// Gives only the first and last base, so Checked must be in ascending order. Gaps do not show:
// bases 5, 7 and 9 read "5-9", and base 10 alone reads "10-10". An empty list has no ends to take
// and gives an empty string.
std::string BasesText(const ClaimCheck& claim) {
    return claim.Checked.empty()
               ? std::string()
               : std::to_string(claim.Checked.front()) + "-" + std::to_string(claim.Checked.back());
}

// A b-file's header: what a(n) is, and how it was found.
std::string BaseBFileHeader(int digits, const std::string& column, int first, int last,
                            const Provenance& provenance) {
    const std::string routine = "the " + std::to_string(digits) +
                                "-digit Kaprekar routine in base n (numbers of " +
                                std::to_string(digits) + " digits, leading zeros kept)";
    // Any column but "cycles" and "longest" gets the wording of the preperiod, so a further column
    // needs its own case here as well as in AtlasBaseBFiles.
    const std::string what =
        column == "cycles"    ? "number of cycles of " + routine + ", the cycle of 0 included"
        : column == "longest" ? "length of the longest cycle of " + routine
                              : "the most steps any starting value needs to reach a member of "
                                "its cycle under " +
                                    routine;
    // `first` and `last` must be the ends of the terms really written, as the header states them
    // as the range of n.
    return "# a(n) = " + what + ", for n = " + std::to_string(first) + ".." + std::to_string(last) +
           ".\n" + "# Found by Numora (numora --atlas --digits " + std::to_string(digits) +
           " --theory --bfiles), walking the states (outer and inner gaps of the sorted "
           "digits) a step depends on; checked against a walk of every number in bases 2-36.\n" +
           ComputedLine(provenance);
}

} // namespace

// Counts up from 1 and tests the next digit count before taking it. If 5 digits stay within
// MostAtlasMarks and 6 do not, the answer is 5. One digit is never tested, so the result is at
// least 1 even for a base whose first step is already too large.
int AtlasDigits(int base) {
    const int most = MostCensusDigits(base);
    int digits = 1;
    while (digits < most && CycleMarks({base, digits + 1}) <= MostAtlasMarks) {
        ++digits;
    }
    return digits;
}

// The second sentence form takes the finished first one as its %1, so the counts are formatted in
// one place and a translation can still move the added clause.
std::string AtlasCellText(const AtlasRow& row) {
    const std::string text =
        Format(Translate("AtlasReport", "Base %1, %2 digits: %3 cycles, the longest of %4"),
               {std::to_string(row.Base), std::to_string(row.Cycles.Digits),
                std::to_string(row.Cycles.Cycles), std::to_string(row.Cycles.Longest)});
    return row.SingleAttractor
               ? Format(Translate("AtlasReport",
                                  "%1; one attractor takes every starting value but the repdigits"),
                        {text})
               : text;
}

// Tells apart a cell that has no result yet from one the view will not fill, by asking InAtlasView
// for the same routine.
std::string AtlasCellPendingText(const Routine& routine) {
    return Format(InAtlasView(routine)
                      ? Translate("AtlasReport", "Base %1, %2 digits: being found")
                      : Translate("AtlasReport", "Base %1, %2 digits: past the view's reach; "
                                                 "numora --atlas counts further"),
                  {std::to_string(routine.Base), std::to_string(routine.Digits)});
}

// Leaves the two optional fields, preperiod and labels, empty: a census alone does not supply them
// here.
AtlasRow AtlasRowOf(const Routine& routine, const CycleCensus& census) {
    return {routine.Base, SummaryOf(routine.Digits, census), HasSingleAttractor(census), {}, {}};
}

// Builds on the census overload and adds the theory's findings only when asked. With `theory`
// false they are dropped even though the row carries them, and the writers then leave out the
// extra columns and keys.
AtlasRow AtlasRowOf(const TheoryRow& row, bool theory) {
    AtlasRow atlas = AtlasRowOf({row.Base, row.Digits}, row.Census);
    if (theory) {
        atlas.Preperiod = row.Preperiod;
        // Labels are taken over for four digits only; for other digit counts the field stays empty
        // rather than showing counts of zero.
        if (row.Digits == 4) {
            atlas.Labels = row.Labels;
        }
    }
    return atlas;
}

int MostFourDigitAtlasBase() {
    return MostFourDigitPairBase();
}

// Takes the search by value because its list of cycles is moved into the summary. The census has
// to be made first, while the list is still there to be read.
AtlasRow AtlasRowOf(const Routine& routine, CycleSearch listed) {
    CycleCensus census = CensusOf(listed.Cycles);
    // The census is built from the cycles alone, so this finding of the search is copied by hand,
    // and before HasSingleAttractor reads the census.
    census.OthersReachZero = listed.OthersReachZero;
    AtlasRow row{routine.Base,
                 ListedSummaryOf(routine, std::move(listed.Cycles)),
                 HasSingleAttractor(census),
                 {},
                 {}};
    // Swapping with an empty vector hands the list's memory to a temporary that frees it at once;
    // clear() would keep the capacity. The row keeps its counts but no longer its cycles.
    std::vector<Cycle>().swap(row.Cycles.List);
    return row;
}

std::string AtlasTableText(const std::vector<AtlasRow>& rows) {
    const bool preperiods = AnyPreperiod(rows);
    // Starts with one empty row, the header, which the loop below fills through back().
    std::vector<std::vector<std::string>> cells(1);
    for (const char* column : AtlasColumns) {
        cells.back().push_back(Translate("CycleReport", column));
    }
    if (preperiods) {
        // Inserting before the last cell puts Preperiod ahead of Lengths, then Labels goes to the
        // end: "Single attractor, Preperiod, Lengths, Labels". The CSV has a different order, with
        // the preperiod after the lengths.
        cells.back().insert(cells.back().end() - 1, Translate("CycleReport", "Preperiod"));
        cells.back().push_back(Translate("CycleReport", "Labels"));
    }
    for (const AtlasRow& row : rows) {
        const CycleSummary& c = row.Cycles;
        cells.push_back(
            {std::to_string(row.Base), std::to_string(c.Digits), std::to_string(c.Cycles),
             std::to_string(c.Members), std::to_string(c.Longest),
             std::to_string(c.WithoutLeadingZero),
             row.SingleAttractor ? Translate("CycleReport", "yes") : Translate("CycleReport", "no"),
             LengthsText(c.Lengths)});
        // Repeats the header's insertions in the same order and on the same condition, so that
        // each row has 8 cells or each has 10. A row without a preperiod or labels gets blank
        // cells.
        if (preperiods) {
            cells.back().insert(cells.back().end() - 1, PreperiodText(row));
            cells.back().push_back(LabelsText(row));
        }
    }
    return TableText(cells);
}

// One complete object on one line. A missing preperiod or missing labels leave their keys out
// instead of writing null, so readers must expect rows with different keys.
std::string AtlasJson(const AtlasRow& row, const Provenance& provenance) {
    return JsonLineStart(provenance) + CensusJsonKeys(row.Base, row.Cycles) +
           ", \"single_attractor\": " + (row.SingleAttractor ? "true" : "false") +
           (row.Preperiod ? ", \"preperiod\": " + PreperiodText(row) : std::string()) +
           LabelsJson(row) + "}\n";
}

std::string AtlasReportText(const std::vector<AtlasRow>& rows, const Provenance& provenance,
                            bool json) {
    // The table states the provenance once, below it; in JSON each line carries its own, so a line
    // can be taken out and still say where it came from. No rows give an empty string in JSON.
    if (!json) {
        return AtlasTableText(rows) + ProvenanceText(provenance);
    }
    std::string lines;
    for (const AtlasRow& row : rows) {
        lines += AtlasJson(row, provenance);
    }
    return lines;
}

std::string AtlasCsv(const std::vector<AtlasRow>& rows) {
    // Settled before the header is written, since the header and every row must follow the same
    // choice.
    const bool preperiods = AnyPreperiod(rows);
    std::string csv =
        std::string(
            "base,digits,cycles,members,longest,without_leading_zero,single_attractor,lengths") +
        (preperiods ? ",preperiod,labelled,off_doubling,census_is_doubling,symmetric,"
                      "almost_symmetric,unexplained\r\n"
                    : "\r\n");
    for (const AtlasRow& row : rows) {
        const CycleSummary& c = row.Cycles;
        std::string lengths;
        // Packs the whole map of lengths into one cell: three cycles of length 2 and one of length
        // 5 give "2:3;5:1". The semicolon keeps the cell free of commas, so it needs no quotes.
        for (const auto& [length, cycles] : c.Lengths) {
            lengths.append(lengths.empty() ? "" : ";")
                .append(std::to_string(length))
                .append(":")
                .append(std::to_string(cycles));
        }
        csv += std::to_string(row.Base) + "," + std::to_string(c.Digits) + "," +
               std::to_string(c.Cycles) + "," + std::to_string(c.Members) + "," +
               std::to_string(c.Longest) + "," + std::to_string(c.WithoutLeadingZero) + "," +
               (row.SingleAttractor ? "1" : "0") + "," + lengths +
               (preperiods ? "," + PreperiodText(row) + "," + LabelsCsv(row) : std::string()) +
               "\r\n";
    }
    return csv;
}

namespace {

// "n a(n)" lines from the first n on, up to the first gap.
std::string Terms(const std::vector<std::pair<int, std::size_t>>& terms) {
    // The terms must already be in ascending order of n. A repeated n ends the output just as a
    // gap does: terms for 3, 4 and 6 write only 3 and 4.
    std::string text;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0 && terms[i].first != terms[i - 1].first + 1) {
            break; // a b-file's n run on without a gap
        }
        text.append(std::to_string(terms[i].first))
            .append(" ")
            .append(std::to_string(terms[i].second))
            .append("\n");
    }
    return text;
}

} // namespace

std::vector<std::pair<std::string, std::string>> AtlasBFiles(const std::vector<AtlasRow>& rows,
                                                             const Provenance& provenance) {
    // Holds pointers into `rows`, which stay valid because the caller's vector is not changed
    // during the call.
    std::map<int, std::vector<const AtlasRow*>> byBase;
    std::map<int, std::map<int, std::size_t>> byDigits; // digits, base, cycles
    for (const AtlasRow& row : rows) {
        byBase[row.Base].push_back(&row);
        // A later row for the same digits and base replaces the earlier count here, while byBase
        // keeps both.
        byDigits[row.Cycles.Digits][row.Base] = row.Cycles.Cycles;
    }
    std::vector<std::pair<std::string, std::string>> files;
    for (auto& [base, of] : byBase) {
        // Rows may come in any order, but Terms stops at the first n that does not follow the one
        // before, and the test for a first term at 1 digit below looks at front().
        std::sort(of.begin(), of.end(), [](const AtlasRow* a, const AtlasRow* b) {
            return a->Cycles.Digits < b->Cycles.Digits;
        });
        for (std::size_t column = 0; column < BFileColumns.size(); ++column) {
            std::vector<std::pair<int, std::size_t>> terms;
            for (const AtlasRow* row : of) {
                // The digit count is n in these files, as the base is fixed.
                terms.emplace_back(row->Cycles.Digits, Column(*row, column));
            }
            std::string what = "a(n): in base ";
            what.append(std::to_string(base))
                .append(", for numbers of n digits, ")
                .append(BFileDefinitions[column])
                .append(".");
            std::string name = "b";
            name.append(std::to_string(base))
                .append("-")
                .append(BFileColumns[column])
                .append(".txt");
            // Only the name is moved from; `what` and `terms` are used again below for the cited
            // sequence.
            files.emplace_back(std::move(name), BFileHeader(what, provenance) + Terms(terms));
            // The encyclopedia's sequences start at 1 digit: a b-file of
            // theirs starts there too, or is not written.
            if (column == 3 && base >= FirstCitedBase &&
                base < FirstCitedBase + static_cast<int>(CitedSequences.size()) &&
                of.front()->Cycles.Digits == 1) {
                // Column 3 is "without_leading_zero", the count these sequences are about. Base 4,
                // for example, has index 1 and gives "b165025.txt".
                const std::string number =
                    CitedSequences[static_cast<std::size_t>(base - FirstCitedBase)];
                // The same terms as in the file just added, under the sequence's own name and with
                // its number ahead of the definition.
                files.emplace_back(
                    "b" + number + ".txt",
                    BFileHeader("A" + number + " (Numora's definition): " + what, provenance) +
                        Terms(terms));
            }
        }
    }
    for (const auto& [digits, bases] : byDigits) {
        // With a single base there is no sequence over bases to write.
        if (bases.size() < 2) {
            continue;
        }
        // The map is ordered by base, so the terms need no sorting. Two bases are enough to get
        // here, but they need not be neighbours: bases 3 and 10 give a file with the term for 3
        // only.
        const std::vector<std::pair<int, std::size_t>> terms(bases.begin(), bases.end());
        std::string what = "a(n): the number of cycles of the routine on numbers of ";
        what.append(std::to_string(digits)).append(" digits in base n, 0's among them.");
        std::string name = "digits";
        name.append(std::to_string(digits)).append("-cycles.txt");
        files.emplace_back(std::move(name), BFileHeader(what, provenance) + Terms(terms));
    }
    return files;
}

std::vector<std::pair<std::string, std::string>> AtlasBaseBFiles(const std::vector<AtlasRow>& rows,
                                                                 const Provenance& provenance) {
    std::vector<std::pair<std::string, std::string>> files;
    // Here the digit count is fixed and the base is n, with the files for 3 digits before those
    // for 4.
    for (const int digits : {3, 4}) {
        std::vector<const AtlasRow*> of;
        for (const AtlasRow& row : rows) {
            // Keeps only rows with a preperiod, which makes it certain that the optional can be
            // read further down.
            if (row.Cycles.Digits == digits && row.Preperiod) {
                of.push_back(&row);
            }
        }
        std::sort(of.begin(), of.end(),
                  [](const AtlasRow* a, const AtlasRow* b) { return a->Base < b->Base; });
        std::size_t run = 0; // a b-file's n run on without a gap
        // Counts the leading rows whose bases follow one another: bases 3, 4, 5 and 8 give a run
        // of 3. A repeated base ends the run too.
        while (run < of.size() && (run == 0 || of[run]->Base == of[run - 1]->Base + 1)) {
            ++run;
        }
        // No row of this digit count has a preperiod, so there is no front() to read and no file
        // to write.
        if (run == 0) {
            continue;
        }
        for (const std::string column : {"cycles", "longest", "preperiod"}) {
            // The last base is that of the run, not of all rows, so the range in the header
            // matches the terms beneath it.
            std::string text =
                BaseBFileHeader(digits, column, of.front()->Base, of[run - 1]->Base, provenance);
            for (std::size_t i = 0; i < run; ++i) {
                const AtlasRow& row = *of[i];
                const std::size_t value = column == "cycles" ? row.Cycles.Cycles
                                          : column == "longest"
                                              ? row.Cycles.Longest
                                              : static_cast<std::size_t>(*row.Preperiod);
                text.append(std::to_string(row.Base))
                    .append(" ")
                    .append(std::to_string(value))
                    .append("\n");
            }
            files.emplace_back("digits" + std::to_string(digits) + "-" + column + ".txt", text);
        }
    }
    return files;
}

std::string ClaimsText(const std::vector<ClaimCheck>& claims) {
    std::string text;
    for (const ClaimCheck& claim : claims) {
        const ClaimWords& words = WordsOf(claim);
        std::string exceptions;
        // Joins the exceptions as base and value, such as "9 (3), 15 (4)"; the separator is left
        // out while the text is still empty.
        for (const auto& [base, value] : claim.Exceptions) {
            exceptions.append(exceptions.empty() ? "" : ", ")
                .append(std::to_string(base))
                .append(" (")
                .append(std::to_string(value))
                .append(")");
        }
        // The number that hold is the checked bases less the exceptions, 10 for 12 checked and 2
        // exceptions, so each exception must be one of the checked bases and be listed once.
        text += "(" + claim.Id + ") " + Translate("AtlasReport", words.Statement) + "\n    " +
                Format(Translate("AtlasReport",
                                 "Checked for bases %1 (%2 bases): %3 hold it; exceptions: %4."),
                       {BasesText(claim), std::to_string(claim.Checked.size()),
                        std::to_string(claim.Checked.size() - claim.Exceptions.size()),
                        exceptions.empty() ? Translate("AtlasReport", "none") : exceptions}) +
                "\n";
    }
    return text;
}

std::string ClaimsJson(const std::vector<ClaimCheck>& claims, const Provenance& provenance) {
    std::string lines;
    for (const ClaimCheck& claim : claims) {
        const ClaimWords& words = WordsOf(claim);
        std::string exceptions;
        for (const auto& [base, value] : claim.Exceptions) {
            // The value's key comes from the claim's words, so an exception to a length claim
            // reads {"base": 9, "longest": 3}.
            exceptions.append(exceptions.empty() ? "" : ", ")
                .append("{\"base\": ")
                .append(std::to_string(base))
                .append(", \"")
                .append(words.Value)
                .append("\": ")
                .append(std::to_string(value))
                .append("}");
        }
        // The statement stays untranslated, so the output does not vary with the language. It is
        // put in without escaping, so the texts in Claims must hold no double quotes or
        // backslashes.
        lines += JsonLineStart(provenance) + "\"claim\": \"" + claim.Id + "\", \"statement\": \"" +
                 words.Statement + "\", \"bases\": \"" + BasesText(claim) +
                 "\", \"checked\": " + std::to_string(claim.Checked.size()) +
                 ", \"hold\": " + std::to_string(claim.Checked.size() - claim.Exceptions.size()) +
                 ", \"exceptions\": [" + exceptions + "]}\n";
    }
    return lines;
}
