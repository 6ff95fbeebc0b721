/*
 * Turns a sheet and a list of page files into the text parts of a SCORM package, and reads the
 * typed pass mark that goes into them. Nothing here touches the disk: file names come in as a list
 * and text goes out. The manifest and the entry list both take their page files from one filter,
 * so the files the manifest names are the ones the package carries. The version picks the schema
 * folder, the manifest's head and the form of the pass rule.
 */
#include "ScormPackage.h"
#include "language/Translation.h"
#include "model/PrintText.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

// The package's per-sheet parts, which the page's Print makes too.

namespace {

// Works in one pass over the input, so the ampersand of an entity just written is not escaped
// again: "R&D" becomes "R&amp;D". Bytes outside ASCII go through unchanged, which keeps UTF-8 text
// whole. Apostrophes stay as they are, so attributes built with this must use double quotes.
std::string XmlText(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c == '&'   ? "&amp;"
               : c == '<' ? "&lt;"
               : c == '>' ? "&gt;"
               : c == '"' ? "&quot;"
                          : std::string(1, c);
    }
    return out;
}

std::string Title(const ScormSheet& sheet) {
    // Works on a copy, so the caller's sheet keeps its variant. With Variants set, each pupil gets
    // a variant of their own and the shared title must not name a single one.
    SheetMeasure measure = sheet.Measure;
    measure.Variant = sheet.Variants > 0 ? 0 : measure.Variant;
    return "Numora: " + SeedAndMeasureText(sheet.Seed, measure);
}

// What passing asks, in each version's terms: 1.2 holds the score in per
// cent against a mastery score, 2004 the scaled score against a measure.
std::string PassOfItem(const ScormSheet& sheet) {
    // Without a pass mark the item gets no rule at all, which differs from a mark of 0.
    if (!sheet.Pass) {
        return {};
    }
    if (sheet.Version == ScormVersion::Scorm12) {
        return "        <adlcp:masteryscore>" + std::to_string(*sheet.Pass) +
               "</adlcp:masteryscore>\n";
    }
    // The per cent as a fraction with two decimals: 80 gives "0.80", 5 gives "0.05" and 100 gives
    // "1.00". A mark from 0 to 100 takes four characters and the closing null, well within the
    // buffer.
    char measure[16];
    std::snprintf(measure, sizeof measure, "%.2f", *sheet.Pass / 100.0);
    return std::string("        <imsss:sequencing>\n          <imsss:objectives>\n"
                       "            <imsss:primaryObjective objectiveID=\"practice\" "
                       "satisfiedByMeasure=\"true\">\n"
                       "              <imsss:minNormalizedMeasure>") +
           measure +
           "</imsss:minNormalizedMeasure>\n            </imsss:primaryObjective>\n"
           "          </imsss:objectives>\n        </imsss:sequencing>\n";
}

constexpr std::string_view SchemaFolder = "schemas/";
constexpr std::string_view SheetFile = "sheet.json";

// The closing slash is part of the prefix: ScormEntries cuts off exactly this length, which leaves
// a bare file name for the package's root.
std::string_view SchemasOf(ScormVersion version) {
    return version == ScormVersion::Scorm12 ? "schemas/1.2/" : "schemas/2004/";
}

// The SCO's own files: the page's but the schemas, and the sheet.
std::vector<std::string> ScoFiles(const std::vector<std::string>& pageFiles) {
    std::vector<std::string> files;
    for (const std::string& file : pageFiles) {
        // A sheet.json lying in the page folder is left out here and the name added once below, so
        // the list holds it exactly once whether or not the page has one.
        if (!file.starts_with(SchemaFolder) && file != SheetFile) {
            files.push_back(file);
        }
    }
    files.emplace_back(SheetFile);
    // Sorted again because the added name went to the end; the result also no longer depends on
    // the order of the caller's list.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

// Takes one to three ASCII digits and nothing else, so a sign, a space or a decimal point is
// refused. "080" gives 80, while "101" passes the digit test and fails the range.
std::optional<int> ScormPassOfText(std::string_view text) {
    const bool digits =
        !text.empty() && text.size() <= 3 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Three digits at most keep std::stoi from throwing or overflowing. The -1 lies outside the
    // range, so text that is not a number leaves by the same refusal as one that is too large.
    const int pass = digits ? std::stoi(std::string(text)) : -1;
    return pass >= 0 && pass <= 100 ? std::optional<int>(pass) : std::nullopt;
}

std::string ScormPassRefusal(std::string_view text) {
    return Format(Translate("Scorm", "The pass mark must be a whole per cent from 0 to 100, "
                                     "not \u201c%1\u201d."),
                  {text});
}

std::vector<ScormEntry> ScormEntries(ScormVersion version,
                                     const std::vector<std::string>& pageFiles) {
    std::vector<ScormEntry> entries;
    for (const std::string& file : ScoFiles(pageFiles)) {
        // An empty From marks content made from the sheet; ScormPackage relies on it to tell
        // sheet.json from a file it has to read.
        entries.push_back({file, file == SheetFile ? std::string() : file});
    }
    const std::string_view schemas = SchemasOf(version);
    for (const std::string& file : pageFiles) {
        if (file.starts_with(schemas)) {
            // The schema moves to the root under its short name while From keeps the page's path:
            // "schemas/1.2/a.xsd" is stored as "a.xsd". Schemas of the other version match neither
            // loop and stay out.
            entries.push_back({file.substr(schemas.size()), file});
        }
    }
    std::sort(entries.begin(), entries.end(),
              [](const ScormEntry& a, const ScormEntry& b) { return a.Name < b.Name; });
    // Put in after the sort, since by name alone it would not be sure to come first.
    entries.insert(entries.begin(), {"imsmanifest.xml", {}});
    return entries;
}

std::string ScormManifest(const ScormSheet& sheet, const std::vector<std::string>& pageFiles) {
    const bool v12 = sheet.Version == ScormVersion::Scorm12;
    // Escaped once here, then used for both the organization and its item.
    const std::string title = XmlText(Title(sheet));
    std::string manifest = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    manifest +=
        v12 ? "<manifest identifier=\"org.numora.practice\" version=\"1\"\n"
              "          xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
              "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\"\n"
              "          xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
              "          xsi:schemaLocation=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2 "
              "imscp_rootv1p1p2.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 "
              "adlcp_rootv1p2.xsd\">\n"
              "  <metadata>\n    <schema>ADL SCORM</schema>\n"
              "    <schemaversion>1.2</schemaversion>\n  </metadata>\n"
            : "<manifest identifier=\"org.numora.practice\" version=\"1\"\n"
              "          xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\"\n"
              "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_v1p3\"\n"
              "          xmlns:imsss=\"http://www.imsglobal.org/xsd/imsss\"\n"
              "          xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
              "          xsi:schemaLocation=\"http://www.imsglobal.org/xsd/imscp_v1p1 "
              "imscp_v1p1.xsd http://www.adlnet.org/xsd/adlcp_v1p3 adlcp_v1p3.xsd "
              "http://www.imsglobal.org/xsd/imsss imsss_v1p0.xsd\">\n"
              "  <metadata>\n    <schema>ADL SCORM</schema>\n"
              "    <schemaversion>2004 4th Edition</schemaversion>\n  </metadata>\n";
    // The references must agree: the default names the organization's identifier, and the item's
    // identifierref names the resource "page" below. The attribute adlcp:scormtype is all lower
    // case in 1.2 but has a capital T in 2004, and XML names are case-sensitive.
    manifest += "  <organizations default=\"numora\">\n"
                "    <organization identifier=\"numora\">\n"
                "      <title>" +
                title +
                "</title>\n"
                "      <item identifier=\"practice\" identifierref=\"page\">\n"
                "        <title>" +
                title + "</title>\n" + PassOfItem(sheet) +
                "      </item>\n    </organization>\n  </organizations>\n  <resources>\n"
                "    <resource identifier=\"page\" type=\"webcontent\" " +
                (v12 ? "adlcp:scormtype" : "adlcp:scormType") + "=\"sco\" href=\"scorm.html\">\n";
    // Lists sheet.json with the page's files but not the schemas, which are in the package without
    // being part of the SCO.
    for (const std::string& file : ScoFiles(pageFiles)) {
        manifest += "      <file href=\"" + XmlText(file) + "\"/>\n";
    }
    manifest += "    </resource>\n  </resources>\n</manifest>\n";
    return manifest;
}

std::string ScormSheetJson(const ScormSheet& sheet) {
    // A default sheet gives {"scorm":"1.2","base":10,"digits":4,"count":10,"seed":"0"}. The seed
    // is written as a string because it has 64 bits, and a reader that holds numbers as doubles,
    // as JavaScript does, loses exactness above 2^53. The values are numbers or fixed words, so
    // nothing needs escaping.
    std::string json = std::string("{\"scorm\":\"") +
                       (sheet.Version == ScormVersion::Scorm12 ? "1.2" : "2004") +
                       "\",\"base\":" + std::to_string(sheet.Of.Base) +
                       ",\"digits\":" + std::to_string(sheet.Of.Digits) +
                       ",\"count\":" + std::to_string(sheet.Count) + ",\"seed\":\"" +
                       std::to_string(sheet.Seed) + "\"";
    // A StepsFrom of 0 means no limit on steps was set, and then both bounds are left out.
    if (sheet.Measure.StepsFrom != 0) {
        json += ",\"stepsFrom\":" + std::to_string(sheet.Measure.StepsFrom) +
                ",\"stepsTo\":" + std::to_string(sheet.Measure.StepsTo);
    }
    // Variants takes precedence: a sheet with one variant per pupil never carries a fixed
    // "variant" too, even if its measure still holds one.
    if (sheet.Variants > 0) {
        json += ",\"variants\":" + std::to_string(sheet.Variants);
    } else if (sheet.Measure.Variant != 0) {
        json += ",\"variant\":" + std::to_string(sheet.Measure.Variant);
    }
    // Tests whether a mark is present, not its value, so a pass mark of 0 is still written.
    if (sheet.Pass) {
        json += ",\"pass\":" + std::to_string(*sheet.Pass);
    }
    return json + "}\n";
}
