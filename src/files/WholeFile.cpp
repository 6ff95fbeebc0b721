#include "WholeFile.h"

#include "errors/ErrorText.h"
#include "language/Translation.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view Prefix = ".Numora-";
constexpr std::string_view Unique = "XXXXXX"; // mkstemp's letters and digits

[[noreturn]] void FailWithErrno(const std::string& target, int error) {
    throw CannotSave(target, std::strerror(error));
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Read once: umask() can only be read by setting it, which would race with
// another thread making a file.
mode_t NewFileMode() {
    static const mode_t mode = [] {
        const mode_t mask = umask(0);
        umask(mask);
        return 0666 & ~mask;
    }();
    return mode;
}

// The file a save of `target` replaces: a link's file, so the link stays.
std::string FileReplaced(const std::string& target, struct stat& file, bool& exists) {
    exists = stat(target.c_str(), &file) == 0;
    struct stat link {};
    if (exists && lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        const auto release = [](char* path) { std::free(path); };
        const std::unique_ptr<char, decltype(release)> resolved(realpath(target.c_str(), nullptr),
                                                                release);
        if (resolved != nullptr) {
            return resolved.get();
        }
    }
    return target;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

bool IsFileBesideName(std::string_view name) {
    if (name.size() != Prefix.size() + Unique.size() || name.substr(0, Prefix.size()) != Prefix) {
        return false;
    }
    for (const char c : name.substr(Prefix.size())) {
        const bool alphanumeric =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alphanumeric) {
            return false;
        }
    }
    return true;
}

// A save holds its file locked from the moment it is made until it is
// renamed or removed, and the lock goes with the process: a file no one
// holds was left by a save that died. It is removed while locked here, so a
// save whose new file this catches before it could lock it finds it gone
// and makes another.
void RemoveAbandonedFiles(const std::string& folder) {
    const auto closeFolder = [](DIR* entries) { closedir(entries); };
    const std::unique_ptr<DIR, decltype(closeFolder)> entries(opendir(folder.c_str()), closeFolder);
    if (entries == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(entries.get())) {
        if (!IsFileBesideName(entry->d_name)) {
            continue;
        }
        const std::string path = folder + "/" + entry->d_name;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat held {};
        struct stat named {};
        if (fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 && lstat(path.c_str(), &named) == 0 &&
            SameFile(held, named)) {
            unlink(path.c_str());
        }
        close(fd);
    }
}

FileBeside::FileBeside(const std::string& target, Durability durability)
    : m_target(target), m_durability(durability) {
    struct stat old {};
    bool exists = false;
    m_placed = FileReplaced(target, old, exists);
    if (exists && S_ISDIR(old.st_mode)) {
        FailWithErrno(target, EISDIR);
    }
    if (exists && !S_ISREG(old.st_mode)) {
        throw CannotSave(target, Translate("WholeFile", "it is not a regular file"));
    }
    const std::string folder = FolderOf(m_placed);
    if (durability == Durability::Synced) {
        RemoveAbandonedFiles(folder);
    }
    for (;;) {
        std::string name = folder + "/" + std::string(Prefix) + std::string(Unique);
        const int fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            FailWithErrno(target, errno);
        }
        struct stat made {};
        if (flock(fd, LOCK_EX) != 0 || fstat(fd, &made) != 0) {
            const int error = errno;
            unlink(name.c_str());
            close(fd);
            FailWithErrno(target, error);
        }
        if (made.st_nlink == 0) {
            close(fd); // removed before it was locked: another name
            continue;
        }
        m_path = name;
        m_descriptor = fd;
        break;
    }
    // mkstemp makes the file private; it gets the old file's mode, or a new file's.
    fchmod(m_descriptor, exists ? old.st_mode & 07777 : NewFileMode());
}

FileBeside::~FileBeside() {
    if (!m_path.empty()) {
        unlink(m_path.c_str());
    }
    if (m_descriptor >= 0) {
        close(m_descriptor);
    }
}

std::string FileBeside::Folder() const {
    return FolderOf(m_path);
}

void FileBeside::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            FailWithErrno(m_target, written < 0 ? errno : ENOSPC);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void FileBeside::Place() {
    const bool synced = m_durability == Durability::Synced;
    if (synced && fsync(m_descriptor) != 0) {
        FailWithErrno(m_target, errno);
    }
    // Closed before the rename, which is where some file systems report a
    // failed write; the lock held through a second descriptor until the file
    // has its place.
    const int holder = dup(m_descriptor);
    if (holder < 0) {
        FailWithErrno(m_target, errno);
    }
    const int closed = close(m_descriptor);
    const int closeError = errno;
    m_descriptor = holder;
    if (closed != 0 && closeError != EINTR) {
        FailWithErrno(m_target, closeError);
    }
    if (rename(m_path.c_str(), m_placed.c_str()) != 0) {
        FailWithErrno(m_target, errno);
    }
    m_path.clear();
    close(m_descriptor);
    m_descriptor = -1;
    if (synced) {
        // The rename itself on disk; not every file system syncs a folder.
        const int folder = open(FolderOf(m_placed).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            const bool failed = fsync(folder) != 0 && errno != EINVAL;
            const int error = errno;
            close(folder);
            if (failed) {
                FailWithErrno(m_target, error);
            }
        }
    }
}

void WriteWholeFile(const std::string& path, std::string_view bytes, Durability durability) {
    FileBeside file(path, durability);
    file.Append(bytes);
    file.Place();
}
