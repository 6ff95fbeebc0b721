#pragma once

#include "model/Worksheet.h"
#include "routine/Routine.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A Practice sheet as a SCORM package a learning platform takes: one ZIP
// with imsmanifest.xml at its root (one organization, one item, one SCO),
// the schema files of its version beside it, sheet.json (the sheet the page
// opens) and Practice alone as the browser edition's build made it. The
// same sheet and page give the same bytes: the entries in one order, each
// with one fixed time. Plain C++, no Qt.

enum class ScormVersion { Scorm12, Scorm2004 };

struct ScormSheet {
    Routine Of{10, 4};
    int Count = 10;
    std::uint64_t Seed = 0;
    SheetMeasure Measure;
    int Variants = 0; // 1 to n: each pupil's variant by the platform's learner id
    ScormVersion Version = ScormVersion::Scorm12;
    std::optional<int> Pass; // the per cent of steps right at the first try; none: completed
};

// A pass mark as a teacher types it: a whole per cent from 0 to 100. None
// otherwise; an empty field is no pass mark, which is for the caller.
std::optional<int> ScormPassOfText(std::string_view text);
// Why `text` is not a pass mark, in a sentence for the Print window.
std::string ScormPassRefusal(std::string_view text);

// The folder Practice alone is installed in, beside the running program
// (share/numora/scorm), as the build tree has it too; NUMORA_SCORM_PAGE, when
// set, names another.
std::filesystem::path InstalledScormPage();

// The page's folder keeps each version's schema files under
// schemas/1.2/ and schemas/2004/; a package carries its own version's at
// its root, where a platform validating the manifest looks for them.
struct ScormEntry {
    std::string Name; // in the package
    std::string From; // the page's file it holds; empty: made from the sheet
};

// The package's entries in order: the manifest, then the rest by name.
// `pageFiles` are the page folder's files, as found there or as the
// build lists them for the page's Print.
std::vector<ScormEntry> ScormEntries(ScormVersion version,
                                     const std::vector<std::string>& pageFiles);

std::string ScormManifest(const ScormSheet& sheet, const std::vector<std::string>& pageFiles);
std::string ScormSheetJson(const ScormSheet& sheet);

// The package's bytes, with every file of `page`. Throws std::runtime_error
// with the sentence to show when the page is not there or cannot be read.
std::string ScormPackage(const ScormSheet& sheet, const std::filesystem::path& page);
