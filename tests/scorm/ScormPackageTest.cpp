/*
 * Checks what goes into a SCORM package, at three levels: a whole zip read back from disk, the
 * bare list of its entries, and the parsing of a pass mark. The fixture writes a small page folder
 * with different text in each file, so a test can tell from an entry's bytes which source it was
 * copied from. Its zip goes through the real file system, because the reader opens it by path. The
 * other two tests are plain functions over values and need no folder.
 */
#include "scorm/ScormPackage.h"

#include "export/XlsxReader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file, so its bytes are on disk before the caller goes on. Binary mode keeps them exactly as
    // given on every platform.
    std::ofstream(file, std::ios::binary) << text;
}

// A page folder as the build installs it: the page, a script, and each
// version's schemas under schemas/.
class ScormPackageTest : public testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps tests of this fixture out of each other's folders.
        page =
            std::filesystem::temp_directory_path() /
            ("numora-scorm-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown can leave a folder of the same name, and its stale
        // files would be packed too. Where there is none, remove_all does nothing.
        std::filesystem::remove_all(page);
        Write(page / "scorm.html", "<!doctype html>");
        Write(page / "assets/practice.js", "Practice();");
        Write(page / "schemas/1.2/imscp_rootv1p1p2.xsd", "<one-two/>");
        Write(page / "schemas/2004/imscp_v1p1.xsd", "<two-thousand-four/>");
    }
    void TearDown() override { std::filesystem::remove_all(page); }

    // The zip lies beside the page folder, not in it, so it can't become part of a later package.
    // Both versions use the same path within a test: a second call overwrites the first zip, so
    // read one before saving the next.
    std::string Saved(ScormVersion version) {
        ScormSheet sheet;
        sheet.Seed = 7;
        sheet.Version = version;
        const std::string file =
            (page.parent_path() / (page.filename().string() + ".zip")).string();
        std::ofstream(file, std::ios::binary) << ScormPackage(sheet, page);
        return file;
    }

    std::filesystem::path page;
};

// The schemas of the package's own version at its root, beside the
// manifest, and neither the other version's nor the folder they came from;
// the manifest names the SCO's files and not the schemas.
TEST_F(ScormPackageTest, CarriesItsOwnVersionsSchemasBesideTheManifestAndNamesOnlyTheScosFiles) {
    struct Case {
        ScormVersion version;
        const char* own;
        const char* ownText;
        const char* other;
    };
    // The two cases mirror each other: the schema expected in one is the schema that must be
    // absent in the other.
    for (const Case& c :
         {Case{ScormVersion::Scorm12, "imscp_rootv1p1p2.xsd", "<one-two/>", "imscp_v1p1.xsd"},
          Case{ScormVersion::Scorm2004, "imscp_v1p1.xsd", "<two-thousand-four/>",
               "imscp_rootv1p1p2.xsd"}}) {
        SCOPED_TRACE(c.own);
        const std::string zip = Saved(c.version);
        EXPECT_EQ(ReadZipEntry(zip, c.own).toStdString(), c.ownText);
        // Absence shows as an exception: the reader is expected to throw for an entry the zip
        // lacks.
        EXPECT_THROW(ReadZipEntry(zip, c.other), std::runtime_error);
        EXPECT_THROW(ReadZipEntry(zip, (std::string("schemas/1.2/") + c.own).c_str()),
                     std::runtime_error);
        EXPECT_EQ(ReadZipEntry(zip, "assets/practice.js").toStdString(), "Practice();");
        const std::string manifest = ReadZipEntry(zip, "imsmanifest.xml").toStdString();
        EXPECT_NE(manifest.find("<file href=\"assets/practice.js\"/>"), std::string::npos);
        EXPECT_NE(manifest.find("<file href=\"sheet.json\"/>"), std::string::npos);
        EXPECT_EQ(manifest.find(".xsd\"/>"), std::string::npos) << manifest;
        // The leading space matters: schemaLocation separates its items by white space, so a name
        // still carrying its folder, such as schemas/1.2/imscp_rootv1p1p2.xsd, would not match.
        EXPECT_NE(manifest.find(std::string(" ") + c.own), std::string::npos)
            << "the manifest's schemaLocation names the schema beside it";
    }
}

// The manifest first, then every entry by name, whichever order the page's
// files come in: the page's Print and the command line zip the same.
TEST(ScormEntries, AreTheManifestThenTheRestByNameWithTheSheetMadeForThePackage) {
    // The order is by name inside the zip, not by source path: schemas/2004/xml.xsd would sort
    // before scorm.html, but as xml.xsd it comes last. The 1.2 schema must drop out of a 2004
    // package.
    const std::vector<ScormEntry> entries =
        ScormEntries(ScormVersion::Scorm2004, {"scorm.html", "schemas/2004/xml.xsd", "assets/a.js",
                                               "schemas/1.2/ims_xml.xsd", "lang/de.json"});
    std::vector<std::pair<std::string, std::string>> seen;
    for (const ScormEntry& entry : entries) {
        seen.emplace_back(entry.Name, entry.From);
    }
    // An empty second value marks an entry with no source file: the manifest and sheet.json are
    // generated.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"imsmanifest.xml", ""},
        {"assets/a.js", "assets/a.js"},
        {"lang/de.json", "lang/de.json"},
        {"scorm.html", "scorm.html"},
        {"sheet.json", ""},
        {"xml.xsd", "schemas/2004/xml.xsd"}};
    EXPECT_EQ(seen, expected);
}

// A pass mark is a whole per cent: what a teacher may type, and what not.
TEST(ScormPass, IsAWholePerCentFrom0To100) {
    // An empty optional means refused, which keeps the valid mark 0 apart from a refusal. Leading
    // zeros are accepted, so 007 gives 7, while a sign, a space, a point or a per cent sign
    // refuses the whole text.
    const std::pair<const char*, std::optional<int>> cases[] = {{"0", 0},
                                                                {"100", 100},
                                                                {"80", 80},
                                                                {"007", 7},
                                                                {"101", std::nullopt},
                                                                {"", std::nullopt},
                                                                {"-1", std::nullopt},
                                                                {"5.5", std::nullopt},
                                                                {"80%", std::nullopt},
                                                                {" 80", std::nullopt},
                                                                {"1000", std::nullopt},
                                                                {"eighty", std::nullopt}};
    for (const auto& [text, pass] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ScormPassOfText(text), pass);
    }
    EXPECT_EQ(ScormPassRefusal("120"),
              "The pass mark must be a whole per cent from 0 to 100, not \u201c120\u201d.");
}

} // namespace
