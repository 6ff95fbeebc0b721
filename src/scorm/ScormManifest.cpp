#include "ScormPackage.h"
#include "model/PrintText.h"

#include <cstdio>

// The package's per-sheet parts, which the page's Print makes too.

namespace {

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
    SheetMeasure measure = sheet.Measure;
    measure.Variant = sheet.Variants > 0 ? 0 : measure.Variant;
    return "Numora: " + SeedAndMeasureText(sheet.Seed, measure);
}

// What passing asks, in each version's terms: 1.2 holds the score in per
// cent against a mastery score, 2004 the scaled score against a measure.
std::string PassOfItem(const ScormSheet& sheet) {
    if (!sheet.Pass) {
        return {};
    }
    if (sheet.Version == ScormVersion::Scorm12) {
        return "        <adlcp:masteryscore>" + std::to_string(*sheet.Pass) +
               "</adlcp:masteryscore>\n";
    }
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

} // namespace

std::string ScormManifest(const ScormSheet& sheet, const std::vector<std::string>& files) {
    const bool v12 = sheet.Version == ScormVersion::Scorm12;
    const std::string title = XmlText(Title(sheet));
    std::string manifest = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    manifest += v12 ? "<manifest identifier=\"org.numora.practice\" version=\"1\"\n"
                      "          xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
                      "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">\n"
                      "  <metadata>\n    <schema>ADL SCORM</schema>\n"
                      "    <schemaversion>1.2</schemaversion>\n  </metadata>\n"
                    : "<manifest identifier=\"org.numora.practice\" version=\"1\"\n"
                      "          xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\"\n"
                      "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_v1p3\"\n"
                      "          xmlns:imsss=\"http://www.imsglobal.org/xsd/imsss\">\n"
                      "  <metadata>\n    <schema>ADL SCORM</schema>\n"
                      "    <schemaversion>2004 4th Edition</schemaversion>\n  </metadata>\n";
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
    for (const std::string& file : files) {
        manifest += "      <file href=\"" + XmlText(file) + "\"/>\n";
    }
    manifest += "    </resource>\n  </resources>\n</manifest>\n";
    return manifest;
}

std::string ScormSheetJson(const ScormSheet& sheet) {
    std::string json = std::string("{\"scorm\":\"") +
                       (sheet.Version == ScormVersion::Scorm12 ? "1.2" : "2004") +
                       "\",\"base\":" + std::to_string(sheet.Of.Base) +
                       ",\"digits\":" + std::to_string(sheet.Of.Digits) +
                       ",\"count\":" + std::to_string(sheet.Count) + ",\"seed\":\"" +
                       std::to_string(sheet.Seed) + "\"";
    if (sheet.Measure.StepsFrom != 0) {
        json += ",\"stepsFrom\":" + std::to_string(sheet.Measure.StepsFrom) +
                ",\"stepsTo\":" + std::to_string(sheet.Measure.StepsTo);
    }
    if (sheet.Variants > 0) {
        json += ",\"variants\":" + std::to_string(sheet.Variants);
    } else if (sheet.Measure.Variant != 0) {
        json += ",\"variant\":" + std::to_string(sheet.Measure.Variant);
    }
    if (sheet.Pass) {
        json += ",\"pass\":" + std::to_string(*sheet.Pass);
    }
    return json + "}\n";
}
