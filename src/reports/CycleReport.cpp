/*
 * Turns a routine's cycles into the text and JSON the command line prints. The cycles are first
 * condensed into a CycleSummary, either from a census alone or, through ListedSummaryOf, from the
 * complete list, which also gives the published convention, the hash and the list itself. The text
 * reports then go through TableText, which aligns by display columns, and the JSON reports through
 * CensusJsonKeys, so that a single routine and a range write the same keys. Summaries of a range
 * must come with digit counts going up, since the first row holding a length is reported as its
 * first appearance.
 */
#include "CycleReport.h"

#include "SurveyReport.h"
#include "language/Translation.h"
#include "routine/Numeral.h"
#include "routine/RunLength.h"
#include "routine/Sha256.h"
#include "routine/Tuples.h"

#include <algorithm>

namespace {

// Columns as a terminal lays text out: two for a character of the wide
// East Asian scripts (a Chinese heading), none for a mark that combines
// with the letter before it (a Devanagari vowel sign), one for the rest.
int ColumnsOf(char32_t c) {
    // Both ends of a range are included. The zero-width ranges are tested before the wide ones,
    // and whatever neither test claims takes one column.
    const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    if (in(0x0300, 0x036F) || in(0x0900, 0x0902) || c == 0x093A || c == 0x093C ||
        in(0x0941, 0x0948) || c == 0x094D || in(0x0951, 0x0957) || in(0x0962, 0x0963) ||
        in(0x200B, 0x200D)) {
        return 0;
    }
    if (in(0x1100, 0x115F) || in(0x2E80, 0x303E) || in(0x3041, 0x33FF) || in(0x3400, 0x4DBF) ||
        in(0x4E00, 0x9FFF) || in(0xA000, 0xA4CF) || in(0xAC00, 0xD7A3) || in(0xF900, 0xFAFF) ||
        in(0xFE30, 0xFE4F) || in(0xFF00, 0xFF60) || in(0xFFE0, 0xFFE6) || in(0x20000, 0x3FFFD)) {
        return 2;
    }
    return 1;
}

// Counts display columns, not bytes, so that headings in other scripts and the multiplication sign
// of LengthsText line up. The lead byte alone decides a character's length, so the text has to be
// well-formed UTF-8.
std::size_t Width(const std::string& utf8) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. The sign of LengthsText is C3 97: 0xC3 leaves 3, and 3 shifted by six
        // with 0x17 added gives 0xD7, one column wide.
        char32_t c = length == 1 ? char32_t{lead} : char32_t{lead} & (0x7Fu >> length);
        // The second condition stops at the end of the string, so a character cut short is not
        // read past it.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            c = (c << 6) | (char32_t{static_cast<unsigned char>(utf8[i + k])} & 0x3Fu);
        }
        width += static_cast<std::size_t>(ColumnsOf(c));
        i += length;
    }
    return width;
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t have = Width(text);
    // The comparison comes before the subtraction because both are unsigned: text wider than the
    // column would otherwise wrap round to an enormous padding. Such text is returned whole, never
    // cut.
    return std::string(width > have ? width - have : 0, ' ') + text;
}

// QT_TRANSLATE_NOOP only marks the headings for translation; CycleTableText translates them when
// it prints, in the language then in use. Their order and number must match the cells it writes
// for each row.
const char* const CycleColumns[] = {QT_TRANSLATE_NOOP("CycleReport", "Digits"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Cycles"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Members"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Longest"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Without a leading zero"),
                                    QT_TRANSLATE_NOOP("CycleReport", "Lengths")};

// The second table of a range: the published convention and the witness.
const char* const ConventionColumns[] = {
    QT_TRANSLATE_NOOP("CycleReport", "Digits"),
    QT_TRANSLATE_NOOP("CycleReport", "Tuples"),
    QT_TRANSLATE_NOOP("CycleReport", "Periodic tuples"),
    QT_TRANSLATE_NOOP("CycleReport", "SHA-256"),
    QT_TRANSLATE_NOOP("CycleReport", "Lengths without a leading zero"),
    QT_TRANSLATE_NOOP("CycleReport", "Smallest of each length")};

// "1: 0; 7: 8429652", a length's smallest member after it.
std::string SmallestText(const std::map<std::size_t, std::string>& smallest) {
    // The map is ordered by length, so the lengths come out ascending without sorting. An empty
    // map gives an empty text.
    std::string text;
    for (const auto& [length, member] : smallest) {
        text.append(text.empty() ? "" : "; ")
            .append(std::to_string(length))
            .append(": ")
            .append(member);
    }
    return text;
}

// A member in JSON: a string in run-length form, or past base 36 the list
// of its digits, [12, 0, 35, 7], as every number of those bases is.
std::string MemberJson(const std::string& member, int base) {
    if (base <= HighestLetterBase) {
        return JsonString(member);
    }
    std::vector<int> digits;
    // The run-length form is expanded first, because ReadNumeral is to see one digit after another
    // and not a repeat count.
    ReadNumeral(RunLengthDigits(member, base), base, digits);
    return NumeralJson(digits);
}

std::string SmallestJson(const std::map<std::size_t, std::string>& smallest, int base) {
    std::string json = "{";
    for (const auto& [length, member] : smallest) {
        // The opening brace makes the size 1, so only the first entry goes without a comma; an
        // empty map closes at once as {}.
        json.append(json.size() > 1 ? ", \"" : "\"")
            .append(std::to_string(length))
            .append("\": ")
            .append(MemberJson(member, base));
    }
    return json + "}";
}

// The members, "[\"4 3^247 2087\", …]".
std::string MembersJson(const std::vector<std::string>& members, int base) {
    std::string json = "[";
    for (std::size_t m = 0; m < members.size(); ++m) {
        json.append(m > 0 ? ", " : "").append(MemberJson(members[m], base));
    }
    return json + "]";
}

} // namespace

// JSON keys have to be strings, so the lengths are quoted while the numbers of cycles stay
// numbers. Keys ascend, as the map is ordered by length.
std::string LengthsJson(const std::map<std::size_t, std::size_t>& lengths) {
    std::string json = "{";
    for (const auto& [length, cycles] : lengths) {
        json.append(json.size() > 1 ? ", \"" : "\"")
            .append(std::to_string(length))
            .append("\": ")
            .append(std::to_string(cycles));
    }
    return json + "}";
}

// Adds up members and cycles with a leading zero while it writes the lines, and takes the
// histogram at the end from CensusOf over the same list. Members are printed in the form they come
// in, so CycleListReport can pass its run-length list here.
std::string CyclesText(const Routine& routine, const std::vector<Cycle>& cycles) {
    std::string text = RoutineName(routine) + "\n";
    std::size_t members = 0;
    std::size_t leadingZero = 0;
    for (const Cycle& cycle : cycles) {
        const bool zero = HasLeadingZero(cycle);
        text += "  ";
        // Each variant is a whole sentence for the translator, rather than a common start with a
        // piece added, since word order differs between languages.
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
    text += '\n';
    text +=
        Format(Translate("CycleReport", "Lengths: %1"), {LengthsText(CensusOf(cycles).Lengths)});
    text += '\n';
    return text;
}

// Carries neither provenance nor witness, unlike CycleSummaryJson. Members are written or read as
// they stand, with no run-length expansion, so past base 36 they must be plain numerals that
// ReadNumeral takes.
std::string CyclesJson(const Routine& routine, const std::vector<Cycle>& cycles) {
    std::string json = "{\"base\": " + std::to_string(routine.Base) +
                       ", \"digits\": " + std::to_string(routine.Digits) + ", \"cycles\": [";
    for (std::size_t c = 0; c < cycles.size(); ++c) {
        json += c > 0 ? ", {\"members\": [" : "{\"members\": [";
        const std::vector<std::string>& members = cycles[c].Members;
        for (std::size_t m = 0; m < members.size(); ++m) {
            json += m > 0 ? ", " : "";
            if (routine.Base > HighestLetterBase) { // a list of digits past base 36
                std::vector<int> digits;
                ReadNumeral(members[m], routine.Base, digits);
                json += NumeralJson(digits);
            } else { // digits and capital letters only: nothing to escape
                json += "\"" + members[m] + "\"";
            }
        }
        json += "], \"length\": " + std::to_string(members.size()) + "}";
    }
    return json + "], \"lengths\": " + LengthsJson(CensusOf(cycles).Lengths) + "}\n";
}

CycleSummary SummaryOf(int digits, const std::vector<Cycle>& cycles) {
    return SummaryOf(digits, CensusOf(cycles));
}

// Fills only what a census knows. The fields that need a list keep their defaults, and the empty
// hash among them is what later makes ListedJsonKeys write null.
CycleSummary SummaryOf(int digits, const CycleCensus& census) {
    CycleSummary row;
    row.Digits = digits;
    row.Cycles = census.Cycles;
    row.Members = census.Members;
    row.Longest = census.Longest;
    row.WithoutLeadingZero = census.WithoutLeadingZero;
    row.Lengths = census.Lengths;
    return row;
}

// The order in which cycles are passed does not change the bytes, since the lines are sorted, but
// the order of members within a cycle does: each cycle must already start at its smallest. Any
// change to separators or member form changes the hash that other programs compare with.
std::string CycleListBytes(const std::vector<Cycle>& cycles) {
    std::vector<std::string> lines;
    lines.reserve(cycles.size());
    for (const Cycle& cycle : cycles) {
        std::string& line = lines.emplace_back();
        for (const std::string& member : cycle.Members) {
            // The line is still empty only before its first member, which therefore gets no comma.
            line.append(line.empty() ? "" : ",").append(member);
        }
        line += '\n';
    }
    // std::string compares its characters as unsigned bytes, whatever the locale, which gives the
    // byte order the hash depends on. The line feed is already part of each line here; it sorts
    // below the comma, so a line that ends comes before one that continues with another member.
    std::sort(lines.begin(), lines.end());
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
    }
    return bytes;
}

// Takes the list by value because the summary keeps it. The list must be complete and ordered by
// smallest member: the smallest of each length and the number of periodic tuples are both read
// from it without a check.
CycleSummary ListedSummaryOf(const Routine& routine, std::vector<Cycle> cycles) {
    CycleSummary row = SummaryOf(routine.Digits, cycles);
    for (const Cycle& cycle : cycles) {
        if (!HasLeadingZero(cycle)) {
            // The map's entry starts at 0 when a length is first met, so a length whose cycles all
            // have a leading zero gets no entry at all, here or among the smallest members.
            ++row.LengthsWithoutLeadingZero[cycle.Members.size()];
            // By smallest member already: the first of a length is its smallest.
            row.SmallestWithoutLeadingZero.emplace(cycle.Members.size(), cycle.Members.front());
        }
    }
    // Each member of a cycle is one periodic tuple, so the census's member count serves for both.
    // The hash has to be taken before the list is moved into the row below; afterwards there would
    // be no cycles left to hash.
    row.Witness = {TupleCount(routine.Base, routine.Digits), row.Members,
                   Sha256Hex(CycleListBytes(cycles))};
    row.List = std::move(cycles);
    return row;
}

namespace {

// The keys only a list of every cycle gives; null where the cycles were
// counted without being listed (the atlas's three and four digits).
std::string ListedJsonKeys(int base, const CycleSummary& row) {
    // ListedSummaryOf sets the hash together with the other list-only fields, so its absence
    // stands for all of them. A list without cycles still has a hash, 64 hexadecimal digits over
    // no bytes, and is not mistaken for a missing list. Both branches write the same five keys in
    // the same order, so a reader finds them in every line.
    if (row.Witness.Sha256.empty()) {
        return ", \"lengths_without_leading_zero\": null, \"smallest_without_leading_zero\": null"
               ", \"tuples\": null, \"periodic_tuples\": null, \"sha256\": null";
    }
    return ", \"lengths_without_leading_zero\": " + LengthsJson(row.LengthsWithoutLeadingZero) +
           ", \"smallest_without_leading_zero\": " +
           SmallestJson(row.SmallestWithoutLeadingZero, base) +
           ", \"tuples\": " + std::to_string(row.Witness.Tuples) +
           ", \"periodic_tuples\": " + std::to_string(row.Witness.PeriodicTuples) +
           ", \"sha256\": " + JsonString(row.Witness.Sha256);
}

} // namespace

// Returns bare keys with no braces and no comma at either end; the caller opens the object before
// them and continues or closes it after them.
std::string CensusJsonKeys(int base, const CycleSummary& row) {
    return "\"base\": " + std::to_string(base) + ", \"digits\": " + std::to_string(row.Digits) +
           ", \"cycles\": " + std::to_string(row.Cycles) +
           ", \"members\": " + std::to_string(row.Members) +
           ", \"longest\": " + std::to_string(row.Longest) +
           ", \"lengths\": " + LengthsJson(row.Lengths) +
           ", \"without_leading_zero\": " + std::to_string(row.WithoutLeadingZero) +
           ListedJsonKeys(base, row);
}

std::string CycleListReport(const Routine& routine, const CycleSummary& listed,
                            const Provenance& provenance, bool json) {
    // A single routine goes through the same function as each row of a range, which keeps the two
    // JSON shapes identical.
    if (json) {
        return CycleSummaryJson(routine.Base, listed, provenance);
    }
    // Needs a summary that still holds its list, as from ListedSummaryOf: the lines and totals are
    // worked out again from the list, while the convention and the witness are read from the
    // summary.
    return CyclesText(routine, listed.List) +
           Format(Translate("CycleReport", "Lengths without a leading zero: %1"),
                  {LengthsText(listed.LengthsWithoutLeadingZero)}) +
           "\n" +
           Format(Translate("CycleReport", "Smallest of each length without a leading zero: %1"),
                  {SmallestText(listed.SmallestWithoutLeadingZero)}) +
           "\n" +
           Format(Translate("CycleReport", "Tuples: %1, periodic tuples: %2, SHA-256: %3"),
                  {std::to_string(listed.Witness.Tuples),
                   std::to_string(listed.Witness.PeriodicTuples), listed.Witness.Sha256}) +
           "\n" + ProvenanceText(provenance);
}

std::string LengthsText(const std::map<std::size_t, std::size_t>& lengths) {
    std::string text;
    for (const auto& [length, cycles] : lengths) {
        if (!text.empty()) {
            text += ' ';
        }
        // The sign takes two bytes in UTF-8 but one column on screen, so a cell's size() would
        // overstate its width.
        text.append(std::to_string(length)).append("\u00d7").append(std::to_string(cycles));
    }
    return text;
}

std::string TableText(const std::vector<std::vector<std::string>>& cells) {
    // The first row fixes the number of columns. A later row may be shorter, but a longer one
    // would index past the end of widths, so a heading has to be added together with each new
    // cell. No rows at all give an empty text.
    std::vector<std::size_t> widths(cells.empty() ? 0 : cells[0].size(), 0);
    for (const auto& line : cells) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            // Headings count towards the width too: under "Digits", six columns wide, a cell "4"
            // gets five spaces before it.
            widths[c] = std::max(widths[c], Width(line[c]));
        }
    }
    std::string text;
    for (const auto& line : cells) {
        for (std::size_t c = 0; c < line.size(); ++c) {
            // The histogram last, from the left: it is read, not summed.
            text +=
                (c > 0 ? "  " : "") + (c + 1 < line.size() ? PadLeft(line[c], widths[c]) : line[c]);
        }
        text += '\n';
    }
    return text;
}

std::string CycleTableText(int base, const std::string& range,
                           const std::vector<CycleSummary>& rows) {
    // The first row is made from the headings, then one row follows for each digit count;
    // TableText relies on both having the same number of cells.
    std::vector<std::vector<std::string>> cells;
    cells.emplace_back();
    for (const char* column : CycleColumns) {
        cells.back().push_back(Translate("CycleReport", column));
    }
    for (const CycleSummary& row : rows) {
        cells.push_back({std::to_string(row.Digits), std::to_string(row.Cycles),
                         std::to_string(row.Members), std::to_string(row.Longest),
                         std::to_string(row.WithoutLeadingZero), LengthsText(row.Lengths)});
    }
    std::string text =
        Format(Translate("Routine", "Base %1, %2 digits"), {std::to_string(base), range}) + "\n" +
        TableText(cells);
    // The census: where each length first appears, and plainly whether a
    // cycle of length 6 does.
    std::map<std::size_t, int> first;
    for (const CycleSummary& row : rows) {
        for (const auto& [length, cycles] : row.Lengths) {
            // emplace leaves an existing entry alone, so the earliest row wins. With length 1 at 4
            // digits and lengths 1 and 2 at 5 digits, the map ends as 1 to 4 and 2 to 5. Rows in
            // another order would report a wrong first digit count.
            first.emplace(length, row.Digits);
        }
    }
    std::string lengths;
    for (const auto& [length, digits] : first) {
        // Two numbers go in separately: the digit count chooses the plural form and fills %n
        // through PutCount, then Format puts the length in place of %1.
        text += Format(PutCount(TranslateCount("CycleReport", "Length %1 first at %n digit",
                                               "Length %1 first at %n digits", digits),
                                std::to_string(digits)),
                       {std::to_string(length)}) +
                "\n";
        lengths.append(lengths.empty() ? "" : ", ").append(std::to_string(length));
    }
    text += Format(Translate("CycleReport", "Lengths found for %1 digits: %2."), {range, lengths}) +
            "\n";
    // Looked up on its own so that the answer is printed either way, and not left for the reader
    // to infer from the lengths listed above.
    const auto six = first.find(6);
    text += (six == first.end()
                 ? Format(Translate("CycleReport", "No cycle of length 6 for %1 digits."), {range})
                 : Format(Translate("CycleReport", "A cycle of length 6 first at %1 digits."),
                          {std::to_string(six->second)})) +
            "\n";
    return text;
}

std::string CycleSummaryJson(int base, const CycleSummary& row, const Provenance& provenance) {
    // JsonLineStart has to leave the object open at the point where a first key can follow, as
    // CensusJsonKeys begins with a key and not a comma. The line feed at the end makes it one line
    // of JSON Lines.
    std::string json = JsonLineStart(provenance) + CensusJsonKeys(base, row) + ", \"list\": [";
    for (std::size_t c = 0; c < row.List.size(); ++c) {
        json.append(c > 0 ? ", " : "")
            .append("{\"members\": ")
            .append(MembersJson(row.List[c].Members, base))
            .append(", \"length\": ")
            .append(std::to_string(row.List[c].Members.size()))
            .append("}");
    }
    return json + "]}\n";
}

namespace {

// After the table of a range: the published convention and the witness,
// a row a digit count, and where each length first appears without a
// leading zero.
std::string ConventionText(const std::vector<CycleSummary>& rows) {
    // Starts with one empty row for the headings, so that back() is valid at once. The cells below
    // follow the order of ConventionColumns.
    std::vector<std::vector<std::string>> cells(1);
    for (const char* column : ConventionColumns) {
        cells.back().push_back(Translate("CycleReport", column));
    }
    std::map<std::size_t, int> first;
    for (const CycleSummary& row : rows) {
        cells.push_back({std::to_string(row.Digits), std::to_string(row.Witness.Tuples),
                         std::to_string(row.Witness.PeriodicTuples), row.Witness.Sha256,
                         LengthsText(row.LengthsWithoutLeadingZero),
                         SmallestText(row.SmallestWithoutLeadingZero)});
        // Counts only cycles without a leading zero, so a length may first appear at a higher
        // digit count here than in the first table, or not at all.
        for (const auto& [length, cycles] : row.LengthsWithoutLeadingZero) {
            first.emplace(length, row.Digits);
        }
    }
    std::string text = TableText(cells);
    for (const auto& [length, digits] : first) {
        text += Format(PutCount(TranslateCount(
                                    "CycleReport",
                                    "Without a leading zero, length %1 first at %n digit",
                                    "Without a leading zero, length %1 first at %n digits", digits),
                                std::to_string(digits)),
                       {std::to_string(length)}) +
                "\n";
    }
    return text;
}

} // namespace

std::string CycleRangeReport(int base, const std::vector<CycleSummary>& rows,
                             const Provenance& provenance, bool json) {
    if (!json) {
        // front() and back() need at least one row, hence the test. Rows from 3 to 5 digits give
        // "3-5", and a single row of 4 digits gives "4-4".
        const std::string range = rows.empty() ? std::string()
                                               : std::to_string(rows.front().Digits) + "-" +
                                                     std::to_string(rows.back().Digits);
        return CycleTableText(base, range, rows) + ConventionText(rows) +
               ProvenanceText(provenance);
    }
    std::string lines;
    for (const CycleSummary& row : rows) {
        // Each line carries the provenance itself, so it can be read apart from the others,
        // whereas the text states it once at the end. No rows give an empty string.
        lines += CycleSummaryJson(base, row, provenance);
    }
    return lines;
}
