/*
 * Gathers the installed page's files, adds the manifest and sheet made for one sheet, and packs
 * them into a ZIP held in memory. The page folder is listed once, and that list decides both the
 * entries and what the manifest names. File contents are read whole before packing starts.
 * Failures along the way are thrown as exceptions.
 */
#include "ScormPackage.h"

#include "language/Translation.h"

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

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened has failbit set
// without eofbit and so throws, while an empty file gives an empty string.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        throw std::runtime_error(
            Format(Translate("Scorm", "%1 could not be read."), {path.string()}));
    }
    return bytes;
}

// The page folder's files, in name order.
std::vector<std::string> PageFiles(const std::filesystem::path& page) {
    // The error code form returns false for a folder that is missing or barred instead of
    // throwing, so the reader gets the sentence below.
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
            // Relative, with forward slashes: the form that the "schemas/" prefixes are matched
            // against and that ZIP names use.
            files.push_back(entry.path().lexically_relative(page).generic_string());
        }
    }
    // The directory iterator promises no order, and the package's bytes must not depend on it.
    std::sort(files.begin(), files.end());
    return files;
}

// Drops the archive without writing it, for the paths that leave ZipOf by an exception.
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
    // The archive takes over one reference to the source and gives it up on closing. This second
    // one keeps the finished bytes alive to be read back afterwards.
    zip_source_keep(source);
    std::unique_ptr<zip_t, ZipCloser> archive(opened);
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the memory with the caller: libzip reads `bytes` when the archive is
        // closed, so `entries` must stay unchanged until then.
        zip_source_t* file = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            file == nullptr ? -1
                            : zip_file_add(archive.get(), name.c_str(), file, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive owns the source only once the add has succeeded; until then it is freed
            // here.
            zip_source_free(file);
            throw std::runtime_error(zip_strerror(archive.get()));
        }
        const auto at = static_cast<zip_uint64_t>(index);
        zip_set_file_compression(archive.get(), at, ZIP_CM_DEFLATE, 9);
        // A DOS date packs years since 1980, month and day: year 0, month 1 shifted by 5 and day 1
        // make 33. The time 0 is midnight.
        zip_file_set_dostime(archive.get(), at, 0, (1 << 5) | 1, 0);
    }
    // The compressing and writing happen here. On failure the archive still exists and owns its
    // message, so the text is copied before anything is freed.
    if (zip_close(archive.get()) != 0) {
        const std::string problem = zip_strerror(archive.get());
        zip_source_free(source);
        throw std::runtime_error(problem);
    }
    // A successful close has already freed the archive, and discarding it again would free it
    // twice.
    archive.release();
    std::string bytes;
    if (zip_source_open(source) == 0) {
        zip_source_seek(source, 0, SEEK_END);
        // The position at the end is the size. libzip reports errors as -1, which the max turns
        // into 0 before it could become a huge unsigned size.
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
    // The link leads to the real program file, so /usr/bin/numora gives /usr/share/numora/scorm
    // even when started through a symlink elsewhere.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / "../share/numora/scorm").lexically_normal();
}

std::string ScormPackage(const ScormSheet& sheet, const std::filesystem::path& page) {
    const std::vector<std::string> files = PageFiles(page);
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [name, from] : ScormEntries(sheet.Version, files)) {
        // The name is tested first because the manifest's From is empty too, just like that of
        // sheet.json.
        entries.emplace_back(name, name == "imsmanifest.xml" ? ScormManifest(sheet, files)
                                   : from.empty()            ? ScormSheetJson(sheet)
                                                             : ReadWhole(page / from));
    }
    return ZipOf(entries);
}
