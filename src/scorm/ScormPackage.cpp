#include "ScormPackage.h"

#include "language/Translation.h"
#include "model/PrintText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>
#include <zip.h>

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

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        throw std::runtime_error(
            Format(Translate("Scorm", "%1 could not be read."), {path.string()}));
    }
    return bytes;
}

// The page's files by their names in the package, in name order.
std::vector<std::string> PageFiles(const std::filesystem::path& page) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(page / "scorm.html", error)) {
        throw std::runtime_error(
            Format(Translate("Scorm", "Practice for a learning platform is not installed in %1: "
                                      "scripts/build-web.sh builds it there."),
                   {page.string()}));
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(page)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path().lexically_relative(page).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

// The entries deflated, each at 1980-01-01 00:00, the ZIP format's first day.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* opened =
        source == nullptr ? nullptr : zip_open_from_source(source, ZIP_TRUNCATE, &error);
    if (opened == nullptr) {
        zip_source_free(source);
        throw std::runtime_error(zip_error_strerror(&error));
    }
    zip_source_keep(source);
    std::unique_ptr<zip_t, ZipCloser> archive(opened);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* file = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            file == nullptr ? -1
                            : zip_file_add(archive.get(), name.c_str(), file, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(file);
            throw std::runtime_error(zip_strerror(archive.get()));
        }
        const auto at = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(archive.get(), at, ZIP_CM_DEFLATE, 9);
        zip_file_set_dostime(archive.get(), at, 0, (1 << 5) | 1, 0);
    }
    if (zip_close(archive.get()) != 0) {
        const std::string problem = zip_strerror(archive.get());
        zip_source_free(source);
        throw std::runtime_error(problem);
    }
    archive.release();
    std::string bytes;
    if (zip_source_open(source) == 0) {
        zip_source_seek(source, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(std::max<zip_int64_t>(0, zip_source_tell(source))));
        zip_source_seek(source, 0, SEEK_SET);
        const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
        zip_source_close(source);
        bytes.resize(static_cast<std::size_t>(std::max<zip_int64_t>(0, read)));
    }
    zip_source_free(source);
    return bytes;
}

} // namespace

std::filesystem::path InstalledScormPage() {
    // Elsewhere where the tests put a page of their own.
    if (const char* page = std::getenv("NUMORA_SCORM_PAGE"); page != nullptr && *page != '\0') {
        return page;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / "../share/numora/scorm").lexically_normal();
}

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

std::string ScormPackage(const ScormSheet& sheet, const std::filesystem::path& page) {
    std::vector<std::string> files = PageFiles(page);
    std::vector<std::pair<std::string, std::string>> entries;
    files.push_back("sheet.json");
    std::sort(files.begin(), files.end());
    entries.emplace_back("imsmanifest.xml", ScormManifest(sheet, files));
    for (const std::string& file : files) {
        entries.emplace_back(file,
                             file == "sheet.json" ? ScormSheetJson(sheet) : ReadWhole(page / file));
    }
    return ZipOf(entries);
}
