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

std::string AtlasJson(const AtlasRow& row) {
    const CycleSummary& c = row.Cycles;
    return "{\"base\": " + std::to_string(row.Base) + ", \"digits\": " + std::to_string(c.Digits) +
           ", \"cycles\": " + std::to_string(c.Cycles) +
           ", \"members\": " + std::to_string(c.Members) +
           ", \"longest\": " + std::to_string(c.Longest) +
           ", \"lengths\": " + LengthsJson(c.Lengths) +
           ", \"without_leading_zero\": " + std::to_string(c.WithoutLeadingZero) +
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

std::vector<std::pair<std::string, std::string>> AtlasBFiles(const std::vector<AtlasRow>& rows) {
    std::map<int, std::vector<const AtlasRow*>> byBase;
    for (const AtlasRow& row : rows) {
        byBase[row.Base].push_back(&row);
    }
    std::vector<std::pair<std::string, std::string>> files;
    for (auto& [base, of] : byBase) {
        std::sort(of.begin(), of.end(), [](const AtlasRow* a, const AtlasRow* b) {
            return a->Cycles.Digits < b->Cycles.Digits;
        });
        for (std::size_t column = 0; column < BFileColumns.size(); ++column) {
            std::string text;
            for (std::size_t i = 0; i < of.size(); ++i) {
                if (i > 0 && of[i]->Cycles.Digits != of[i - 1]->Cycles.Digits + 1) {
                    break; // a b-file's n run on without a gap
                }
                text.append(std::to_string(of[i]->Cycles.Digits))
                    .append(" ")
                    .append(std::to_string(Column(*of[i], column)))
                    .append("\n");
            }
            std::string name = "b";
            name.append(std::to_string(base))
                .append("-")
                .append(BFileColumns[column])
                .append(".txt");
            files.emplace_back(std::move(name), text);
        }
    }
    return files;
}
