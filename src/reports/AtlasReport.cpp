#include "AtlasReport.h"

#include "language/Translation.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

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
const std::array<const char*, 8> CitedSequences = {"165006", "165025", "165045", "165064",
                                                   "165084", "165103", "165123", "164731"};

std::string BFileHeader(const std::string& what, const Provenance& provenance) {
    std::string header = "# ";
    header.append(what)
        .append("\n# The Kaprekar routine: a number's digits sorted from largest to smallest "
                "minus the same digits sorted from smallest to largest, leading zeros kept; a "
                "cycle is a sequence of numbers that comes back to its start.")
        .append("\n# Computed by Numora ")
        .append(provenance.Version)
        .append(" (commit ")
        .append(provenance.Commit)
        .append(") on ")
        .append(std::to_string(provenance.Count))
        .append(provenance.OnRanks ? " ranks, " : " threads, ")
        .append(provenance.Time)
        .append(": ")
        .append(provenance.Command)
        .append("\n# Each term counted from every cycle of the routine, found and listed by "
                "Numora's census of it; nothing extrapolated.\n");
    return header;
}

std::size_t Column(const AtlasRow& row, std::size_t column) {
    const std::array<std::size_t, 5> values = {row.Cycles.Cycles, row.Cycles.Members,
                                               row.Cycles.Longest, row.Cycles.WithoutLeadingZero,
                                               row.SingleAttractor ? 1u : 0u};
    return values[column];
}

} // namespace

int AtlasDigits(int base) {
    const int most = MostCensusDigits(base);
    int digits = 1;
    while (digits < most && CycleMarks({base, digits + 1}) <= MostAtlasMarks) {
        ++digits;
    }
    return digits;
}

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

std::string AtlasCellPendingText(const Routine& routine) {
    return Format(InAtlasView(routine)
                      ? Translate("AtlasReport", "Base %1, %2 digits: being found")
                      : Translate("AtlasReport", "Base %1, %2 digits: past the view's reach; "
                                                 "numora --atlas counts further"),
                  {std::to_string(routine.Base), std::to_string(routine.Digits)});
}

AtlasRow AtlasRowOf(const Routine& routine, const CycleCensus& census) {
    return {routine.Base, SummaryOf(routine.Digits, census), HasSingleAttractor(census)};
}

AtlasRow AtlasRowOf(const Routine& routine, CycleSearch listed) {
    CycleCensus census = CensusOf(listed.Cycles);
    census.OthersReachZero = listed.OthersReachZero;
    AtlasRow row{routine.Base, ListedSummaryOf(routine, std::move(listed.Cycles)),
                 HasSingleAttractor(census)};
    std::vector<Cycle>().swap(row.Cycles.List);
    return row;
}

std::string AtlasTableText(const std::vector<AtlasRow>& rows) {
    std::vector<std::vector<std::string>> cells(1);
    for (const char* column : AtlasColumns) {
        cells.back().push_back(Translate("CycleReport", column));
    }
    for (const AtlasRow& row : rows) {
        const CycleSummary& c = row.Cycles;
        cells.push_back(
            {std::to_string(row.Base), std::to_string(c.Digits), std::to_string(c.Cycles),
             std::to_string(c.Members), std::to_string(c.Longest),
             std::to_string(c.WithoutLeadingZero),
             row.SingleAttractor ? Translate("CycleReport", "yes") : Translate("CycleReport", "no"),
             LengthsText(c.Lengths)});
    }
    return TableText(cells);
}

std::string AtlasJson(const AtlasRow& row, const Provenance& provenance) {
    return JsonLineStart(provenance) + CensusJsonKeys(row.Base, row.Cycles) +
           ", \"single_attractor\": " + (row.SingleAttractor ? "true" : "false") + "}\n";
}

std::string AtlasCsv(const std::vector<AtlasRow>& rows) {
    std::string csv =
        "base,digits,cycles,members,longest,without_leading_zero,single_attractor,lengths\r\n";
    for (const AtlasRow& row : rows) {
        const CycleSummary& c = row.Cycles;
        std::string lengths;
        for (const auto& [length, cycles] : c.Lengths) {
            lengths.append(lengths.empty() ? "" : ";")
                .append(std::to_string(length))
                .append(":")
                .append(std::to_string(cycles));
        }
        csv += std::to_string(row.Base) + "," + std::to_string(c.Digits) + "," +
               std::to_string(c.Cycles) + "," + std::to_string(c.Members) + "," +
               std::to_string(c.Longest) + "," + std::to_string(c.WithoutLeadingZero) + "," +
               (row.SingleAttractor ? "1" : "0") + "," + lengths + "\r\n";
    }
    return csv;
}

namespace {

// "n a(n)" lines from the first n on, up to the first gap.
std::string Terms(const std::vector<std::pair<int, std::size_t>>& terms) {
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
    std::map<int, std::vector<const AtlasRow*>> byBase;
    std::map<int, std::map<int, std::size_t>> byDigits; // digits, base, cycles
    for (const AtlasRow& row : rows) {
        byBase[row.Base].push_back(&row);
        byDigits[row.Cycles.Digits][row.Base] = row.Cycles.Cycles;
    }
    std::vector<std::pair<std::string, std::string>> files;
    for (auto& [base, of] : byBase) {
        std::sort(of.begin(), of.end(), [](const AtlasRow* a, const AtlasRow* b) {
            return a->Cycles.Digits < b->Cycles.Digits;
        });
        for (std::size_t column = 0; column < BFileColumns.size(); ++column) {
            std::vector<std::pair<int, std::size_t>> terms;
            for (const AtlasRow* row : of) {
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
            files.emplace_back(std::move(name), BFileHeader(what, provenance) + Terms(terms));
            // The encyclopedia's sequences start at 1 digit: a b-file of
            // theirs starts there too, or is not written.
            if (column == 3 && base >= FirstCitedBase &&
                base < FirstCitedBase + static_cast<int>(CitedSequences.size()) &&
                of.front()->Cycles.Digits == 1) {
                const std::string number =
                    CitedSequences[static_cast<std::size_t>(base - FirstCitedBase)];
                files.emplace_back(
                    "b" + number + ".txt",
                    BFileHeader("A" + number + " (Numora's definition): " + what, provenance) +
                        Terms(terms));
            }
        }
    }
    for (const auto& [digits, bases] : byDigits) {
        if (bases.size() < 2) {
            continue;
        }
        const std::vector<std::pair<int, std::size_t>> terms(bases.begin(), bases.end());
        std::string what = "a(n): the number of cycles of the routine on numbers of ";
        what.append(std::to_string(digits)).append(" digits in base n, 0's among them.");
        std::string name = "digits";
        name.append(std::to_string(digits)).append("-cycles.txt");
        files.emplace_back(std::move(name), BFileHeader(what, provenance) + Terms(terms));
    }
    return files;
}
