/*
 * Formats the cycles of a routine as readable text or as JSON. One pair of functions writes out
 * every cycle of a single routine; for a range of digit counts, SummaryOf first reduces each
 * count's cycles to one row, which the table or the JSON line then prints. The text goes through
 * the translations, while the JSON keeps fixed keys, so a program reading it does not depend on
 * the language. Each text and JSON result ends with a newline.
 */
#include "CycleReport.h"

#include "SurveyReport.h"
#include "language/Translation.h"

#include <algorithm>

namespace {

// Characters as a terminal lays them out: one per code point, near enough
// for headings in any of the catalogues' scripts.
std::size_t Width(const std::string& utf8) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting all the others counts
    // code points: "é" is two bytes but has width 1.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t have = Width(text);
    // The comparison comes first because the unsigned difference would wrap around for a text
    // wider than the column; such a text is returned unpadded.
    return std::string(width > have ? width - have : 0, ' ') + text;
}

// Only marked for translation here; CycleTableText looks the headings up when it runs. Their order
// must match the cells it writes for each row.
const char* const CycleColumns[] = {
    QT_TRANSLATE_NOOP("CycleReport", "Digits"), QT_TRANSLATE_NOOP("CycleReport", "Cycles"),
    QT_TRANSLATE_NOOP("CycleReport", "Members"), QT_TRANSLATE_NOOP("CycleReport", "Longest"),
    QT_TRANSLATE_NOOP("CycleReport", "Without a leading zero")};

} // namespace

std::string CyclesText(const Routine& routine, const std::vector<Cycle>& cycles) {
    std::string text = RoutineName(routine) + "\n";
    std::size_t members = 0;
    std::size_t leadingZero = 0;
    for (const Cycle& cycle : cycles) {
        const bool zero = HasLeadingZero(cycle);
        text += "  ";
        text += Format(zero ? Translate("CycleReport", "%1: length %2, with a leading zero")
                            : Translate("CycleReport", "%1: length %2"),
                       {MembersText(cycle.Members), std::to_string(cycle.Members.size())});
        text += '\n';
        members += cycle.Members.size();
        leadingZero += zero ? 1u : 0u;
    }
    text += Format(
        Translate("CycleReport", "Cycles: %1, members: %2, with a leading zero: %3"),
        {std::to_string(cycles.size()), std::to_string(members), std::to_string(leadingZero)});
    return text + "\n";
}

std::string CyclesJson(const Routine& routine, const std::vector<Cycle>& cycles) {
    std::string json = "{\"base\": " + std::to_string(routine.Base) +
                       ", \"digits\": " + std::to_string(routine.Digits) + ", \"cycles\": [";
    for (std::size_t c = 0; c < cycles.size(); ++c) {
        // The comma goes before each element but the first, so an empty list comes out as [] with
        // nothing to trim.
        json += c > 0 ? ", {\"members\": [" : "{\"members\": [";
        const std::vector<std::string>& members = cycles[c].Members;
        for (std::size_t m = 0; m < members.size(); ++m) {
            // Digits and capital letters only: nothing to escape.
            json += (m > 0 ? ", \"" : "\"") + members[m] + "\"";
        }
        json += "], \"length\": " + std::to_string(members.size()) + "}";
    }
    return json + "]}\n";
}

// Cycles of lengths 1, 2 and 4, one of them with a leading zero, give 3 cycles, 7 members, longest
// 4 and 2 without a leading zero. That last figure counts cycles, not members. Without cycles, all
// four stay 0.
CycleSummary SummaryOf(int digits, const std::vector<Cycle>& cycles) {
    CycleSummary row;
    row.Digits = digits;
    row.Cycles = cycles.size();
    for (const Cycle& cycle : cycles) {
        row.Members += cycle.Members.size();
        row.Longest = std::max(row.Longest, cycle.Members.size());
        row.WithoutLeadingZero += HasLeadingZero(cycle) ? 0u : 1u;
    }
    return row;
}

std::string CycleTableText(int base, const std::string& range,
                           const std::vector<CycleSummary>& rows) {
    std::vector<std::vector<std::string>> cells;
    cells.emplace_back();
    for (const char* column : CycleColumns) {
        cells.back().push_back(Translate("CycleReport", column));
    }
    for (const CycleSummary& row : rows) {
        cells.push_back({std::to_string(row.Digits), std::to_string(row.Cycles),
                         std::to_string(row.Members), std::to_string(row.Longest),
                         std::to_string(row.WithoutLeadingZero)});
    }
    // Measured once all cells are there, headings included, so a long translated heading widens
    // its column. There is one width per heading, so a row must not have more cells than there are
    // headings.
    std::vector<std::size_t> widths(std::size(CycleColumns), 0);
    for (const auto& line : cells) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            widths[c] = std::max(widths[c], Width(line[c]));
        }
    }
    std::string text =
        Format(Translate("Routine", "Base %1, %2 digits"), {std::to_string(base), range}) + "\n";
    for (const auto& line : cells) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            text += (c > 0 ? "  " : "") + PadLeft(line[c], widths[c]);
        }
        text += '\n';
    }
    return text;
}

std::string CycleSummaryJson(int base, const CycleSummary& row) {
    return "{\"base\": " + std::to_string(base) + ", \"digits\": " + std::to_string(row.Digits) +
           ", \"cycles\": " + std::to_string(row.Cycles) +
           ", \"members\": " + std::to_string(row.Members) +
           ", \"longest\": " + std::to_string(row.Longest) +
           ", \"without_leading_zero\": " + std::to_string(row.WithoutLeadingZero) + "}\n";
}
