#pragma once

#include "model/Worksheet.h"
#include "routine/Routine.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// A Practice sheet as a SCORM package a learning platform takes: one ZIP
// with imsmanifest.xml at its root (one organization, one item, one SCO),
// sheet.json (the sheet the page opens) and Practice alone as the browser
// edition's build made it. The same sheet and page give the same bytes:
// the entries in one order, each with one fixed time. Plain C++, no Qt.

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

// The folder Practice alone is installed in, beside the running program
// (share/numora/scorm), as the build tree has it too; NUMORA_SCORM_PAGE, when
// set, names another.
std::filesystem::path InstalledScormPage();

std::string ScormManifest(const ScormSheet& sheet, const std::vector<std::string>& files);
std::string ScormSheetJson(const ScormSheet& sheet);

// The package's bytes, with every file of `page`. Throws std::runtime_error
// with the sentence to show when the page is not there or cannot be read.
std::string ScormPackage(const ScormSheet& sheet, const std::filesystem::path& page);
