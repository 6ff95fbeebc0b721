#pragma once

#include <string>
#include <string_view>

// Every save of the program, on both faces and the command line: a file
// written whole or not at all. The bytes go to a new file beside the
// target, every write, the sync and the close checked; only then is it
// renamed over the target and the folder synced. On any failure the old
// file is left as it was, the new one removed, and CannotSave says which
// file and why. Plain C++ (POSIX), no Qt.

// A target that exists and is not a regular file (a device, a FIFO, a
// folder) is refused rather than replaced: a save means a file, and a
// node of the system is never swapped for one. A symbolic link is
// followed, so the link stays and the file it names is replaced.

// Whether the file is synced before it takes the target's place, and its
// folder first rid of what killed saves left. A checkpoint slice is
// neither: a slice torn by a power cut fails its checksum and is counted
// again, cheaper than a sync per slice, and its folder is tidied once, as
// it is opened.
enum class Durability { Synced, Unsynced };

// Writes `bytes` to `path`. Throws std::runtime_error "Cannot save <path>:
// <reason>" on failure.
void WriteWholeFile(const std::string& path, std::string_view bytes,
                    Durability durability = Durability::Synced);

// The new file beside a target, for a writer that writes a file by its
// name (the workbook library): made empty and held for this save, removed
// unless Place() moved it into the target's place.
class FileBeside {
public:
    // Throws CannotSave for a target that is not a regular file or a folder
    // where no file can be made.
    explicit FileBeside(const std::string& target, Durability durability = Durability::Synced);
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;
    ~FileBeside();

    const std::string& Path() const { return m_path; }
    // The folder the new file is in: the target's.
    std::string Folder() const;

    // Syncs the file (unless Unsynced), renames it over the target and
    // syncs the folder. Throws CannotSave, the target left as it was.
    void Place();

    // Writes all of `bytes` at the file's end. Throws CannotSave.
    void Append(std::string_view bytes);

private:
    std::string m_target; // as the user named it, for messages
    std::string m_placed; // the file replaced: the target, its link followed
    std::string m_path;
    int m_descriptor = -1;
    Durability m_durability;
};

// Whether `name` (no folder) is the name of a file beside a target.
bool IsFileBesideName(std::string_view name);

// Removes the files beside targets in `folder` that no save holds any
// longer (left by a killed save). A file a save is still writing is held
// by it and never removed.
void RemoveAbandonedFiles(const std::string& folder);
