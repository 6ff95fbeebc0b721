/*
 * Checks the cluster program at two levels: option reading and message packing are called
 * directly, while whole runs are started under mpirun and compared with what the single-process
 * program prints. The process tests share a fixture that forks a command, sends its two output
 * streams to files in a folder of the test's own, and reads them back once the command has ended.
 * Each wait overwrites the captured `out` and `err`, so a test copies the expected text before it
 * starts the next run. Cycle and atlas outputs first have their worker counts and times replaced
 * by fixed marks, because those differ between runs.
 */
#include "cluster/ClusterRequest.h"
#include "cluster/SliceMessage.h"
#include "routine/GapMap.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One command line and what reading it must give. `problem` serves twice: as the exact message,
// and through its first character as the sign that the action must be BadUsage.
struct RequestCase {
    std::vector<std::string> arguments;
    int ranks;
    const char* problem; // empty for a survey
};

// The same sentences as `numora --survey`; the limit grows with the ranks.
TEST(ClusterRequestTest, ReadsTheSurveysOptionsAndItsLimits) {
    // Several rows are pairs around a limit: 74 digits are refused on 1 rank and accepted on 2.
    // The value 99999999999 does not fit in 32 bits, yet the message must quote it back unchanged
    // rather than wrapped or cut.
    const RequestCase cases[] = {
        {{"--survey", "--digits", "40", "--json"}, 1, ""},
        {{"--base=16", "--digits=20", "--checkpoint", "slices"}, 2, ""},
        {{"--digits", "74"}, 1, "Base 10 goes up to 73 digits for a survey on 1 rank, not 74."},
        {{"--digits", "74"}, 2, ""},
        {{"--digits", "102"},
         400,
         "Base 10 goes up to 101 digits for a survey on 400 ranks, "
         "not 102."},
        {{"--digits", "99999999999"},
         2,
         "Base 10 goes up to 79 digits for a survey on 2 ranks, "
         "not 99999999999."},
        {{"--base", "37"}, 2, "--base must be 2 to 36, not '37'."},
        {{"--digits", "four"}, 2, "--digits must be a whole number, not 'four'."},
        {{"--digits", "0"}, 2, "The number of digits must be at least 1, not 0."},
        {{"--digits"}, 2, "Missing value after '--digits'."},
        {{"--path", "1"}, 2, "Unknown option '--path'."},
        // --cycles: one count or a range, each listed within the cluster's
        // limit, which grows with the ranks.
        {{"--cycles", "--digits", "101"}, 1, ""},
        {{"--cycles", "--digits", "102"}, 1, ""},
        {{"--cycles", "--digits", "428"},
         1,
         "Base 10 goes up to 427 digits for a census of its cycles on 1 rank, not 428."},
        {{"--cycles", "--digits", "1-427"}, 1, ""},
        {{"--cycles", "--digits", "400-428"},
         1,
         "Base 10 goes up to 427 digits for a census of its cycles on 1 rank, not 428."},
        {{"--cycles", "--digits", "500-500"}, 3, ""},
        {{"--cycles", "--digits", "1-99999999999"},
         3,
         "Base 10 goes up to 535 digits for a census of its cycles on 3 ranks, not 99999999999."},
        {{"--cycles", "--digits", "9-5"},
         2,
         "--digits '9-5' runs backwards; write the smaller count first: 5-9."},
        {{"--cycles", "--digits", "5-"},
         2,
         "--digits must be a whole number or a range such as 5-100, not '5-'."},
        {{"--cycles", "--checkpoint", "slices"},
         2,
         "--cycles goes only with --base, --digits and --json."},
    };
    for (const RequestCase& c : cases) {
        // `front()` needs a row with at least one argument, so an empty command line cannot be
        // added to the table as it stands.
        SCOPED_TRACE(c.arguments.front() + " on " + std::to_string(c.ranks));
        const ClusterRequest request = ReadClusterRequest(c.arguments, c.ranks);
        EXPECT_EQ(request.problem, c.problem);
        // An empty `problem` starts with its terminating '\0', so this demands BadUsage exactly
        // when a message is expected. A message with a usable action fails, and so does BadUsage
        // without a message.
        EXPECT_EQ(request.action == ClusterRequest::Action::BadUsage, *c.problem != '\0');
    }
    // The table looks at messages and BadUsage alone, so the values read are checked here, with
    // both spellings: `--base=16` in one word and `--checkpoint slices` in two.
    const ClusterRequest request =
        ReadClusterRequest({"--base=16", "--digits=20", "--json", "--checkpoint", "slices"}, 1);
    EXPECT_EQ(request.routine.Base, 16);
    EXPECT_EQ(request.routine.Digits, 20);
    EXPECT_TRUE(request.json);
    EXPECT_EQ(request.checkpoint, "slices");
    // The rule itself: per rank, up to the cycles' limit.
    EXPECT_EQ(MostClusterGapVectors(3), 3 * MostGapVectorsPerRank);
    // With this many ranks the per-rank product no longer decides; the fixed ceiling does.
    EXPECT_EQ(MostClusterGapVectors(100'000), MostGapVectors);
    EXPECT_LE(GapVectorCount(10, 100), MostClusterGapVectors(13));
    // A range is split in two: its first count goes to `routine.Digits`, its last to `lastDigits`,
    // here 3 and 90.
    const ClusterRequest cycles = ReadClusterRequest({"--cycles", "--base=7", "--digits=3-90"}, 2);
    EXPECT_EQ(cycles.action, ClusterRequest::Action::Cycles);
    EXPECT_EQ(cycles.routine.Base, 7);
    EXPECT_EQ(cycles.routine.Digits, 3);
    EXPECT_EQ(cycles.lastDigits, 90);
    // A billion ranks must still give the overall ceiling, not a product that keeps growing.
    EXPECT_EQ(MostClusterCycleWork(1'000'000'000), MostClusterCycleWorkInAll);
}

TEST(SliceMessageTest, ASliceAndTheCyclesComeThroughWhole) {
    SliceTally tally;
    // The sizes are mixed on purpose: keys on both sides of 65536, and one count that is small
    // beside one far beyond 128 bits.
    tally.groups = 3 * 65536;
    tally.perGroup[4] = ExactCount(7);
    tally.perGroup[65537] = ExactCount::Power(10, 60); // three limbs
    tally.example = {3, 0, 2};
    // An output of UnpackSlice. It starts at a value other than 41, so the check below shows that
    // it was really written.
    std::uint64_t slice = 0;
    const std::vector<std::uint64_t> words = PackSlice(41, tally);
    const SliceTally read = UnpackSlice(words, slice);
    EXPECT_EQ(slice, 41u);
    EXPECT_EQ(read.groups, tally.groups);
    EXPECT_EQ(read.perGroup, tally.perGroup);
    EXPECT_EQ(read.example, tally.example);
    // The braces build a vector from the iterator range, one word short of the message. A cut
    // message must throw, not yield a partial tally.
    EXPECT_THROW(UnpackSlice({words.begin(), words.end() - 1}, slice), std::invalid_argument);

    const std::vector<Cycle> cycles = {{{"0000"}}, {{"6174"}}, {{"53955", "59994"}}};
    const std::vector<Cycle> back = UnpackCycles(PackCycles(cycles));
    // ASSERT, not EXPECT: the loop indexes `back` by the size of `cycles`, so a shorter result
    // must end the test here.
    ASSERT_EQ(back.size(), cycles.size());
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        EXPECT_EQ(back[i].Members, cycles[i].Members);
    }
}

TEST(SliceMessageTest, AWalkedShareComesThroughWhole) {
    ShareCycles share;
    // These two calls fix the numbers expected below: 2 cycles, 1 + 14 = 15 members, the longest
    // 14, and one of the two counted as without a leading zero.
    share.Census.Add(1, false);
    share.Census.Add(14, true);
    share.Census.OthersReachZero = true;
    // The list holds three cycles while the census counts two, so each must travel by itself;
    // neither may be rebuilt from the other. None of the text lengths is a multiple of the 8 bytes
    // in a word.
    share.Cycles = {{{"6174"}}, {{"0", "1"}}, {{"1234567"}}}; // texts of 4, 3 and 7 bytes
    std::uint64_t job = 0;
    const std::vector<std::uint64_t> words = PackShare(93, share);
    const ShareCycles read = UnpackShare(words, job);
    EXPECT_EQ(job, 93u);
    EXPECT_EQ(read.Census.Cycles, 2u);
    EXPECT_EQ(read.Census.Members, 15u);
    EXPECT_EQ(read.Census.Longest, 14u);
    EXPECT_EQ(read.Census.WithoutLeadingZero, 1u);
    EXPECT_EQ(read.Census.Lengths, share.Census.Lengths);
    EXPECT_TRUE(read.Census.OthersReachZero);
    ASSERT_EQ(read.Cycles.size(), 3u);
    EXPECT_EQ(read.Cycles[1].Members, share.Cycles[1].Members);
    EXPECT_THROW(UnpackShare({words.begin(), words.end() - 1}, job), std::invalid_argument);
    // One word too many is refused just like one too few: the length must match what the message
    // describes.
    std::vector<std::uint64_t> longer = words;
    longer.push_back(0);
    EXPECT_THROW(UnpackShare(longer, job), std::invalid_argument);
}

// numora-mpi and numora run as a user runs them, their output in files.
class ClusterProcess : public ::testing::Test {
protected:
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders. Clearing first removes what an earlier process with the same id may have left.
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("numora-cluster-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Puts mpirun and its options before the program's own arguments. `-q` holds back mpirun's
    // informative messages, which matters because tests compare `err` exactly; `--oversubscribe`
    // allows more ranks than the machine has slots.
    static std::vector<std::string> OnRanks(int ranks, std::vector<std::string> arguments) {
        std::vector<std::string> command = {"mpirun", "-q", "-n", std::to_string(ranks),
                                            "--oversubscribe"};
        // Open MPI's mpirun refuses to start as root without this option.
        if (::geteuid() == 0) { // as CI runs
            command.push_back("--allow-run-as-root");
        }
        command.push_back(NUMORA_MPI);
        command.insert(command.end(), arguments.begin(), arguments.end());
        return command;
    }

    // Starts a command in a process group of its own, so that it and every
    // rank it starts can be killed together.
    pid_t Start(const std::vector<std::string>& command) {
        const std::string outPath = (folder / "out").string();
        const std::string errPath = (folder / "err").string();
        const pid_t child = ::fork();
        // Parent and child both set the group, since either may run first after the fork. With the
        // child alone doing it, a kill of the group could come before the group exists.
        if (child > 0) {
            ::setpgid(child, child);
        }
        if (child == 0) {
            ::setpgid(0, 0);
            ::dup2(::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
            ::dup2(::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
            // The pointers lead into the strings of `command`, which stay alive until exec
            // replaces the process, so nothing is copied.
            std::vector<char*> argv;
            for (const std::string& word : command) {
                argv.push_back(const_cast<char*>(word.c_str()));
            }
            // execvp needs the closing null pointer. It returns only on failure; the child then
            // leaves with 127, as a shell does for a command it cannot find, and `_exit` keeps it
            // from running the test program's exit handlers or flushing its copied buffers.
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        return child;
    }

    // Reaps the child first and reads the files afterwards. Returns the exit status, 0 to 255, or
    // -1 when a signal ended the child, so a killed run cannot be taken for one that exited.
    int Wait(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        out = Read(folder / "out");
        err = Read(folder / "err");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Run(const std::vector<std::string>& command) { return Wait(Start(command)); }

    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Counts by extension, so files with another ending are left out. The iterator throws when the
    // folder does not exist, so callers must know that it does.
    std::size_t Slices(const fs::path& slices) const {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(slices)) {
            if (entry.path().extension() == ".txt") {
                ++count;
            }
        }
        return count;
    }

    fs::path folder;
    std::string out;
    std::string err;
};

// On three ranks, byte for byte what one process prints: 128-bit counts,
// wide counts, letters, many slices.
TEST_F(ClusterProcess, PrintsExactlyWhatTheSurveyPrints) {
    const std::vector<std::vector<std::string>> routines = {
        {"--digits", "4"},
        {"--digits", "24", "--json"},
        {"--base", "3", "--digits", "150"},
        {"--base", "16", "--digits", "9", "--json"}};
    for (const std::vector<std::string>& routine : routines) {
        SCOPED_TRACE(routine[1]);
        std::vector<std::string> one = {NUMORA_EXECUTABLE, "--survey"};
        one.insert(one.end(), routine.begin(), routine.end());
        ASSERT_EQ(Run(one), 0) << err;
        // Copied now, because the next Run overwrites `out`.
        const std::string expected = out;
        ASSERT_EQ(Run(OnRanks(3, routine)), 0) << err;
        EXPECT_EQ(out, expected);
        EXPECT_EQ(err, "");
    }
}

// What only the run's own provenance says: the program, its threads or
// ranks and the time. (Scanned by hand: GCC 12's sanitizer builds warn
// inside std::regex.)
std::string WithoutWorkersAndTime(std::string text) {
    // The search goes on behind the inserted text, so a replacement that contained `from` could
    // not loop for ever.
    const auto replaceAll = [&text](const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    };
    // `before`, digits or a time's characters, then `after`: all of it `to`.
    const auto replaceRuns = [&text](const std::string& before, const std::string& characters,
                                     const std::vector<std::string>& afters,
                                     const std::string& to) {
        for (std::size_t at = text.find(before); at != std::string::npos;
             at = text.find(before, at + 1)) {
            std::size_t end = at + before.size();
            const std::size_t run = end;
            while (end < text.size() && characters.find(text[end]) != std::string::npos) {
                ++end;
            }
            // `before` without a run of the wanted characters behind it is ordinary text and stays
            // as it is.
            if (end == run) {
                continue;
            }
            // The first ending that matches wins, and the ending is replaced too. With "on ", the
            // text "on 3 ranks, at " becomes "on W, at ", while "on 3" followed by anything else
            // is left alone. An empty ending always matches.
            for (const std::string& after : afters) {
                if (text.compare(end, after.size(), after) == 0) {
                    text.replace(at, end + after.size() - at, to);
                    break;
                }
            }
        }
    };
    replaceAll("numora-mpi ", "numora ");
    // Threads and ranks get the same mark: `"threads": 8` and `"ranks": 3` both become `"W": 0`,
    // so the two programs' outputs can be equal.
    replaceRuns("\"threads\": ", "0123456789", {""}, "\"W\": 0");
    replaceRuns("\"ranks\": ", "0123456789", {""}, "\"W\": 0");
    replaceRuns("on ", "0123456789", {" threads, at ", " ranks, at "}, "on W, at ");
    // Must follow the line above, which produces the "on W, at " searched for here.
    replaceRuns("on W, at ", "-0123456789T:Z", {""}, "on W, at T");
    replaceRuns("\"time\": \"", "-0123456789T:Z", {"\""}, "\"time\": \"T\"");
    return text;
}

// The cycles' shares on three ranks, byte for byte what numora --cycles
// prints but for the provenance's workers and time: a list of cycles, a
// range, JSON, letters.
TEST_F(ClusterProcess, PrintsExactlyWhatTheCyclesPrint) {
    const std::vector<std::vector<std::string>> routines = {
        {"--digits", "30"},
        {"--digits", "1-45"},
        {"--base", "7", "--digits", "2-60", "--json"},
        {"--base", "16", "--digits", "12", "--json"}};
    for (const std::vector<std::string>& routine : routines) {
        SCOPED_TRACE(routine[1]);
        std::vector<std::string> one = {NUMORA_EXECUTABLE, "--cycles"};
        one.insert(one.end(), routine.begin(), routine.end());
        ASSERT_EQ(Run(one), 0) << err;
        const std::string expected = out;
        std::vector<std::string> cycles = {"--cycles"};
        cycles.insert(cycles.end(), routine.begin(), routine.end());
        ASSERT_EQ(Run(OnRanks(3, cycles)), 0) << err;
        // Checked on the raw output, since the comparison below wipes out the difference between
        // threads and ranks.
        EXPECT_NE(out.find("ranks"), std::string::npos);
        EXPECT_EQ(WithoutWorkersAndTime(out), WithoutWorkersAndTime(expected));
        EXPECT_EQ(err, "");
    }
}

// The atlas spread over the ranks a base a job: numora's lines, byte for
// byte but for who ran them and when, past base 36 too; and what it does not take said in one line.
TEST_F(ClusterProcess, PrintsExactlyWhatTheAtlasPrints) {
    for (const std::vector<std::string>& atlas :
         {std::vector<std::string>{"--bases", "2-45", "--digits", "3-4", "--theory", "--json"},
          std::vector<std::string>{"--bases", "30-40", "--digits", "4"}}) {
        SCOPED_TRACE(atlas[1]);
        std::vector<std::string> one = {NUMORA_EXECUTABLE, "--atlas"};
        one.insert(one.end(), atlas.begin(), atlas.end());
        ASSERT_EQ(Run(one), 0) << err;
        const std::string expected = out;
        std::vector<std::string> ranks = {"--atlas"};
        ranks.insert(ranks.end(), atlas.begin(), atlas.end());
        ASSERT_EQ(Run(OnRanks(3, ranks)), 0) << err;
        EXPECT_EQ(WithoutWorkersAndTime(out), WithoutWorkersAndTime(expected));
        EXPECT_EQ(err, "");
    }
    // Refused as bad usage, hence status 2.
    ASSERT_EQ(Run(OnRanks(2, {"--atlas", "--digits", "5"})), 2);
    EXPECT_NE(err.find("numora-mpi --atlas takes 3 and 4 digits, not '5'."), std::string::npos);
}

// Killed on the way, started again on another number of ranks with the
// same folder: the same survey. One process's folder is taken up too.
TEST_F(ClusterProcess, AKilledSurveyGoesOnFromItsCheckpointOnAnyNumberOfRanks) {
    const std::vector<std::string> survey = {"--digits", "34", "--json"};
    ASSERT_EQ(Run({NUMORA_EXECUTABLE, "--survey", "--digits", "34", "--json"}), 0) << err;
    const std::string whole = out;

    const fs::path slices = folder / "slices";
    std::vector<std::string> kept = survey;
    kept.insert(kept.end(), {"--checkpoint", slices.string()});
    // Started without waiting, so that the test can interrupt it halfway.
    const pid_t killed = Start(OnRanks(3, kept));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Existence is tested first because Slices throws on a missing folder. The deadline keeps a
    // run that writes nothing from hanging the test; the count below then fails it.
    while ((!fs::exists(slices) || Slices(slices) < 8) &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(-killed, SIGKILL); // mpirun and its ranks, with no chance to tidy up
    // Collects the killed child and its output; the status is not needed.
    Wait(killed);
    const std::size_t finished = Slices(slices);
    // The test means something only if the kill fell midway: at least 8 slices done, but fewer
    // than the 763 of the full survey.
    ASSERT_GE(finished, 8u);
    ASSERT_LT(finished, 763u) << "the survey ended before it was killed";
    // The result must not appear before the survey is complete, so a killed run leaves nothing on
    // its standard output.
    EXPECT_EQ(out, "");

    ASSERT_EQ(Run(OnRanks(2, kept)), 0) << err;
    EXPECT_EQ(out, whole);
    EXPECT_EQ(err, "");
    EXPECT_EQ(Slices(slices), 763u);

    // A folder one process began, half of it gone, finished on the ranks.
    for (std::uint64_t slice = 0; slice < 763; slice += 2) {
        char name[32];
        // Five digits with leading zeros: slice 2 is "slice-00002.txt". The cast matches `%llu`
        // where 64-bit integers are a plain unsigned long. Removing slices 0, 2 and so on to 762
        // takes 382 files and leaves 381.
        std::snprintf(name, sizeof name, "slice-%05llu.txt",
                      static_cast<unsigned long long>(slice));
        fs::remove(slices / name);
    }
    ASSERT_EQ(Run(OnRanks(2, kept)), 0) << err;
    EXPECT_EQ(out, whole);
}

// A damaged slice is counted again, in one line; another survey's slices
// and a file that is none are refused, in one line, exit 1, nothing printed.
TEST_F(ClusterProcess, ACheckpointFolderIsCheckedBeforeItIsTrusted) {
    const fs::path slices = folder / "checked";
    const std::vector<std::string> survey = {"--digits", "24", "--checkpoint", slices.string()};
    ASSERT_EQ(Run(OnRanks(2, survey)), 0) << err;
    const std::string whole = out;

    // Appending keeps the original contents and spoils the file with one extra character.
    std::ofstream(slices / "slice-00002.txt", std::ios::app) << "1";
    ASSERT_EQ(Run(OnRanks(3, survey)), 0) << err;
    EXPECT_EQ(out, whole);
    EXPECT_EQ(err, "numora-mpi: " + (slices / "slice-00002.txt").string() +
                       " is damaged; its slice is counted again.\n");

    EXPECT_EQ(Run(OnRanks(2, {"--digits", "23", "--checkpoint", slices.string()})), 1);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find(" holds a slice of another survey; keep each survey's in a folder of its "
                       "own.\n"),
              std::string::npos)
        << err;
    // Two ranks run, yet the refusal must be said once, not once per rank.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);

    // Opening the stream creates the file, which stays empty. The survey is again the folder's
    // own, so the stray file is what gets it refused.
    std::ofstream(slices / "notes.txt") << "";
    EXPECT_EQ(Run(OnRanks(2, survey)), 1);
    EXPECT_EQ(err, "numora-mpi: " + (slices / "notes.txt").string() +
                       " is no slice of a survey; keep the slices in a folder of their own.\n");
    EXPECT_EQ(out, "");
}

TEST_F(ClusterProcess, ABadValueIsOneLineAndExitStatusTwo) {
    // One digit past the limit for 2 ranks. Status 2 has to come back through mpirun, and
    // comparing the whole of `err` shows that the message is not repeated by the other rank.
    EXPECT_EQ(Run(OnRanks(2, {"--digits", "80"})), 2);
    EXPECT_EQ(err, "numora-mpi: Base 10 goes up to 79 digits for a survey on 2 ranks, not 80. "
                   "See 'numora-mpi --help'.\n");
    EXPECT_EQ(out, "");
}

} // namespace
