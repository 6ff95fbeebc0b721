/*
 * Keeps slices through one SliceFolder, alters the files on disk, then opens the same path with a
 * second one and checks what comes back. KeepSlices and Reopen are those two halves and share only
 * the path in m_folder. Results show in three places: tallies handed to Open's callback, notes
 * given to the constructor's function, and exceptions. A damaged slice costs a note, while a
 * foreign one makes Open throw CheckpointRefused.
 */
#include "checkpoint/SliceFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr Routine Kept{10, 20};
// Given to Open on keeping and again on reopening; the refusal test passes Groups + 1 for a survey
// that differs in nothing else.
constexpr std::uint64_t Groups = 0x5eed;
const SliceLayout Layout = SliceLayout::Of(1'000'000);

// Tallies differ from slice to slice, so one handed back under the wrong number fails the
// comparison. Seed 5 gives 5007 in group 3, 10^35 in group 17 and an example ending in 5.
SliceTally TallyOf(std::uint64_t seed) {
    SliceTally tally;
    tally.groups = 40;
    tally.perGroup[3] = ExactCount::From(seed * 1000 + 7);
    // Wider than 64 bits, as base 10's counts soon are.
    tally.perGroup[17] = ExactCount::Power(10, 30 + seed);
    tally.example = {1, 0, 2, 0, 0, 0, 0, 0, 0, static_cast<std::int32_t>(seed)};
    return tally;
}

class SliceFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so tests of this fixture run side by side
        // do not share a folder.
        m_folder = fs::temp_directory_path() /
                   (std::string("numora-slices-") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run never reaches TearDown, and its slices would be read here. Removing a path
        // that does not exist does nothing.
        fs::remove_all(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    void KeepSlices(const std::vector<std::uint64_t>& slices) {
        SliceFolder folder(m_folder.string(), Kept, [](const std::string&) {});
        // Open comes before the first Keep, and tells the folder which layout and groups the
        // slices belong to.
        folder.Open(Layout, Groups, [](std::uint64_t, SliceTally&&) {});
        for (const std::uint64_t slice : slices) {
            folder.Keep(slice, TallyOf(slice));
        }
    }

    // What a folder opened as `routine` hands back, and what it said.
    std::map<std::uint64_t, SliceTally> Reopen(std::vector<std::string>& notes,
                                               const Routine& routine = Kept,
                                               const SliceLayout& layout = Layout,
                                               std::uint64_t groups = Groups) {
        std::map<std::uint64_t, SliceTally> taken;
        SliceFolder folder(m_folder.string(), routine,
                           [&notes](const std::string& note) { notes.push_back(note); });
        // A refusal leaves Open as an exception and passes through to the caller, who then gets no
        // map but still has the notes.
        folder.Open(layout, groups,
                    [&taken](std::uint64_t slice, SliceTally&& tally) { taken[slice] = tally; });
        return taken;
    }

    // Must follow the names SliceFolder gives its files: slice 7 is slice-00007.txt.
    fs::path SliceFile(std::uint64_t slice) const {
        std::ostringstream name;
        name << "slice-" << std::setw(5) << std::setfill('0') << slice << ".txt";
        return m_folder / name.str();
    }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    static void Write(const fs::path& path, const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on file
        // before the folder is opened again.
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path m_folder;
};

TEST_F(SliceFolderTest, GivesBackEverySliceItKeptExactly) {
    KeepSlices({0, 5, 42});
    std::vector<std::string> notes;
    const auto taken = Reopen(notes);
    EXPECT_TRUE(notes.empty());
    ASSERT_EQ(taken.size(), 3u);
    for (const std::uint64_t slice : {0u, 5u, 42u}) {
        const SliceTally expected = TallyOf(slice);
        const SliceTally& got = taken.at(slice);
        EXPECT_EQ(got.groups, expected.groups);
        EXPECT_EQ(got.perGroup, expected.perGroup);
        EXPECT_EQ(got.example, expected.example);
    }
}

// A damaged slice is counted again, with a word; whatever else is whole is
// still taken, and a half-written file of a stopped run goes quietly, as
// once named or as written now.
TEST_F(SliceFolderTest, ADamagedSliceIsCountedAgainAndTheRestTaken) {
    const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages = {
        {"a digit changed",
         [](std::string text) {
             // Skips the line break, the 3 and the space to reach the first digit of group 3's
             // count. Flipping its lowest bit turns '2' into '3', so the text keeps its length and
             // form and only the value is wrong.
             text[text.find("\n3 ") + 3] ^= 1;
             return text;
         }},
        {"cut short", [](std::string text) { return text.substr(0, text.size() / 2); }},
        {"empty", [](std::string) { return std::string(); }},
    };
    for (const auto& [damage, change] : damages) {
        SCOPED_TRACE(damage);
        fs::remove_all(m_folder);
        KeepSlices({1, 2});
        Write(SliceFile(2), change(Read(SliceFile(2))));
        Write(m_folder / "slice-00003.txt.tmp", "half");
        Write(m_folder / ".Numora-a1B2c3", "half");

        std::vector<std::string> notes;
        const auto taken = Reopen(notes);
        EXPECT_EQ(taken.size(), 1u);
        EXPECT_TRUE(taken.contains(1));
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0], SliceFile(2).string() + " is damaged; its slice is counted again.");
        EXPECT_FALSE(fs::exists(m_folder / "slice-00003.txt.tmp"));
        EXPECT_FALSE(fs::exists(m_folder / ".Numora-a1B2c3"));
    }
}

// Another survey's slices, or a file that is no slice, are refused whole:
// nothing of them may reach the counts.
TEST_F(SliceFolderTest, RefusesAnotherSurveysSlicesAndForeignFiles) {
    const std::string another = " holds a slice of another survey; keep each survey's in a "
                                "folder of its own.";
    struct Case {
        const char* what;
        Routine routine;
        SliceLayout layout;
        std::uint64_t groups;
        const char* foreignFile;
        std::string message;
    };
    // Slice 7 is kept as Kept, Layout and Groups, and each case changes one thing, so a comparison
    // left out of Open fails its own case.
    const Case cases[] = {
        {"another routine", {10, 21}, Layout, Groups, nullptr, SliceFile(7).string() + another},
        {"another base", {11, 20}, Layout, Groups, nullptr, SliceFile(7).string() + another},
        {"cut otherwise", Kept, SliceLayout::Of(2'000'000), Groups, nullptr,
         SliceFile(7).string() + another},
        {"other groups", Kept, Layout, Groups + 1, nullptr, SliceFile(7).string() + another},
        {"a slice past the layout", Kept, SliceLayout::Of(4096 * 7), Groups, nullptr,
         SliceFile(7).string() + another},
        {"a file of the user's", Kept, Layout, Groups, "notes.txt",
         (m_folder / "notes.txt").string() +
             " is no slice of a survey; keep the slices in a folder of their own."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_folder);
        KeepSlices({7});
        if (c.foreignFile != nullptr) {
            Write(m_folder / c.foreignFile, "my notes\n");
        }
        std::vector<std::string> notes;
        try {
            Reopen(notes, c.routine, c.layout, c.groups);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << "the folder was trusted";
        } catch (const CheckpointRefused& refused) {
            EXPECT_EQ(refused.what(), c.message);
        }
        EXPECT_TRUE(fs::exists(SliceFile(7))) << "a refused folder is left as it was";
    }
}

// A slice copied under another's name is this survey's, but would count its
// slice twice: refused, saying so.
TEST_F(SliceFolderTest, RefusesASliceUnderAnotherSlicesName) {
    KeepSlices({7});
    fs::copy_file(SliceFile(7), SliceFile(8));
    std::vector<std::string> notes;
    try {
        Reopen(notes);
        ADD_FAILURE() << "the copy was taken";
    } catch (const CheckpointRefused& refused) {
        EXPECT_EQ(refused.what(), SliceFile(8).string() +
                                      " holds slice 7 under the name of slice 8; keep each slice "
                                      "under its own name.");
    }
}

TEST_F(SliceFolderTest, AFolderThatCannotBeMadeIsAnErrorNotARefusal) {
    fs::create_directories(m_folder);
    // A plain file stands where a parent folder is needed, so making the folder fails for root
    // too, whom permission bits would not stop.
    Write(m_folder / "file", "");
    SliceFolder folder((m_folder / "file" / "slices").string(), Kept, [](const std::string&) {});
    try {
        folder.Open(Layout, Groups, [](std::uint64_t, SliceTally&&) {});
        ADD_FAILURE() << "the folder was opened";
    } catch (const CheckpointRefused&) {
        // Handlers are tried in order, so a refusal is told apart before the general
        // std::runtime_error is considered.
        ADD_FAILURE() << "refused as another survey's";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot write"), std::string::npos)
            << error.what();
    }
}

} // namespace
