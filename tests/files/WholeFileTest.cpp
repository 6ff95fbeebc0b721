#include "files/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sched.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int Skipped = 77; // a child that could not make its full disk

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   (std::string("numora-whole-") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    // The files a save may have left beside its target.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".Numora-", 0) == 0) {
                names.push_back(name);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs `save` in a child process whose disk `fill` has made full, and
    // what it says; empty when the disk could not be made full.
    std::string SaveInChild(const std::function<bool()>& fill,
                            const std::function<std::string()>& save) const {
        int pipe[2];
        if (::pipe(pipe) != 0) {
            return "no pipe";
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipe[0]);
            if (!fill()) {
                _exit(Skipped);
            }
            const std::string said = save();
            [[maybe_unused]] const ssize_t written = ::write(pipe[1], said.data(), said.size());
            _exit(0);
        }
        close(pipe[1]);
        std::string said;
        char buffer[512];
        for (ssize_t n; (n = read(pipe[0], buffer, sizeof buffer)) > 0;) {
            said.append(buffer, static_cast<std::size_t>(n));
        }
        close(pipe[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == Skipped ? std::string() : said;
    }

    fs::path m_folder;
};

// A file of at most `bytes`, as RLIMIT_FSIZE sets it: a write past it fails
// with EFBIG rather than killing the process.
bool LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// `folder` on a file system of its own, in this process's own view of the
// mounts, filled up after `keep` is copied onto it; root only.
bool FullFileSystemAt(const std::string& folder, const std::string& keep) {
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 ||
        mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return false;
    }
    const std::string old = [&] {
        std::ifstream file(keep, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
        return false;
    }
    std::ofstream(keep, std::ios::binary) << old;
    std::ofstream filler(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
    return true;
}

TEST_F(WholeFileTest, ReplacesTheFileWholeKeepingItsModeAndItsLink) {
    const std::string path = PathOf("class.json");
    Write(path, "old");
    chmod(path.c_str(), 0640);
    fs::create_symlink(path, PathOf("link.json"));

    WriteWholeFile(PathOf("link.json"), "new and longer");

    EXPECT_TRUE(fs::is_symlink(PathOf("link.json")));
    EXPECT_EQ(Read(path), "new and longer");
    struct stat file {};
    ASSERT_EQ(stat(path.c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 07777, 0640u);
    EXPECT_TRUE(Leftovers().empty());
}

// A disk that fills up part way: the old file as it was, the new one gone,
// and the reason said.
TEST_F(WholeFileTest, AFullDiskKeepsTheOldFileAndSaysWhy) {
    const std::string path = PathOf("class.json");
    const std::string old(300, 'o');
    const std::string bigger(200000, 'n');
    struct Full {
        const char* how;
        std::function<bool()> fill;
        const char* reason;
    };
    const Full ways[] = {
        {"a file size limit", [] { return LimitFileSize(1000); }, "File too large"},
        {"a full file system", [&] { return FullFileSystemAt(m_folder.string(), path); },
         "No space left on device"},
    };
    for (const Full& way : ways) {
        SCOPED_TRACE(way.how);
        Write(path, old);
        // Seen from the child: a full file system is mounted in its view only.
        const std::string said = SaveInChild(way.fill, [&] {
            std::string what = "saved";
            try {
                WriteWholeFile(path, bigger);
            } catch (const std::runtime_error& error) {
                what = error.what();
            }
            return what + (Read(path) == old ? "" : "; the old file changed") +
                   (Leftovers().empty() ? "" : "; a new file left beside it");
        });
        if (said.empty()) {
            std::cout << "[  SKIPPED ] " << way.how << ": needs root and mount\n";
            continue;
        }
        EXPECT_EQ(said, "Cannot save " + path + ": " + way.reason);
    }
}

// A device, a FIFO or a folder is never swapped for a file.
TEST_F(WholeFileTest, RefusesToReplaceWhatIsNoRegularFile) {
    ASSERT_EQ(mkfifo(PathOf("fifo").c_str(), 0600), 0);
    fs::create_directories(PathOf("folder"));
    const std::pair<std::string, std::string> targets[] = {
        {"/dev/full", "it is not a regular file"},
        {PathOf("fifo"), "it is not a regular file"},
        {PathOf("folder"), "Is a directory"},
    };
    for (const auto& [target, reason] : targets) {
        SCOPED_TRACE(target);
        struct stat before {};
        ASSERT_EQ(stat(target.c_str(), &before), 0);
        try {
            WriteWholeFile(target, "%PDF-1.4");
            ADD_FAILURE() << "saved";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "Cannot save " + target + ": " + reason);
        }
        struct stat after {};
        ASSERT_EQ(stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_TRUE(Leftovers().empty());
}

// Saves killed half way leave their new files; the next save of the target
// removes them, but never the file of a save still under way, which then
// finishes as if nothing had happened.
TEST_F(WholeFileTest, RemovesWhatKilledSavesLeftButNotWhatASaveStillWrites) {
    const std::string path = PathOf("class.json");
    // Unsynced, as slices are written: they leave the tidying to whoever
    // opens their folder, so each killed save's file stays until then.
    for (int kill = 0; kill < 20; ++kill) {
        if (fork() == 0) {
            FileBeside file(path, Durability::Unsynced);
            file.Append("half");
            raise(SIGKILL);
        }
        int status = 0;
        wait(&status);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    ASSERT_EQ(Leftovers().size(), 20u);
    Write(PathOf(".Numora-notes.txt"), "the user's own"); // not a name the writer makes

    FileBeside underWay(path);
    WriteWholeFile(path, "from the next save");

    std::vector<std::string> left = {fs::path(underWay.Path()).filename().string(),
                                     ".Numora-notes.txt"};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Leftovers(), left) << "only the save under way and the user's file are left";
    underWay.Append("from the save under way");
    underWay.Place();
    EXPECT_EQ(Read(path), "from the save under way");
}

} // namespace
