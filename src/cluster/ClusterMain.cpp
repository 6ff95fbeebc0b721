// numora-mpi: the survey of `numora --survey`, its counts shared among the
// ranks of an MPI job. The first rank finds the cycles, hands out slices of
// gap vectors one at a time to whichever rank asks (so no rank idles while
// another has a long tail), counts slices itself on a thread of its own,
// keeps each finished slice when asked to, and prints the survey. With
// --cycles the jobs are the shares of the cycles' walk, which need no
// marks, so a rank's memory stays small however many digits. With --atlas
// a job is one base's three or four digits, walked whole on a rank.

#include "ClusterRequest.h"
#include "SliceMessage.h"
#include "checkpoint/SliceFolder.h"
#include "errors/ErrorText.h"
#include "reports/AtlasReport.h"
#include "reports/CycleReport.h"
#include "reports/SurveyReport.h"
#include "routine/SliceSurvey.h"

#include <NumoraBuild.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <iterator>
#include <mpi.h>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

namespace {

constexpr int First = 0;
constexpr int AskTag = 1;    // a rank's first word: give me a job
constexpr int ResultTag = 2; // a job done: a counted slice or a walked share, packed
constexpr int JobTag = 3;    // the job to do next, or NoMore
constexpr std::uint64_t NoMore = UINT64_MAX;

void Print(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// Blocking calls in Open MPI spin; a rank that waits long (for the cycles)
// sleeps between looks instead, leaving the core to those who count.
void WaitGently(MPI_Request& request) {
    for (int done = 0; MPI_Test(&request, &done, MPI_STATUS_IGNORE), done == 0;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The first rank's word to all: 0 to go on, else the exit status.
int ShareStatus(int status) {
    MPI_Request request;
    MPI_Ibcast(&status, 1, MPI_INT, First, MPI_COMM_WORLD, &request);
    WaitGently(request);
    return status;
}

std::string ShareText(std::string text) {
    std::uint64_t size = text.size();
    MPI_Request request;
    MPI_Ibcast(&size, 1, MPI_UINT64_T, First, MPI_COMM_WORLD, &request);
    WaitGently(request);
    text.resize(size);
    MPI_Ibcast(text.data(), static_cast<int>(size), MPI_CHAR, First, MPI_COMM_WORLD, &request);
    WaitGently(request);
    return text;
}

[[noreturn]] void Fail(const std::string& message) {
    Print(stderr, "numora-mpi: " + ErrorText(message) + '\n');
    MPI_Abort(MPI_COMM_WORLD, 1);
    std::exit(1);
}

// Every rank but the first: ask, do the job, send back its words, until
// there is no more. Each rank asks for two jobs at first, and each result
// sent asks for another, so the next job is there when one is done: no rank
// waits for the first rank's answer. Every rank is answered NoMore twice at
// the end.
template <typename Work> void WorkWhatIsHandedOut(const Work& work) {
    for (int ask = 0; ask < 2; ++ask) {
        MPI_Send(nullptr, 0, MPI_UINT64_T, First, AskTag, MPI_COMM_WORLD);
    }
    const auto handedOut = [] {
        std::uint64_t job = NoMore;
        MPI_Recv(&job, 1, MPI_UINT64_T, First, JobTag, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        return job;
    };
    for (std::uint64_t job = handedOut(); job != NoMore; job = handedOut()) {
        const std::vector<std::uint64_t> words = work(job);
        MPI_Send(words.data(), static_cast<int>(words.size()), MPI_UINT64_T, First, ResultTag,
                 MPI_COMM_WORLD);
    }
    handedOut(); // the second NoMore
}

// The first rank: hands out `jobs` to whichever rank asks, does some itself
// on a thread of its own, and gives each result's words to `take`, one at a
// time.
template <typename Work, typename Take>
void HandOutAndGather(const std::vector<std::uint64_t>& jobs, int ranks, const Work& work,
                      const Take& take) {
    std::mutex takeLock;
    const auto taken = [&](const std::vector<std::uint64_t>& words) {
        const std::lock_guard<std::mutex> guard(takeLock);
        take(words);
    };
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                taken(work(jobs[i]));
            }
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // Only this thread speaks MPI. Between looks for messages it sleeps,
    // longer the longer nothing comes (up to a millisecond), so the working
    // thread keeps its core; the ranks hold a job in reserve, so none waits
    // for it.
    int noMoreToSend = 2 * (ranks - 1);
    std::vector<std::uint64_t> words;
    auto nap = std::chrono::microseconds(20);
    while (noMoreToSend > 0) {
        int arrived = 0;
        MPI_Status status;
        MPI_Iprobe(MPI_ANY_SOURCE, MPI_ANY_TAG, MPI_COMM_WORLD, &arrived, &status);
        if (arrived == 0) {
            std::this_thread::sleep_for(nap);
            nap = std::min(2 * nap, std::chrono::microseconds(1000));
            continue;
        }
        nap = std::chrono::microseconds(20);
        int size = 0;
        MPI_Get_count(&status, MPI_UINT64_T, &size);
        words.resize(static_cast<std::size_t>(size));
        MPI_Recv(words.data(), size, MPI_UINT64_T, status.MPI_SOURCE, status.MPI_TAG,
                 MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        if (status.MPI_TAG == ResultTag) {
            taken(words);
        }
        const std::size_t i = next++;
        const std::uint64_t job = i < jobs.size() ? jobs[i] : NoMore;
        if (job == NoMore) {
            --noMoreToSend;
        }
        MPI_Send(&job, 1, MPI_UINT64_T, status.MPI_SOURCE, JobTag, MPI_COMM_WORLD);
    }
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// The survey's jobs are its slices, those not kept before; the first rank
// adds each counted slice to `total`, which holds the kept slices' counts
// already, and keeps it when asked to.
void SurveyOnRanks(SliceSurvey& survey, const std::set<std::uint64_t>& kept, SliceKeeper* keeper,
                   int ranks, SliceTally& total) {
    std::vector<std::uint64_t> toCount;
    for (std::uint64_t slice = 0; slice < survey.Layout().slices; ++slice) {
        if (!kept.contains(slice)) {
            toCount.push_back(slice);
        }
    }
    HandOutAndGather(
        toCount, ranks,
        [&survey](std::uint64_t slice) { return PackSlice(slice, survey.Count(slice)); },
        [&](const std::vector<std::uint64_t>& words) {
            std::uint64_t slice = 0;
            const SliceTally tally = UnpackSlice(words, slice);
            if (keeper != nullptr) {
                keeper->Keep(slice, tally);
            }
            SliceSurvey::Add(total, tally);
        });
}

void CountSlicesHandedOut(SliceSurvey& survey) {
    WorkWhatIsHandedOut(
        [&survey](std::uint64_t slice) { return PackSlice(slice, survey.Count(slice)); });
}

// The cycles' jobs: every share of every digit count asked for, numbered
// one after another, those that hold no tuple left out.
class CycleJobs {
public:
    explicit CycleJobs(const ClusterRequest& request)
        : m_base(request.routine.Base), m_first(request.routine.Digits),
          m_last(std::max(request.lastDigits, request.routine.Digits)) {
        std::uint64_t job = 0;
        for (int digits = m_first; digits <= m_last; ++digits) {
            m_starts.push_back(job);
            job += CycleShareCount({m_base, digits});
        }
        m_starts.push_back(job);
    }

    std::vector<std::uint64_t> All() const {
        std::vector<std::uint64_t> jobs;
        for (int digits = m_first; digits <= m_last; ++digits) {
            for (const std::uint64_t share : CycleSharesWithTuples({m_base, digits})) {
                jobs.push_back(Start(digits) + share);
            }
        }
        return jobs;
    }

    // The digit count and the share a job walks.
    int DigitsOf(std::uint64_t job) const {
        const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), job);
        return m_first + static_cast<int>(after - m_starts.begin()) - 1;
    }
    std::uint64_t Start(int digits) const {
        return m_starts[static_cast<std::size_t>(digits - m_first)];
    }
    int Base() const { return m_base; }

private:
    int m_base;
    int m_first;
    int m_last;
    std::vector<std::uint64_t> m_starts; // each digit count's first job
};

// Every share writes its cycles in run-length form, for the list and its witness.
std::vector<std::uint64_t> WalkShare(const CycleJobs& jobs, std::uint64_t job) {
    const int digits = jobs.DigitsOf(job);
    return PackShare(job,
                     CyclesOfShare({jobs.Base(), digits}, job - jobs.Start(digits), true, true));
}

// This run as its tables and JSON lines name it.
Provenance ProvenanceOfThisRun(const std::vector<std::string>& arguments, int ranks) {
    std::string command = "numora-mpi";
    for (const std::string& argument : arguments) {
        command.append(" ").append(argument);
    }
    return {NUMORA_BUILD_VERSION,         NUMORA_BUILD_COMMIT,        command, true,
            static_cast<unsigned>(ranks), UtcTime(std::time(nullptr))};
}

// The first rank prints what `numora --cycles` prints: one digit count's
// cycles, or a range's each, from their smallest members and by them.
std::string CyclesOnRanks(const ClusterRequest& request, int ranks, const Provenance& provenance) {
    const CycleJobs jobs(request);
    const int first = request.routine.Digits;
    std::vector<std::vector<Cycle>> cycles(
        static_cast<std::size_t>(std::max(request.lastDigits, first) - first + 1));
    HandOutAndGather(
        jobs.All(), ranks, [&](std::uint64_t job) { return WalkShare(jobs, job); },
        [&](const std::vector<std::uint64_t>& words) {
            std::uint64_t job = 0;
            ShareCycles share = UnpackShare(words, job);
            std::vector<Cycle>& of = cycles[static_cast<std::size_t>(jobs.DigitsOf(job) - first)];
            std::move(share.Cycles.begin(), share.Cycles.end(), std::back_inserter(of));
        });
    std::vector<CycleSummary> rows;
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        const Routine routine{request.routine.Base, first + static_cast<int>(i)};
        SortRunLengthCycles(cycles[i], routine.Base);
        rows.push_back(ListedSummaryOf(routine, std::move(cycles[i])));
    }
    if (request.lastDigits == 0) {
        return CycleListReport(request.routine, rows.front(), provenance, request.json);
    }
    return CycleRangeReport(request.routine.Base, rows, provenance, request.json);
}

// The atlas's jobs: its routines, three and four digits of each base, in
// the order numora prints them.
std::vector<Routine> AtlasRoutines(const ClusterRequest& request) {
    std::vector<Routine> routines;
    for (int base = request.bases.first; base <= request.bases.second; ++base) {
        for (int digits = request.atlasDigits.first; digits <= request.atlasDigits.second;
             ++digits) {
            routines.push_back({base, digits});
        }
    }
    return routines;
}

std::vector<std::uint64_t> WalkAtlasJob(const std::vector<Routine>& routines, std::uint64_t job) {
    const Routine& routine = routines[job];
    return PackTheoryRow(job, WalkTheoryRow(routine.Base, routine.Digits));
}

// The first rank prints what `numora --atlas` prints of the same routines.
std::string AtlasOnRanks(const ClusterRequest& request, int ranks, const Provenance& provenance) {
    const std::vector<Routine> routines = AtlasRoutines(request);
    // The largest first, so that no rank is left with a long one at the end.
    std::vector<std::uint64_t> jobs(routines.size());
    std::iota(jobs.begin(), jobs.end(), 0);
    std::reverse(jobs.begin(), jobs.end());
    std::vector<TheoryRow> rows(routines.size());
    HandOutAndGather(
        jobs, ranks, [&](std::uint64_t job) { return WalkAtlasJob(routines, job); },
        [&](const std::vector<std::uint64_t>& words) {
            std::uint64_t job = 0;
            TheoryRow row = UnpackTheoryRow(words, job);
            rows.at(job) = std::move(row);
        });
    std::vector<AtlasRow> atlas;
    for (const TheoryRow& row : rows) {
        atlas.push_back(AtlasRowOf(row, request.theory));
    }
    return AtlasReportText(atlas, provenance, request.json);
}

int Run(const std::vector<std::string>& arguments, int rank, int ranks) {
    const ClusterRequest request = ReadClusterRequest(arguments, ranks);
    // Every rank reads the same arguments: only the first speaks.
    switch (request.action) {
    case ClusterRequest::Action::ShowHelp:
        if (rank == First) {
            Print(stdout, ClusterHelpText());
        }
        return 0;
    case ClusterRequest::Action::ShowVersion:
        if (rank == First) {
            Print(stdout, std::string("numora-mpi ") + NUMORA_VERSION + '\n');
        }
        return 0;
    case ClusterRequest::Action::BadUsage:
        if (rank == First) {
            Print(stderr, "numora-mpi: " + request.problem + " See 'numora-mpi --help'.\n");
        }
        return 2;
    case ClusterRequest::Action::Cycles:
        if (rank != First) {
            const CycleJobs jobs(request);
            WorkWhatIsHandedOut([&](std::uint64_t job) { return WalkShare(jobs, job); });
            return 0;
        }
        try {
            Print(stdout, CyclesOnRanks(request, ranks, ProvenanceOfThisRun(arguments, ranks)));
        } catch (const std::exception& error) {
            Fail(error.what());
        }
        return 0;
    case ClusterRequest::Action::Atlas:
        if (rank != First) {
            const std::vector<Routine> routines = AtlasRoutines(request);
            WorkWhatIsHandedOut([&](std::uint64_t job) { return WalkAtlasJob(routines, job); });
            return 0;
        }
        try {
            Print(stdout, AtlasOnRanks(request, ranks, ProvenanceOfThisRun(arguments, ranks)));
        } catch (const std::exception& error) {
            Fail(error.what());
        }
        return 0;
    case ClusterRequest::Action::Survey:
        break;
    }

    if (rank != First) {
        if (const int status = ShareStatus(0); status != 0) {
            return status;
        }
        SliceSurvey survey(request.routine, UnpackCycles(ShareText({})));
        if (const int status = ShareStatus(0); status != 0) {
            return status;
        }
        CountSlicesHandedOut(survey);
        return 0;
    }

    std::vector<Cycle> cycles;
    try {
        cycles = FindCycles(request.routine);
    } catch (const std::exception& error) {
        Print(stderr, "numora-mpi: " + ErrorText(error.what()) + '\n');
        return ShareStatus(1);
    }
    ShareStatus(0);
    ShareText(PackCycles(cycles));
    SliceSurvey survey(request.routine, std::move(cycles));
    // Each damaged slice is said on a line of its own, and counted again.
    SliceFolder folder(request.checkpoint, request.routine, [](const std::string& line) {
        Print(stderr, "numora-mpi: " + line + '\n');
    });
    // The slices kept before, added up as they are read.
    std::set<std::uint64_t> kept;
    SliceTally total;
    try {
        if (!request.checkpoint.empty()) {
            folder.Open(survey.Layout(), survey.Fingerprint(),
                        [&](std::uint64_t slice, SliceTally&& tally) {
                            kept.insert(slice);
                            SliceSurvey::Add(total, tally);
                        });
        }
    } catch (const std::exception& error) {
        Print(stderr, "numora-mpi: " + ErrorText(error.what()) + '\n');
        return ShareStatus(1);
    }
    ShareStatus(0);
    try {
        SurveyOnRanks(survey, kept, request.checkpoint.empty() ? nullptr : &folder, ranks, total);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    try {
        const Survey result = survey.Finish(total);
        Print(stdout, request.json ? SurveyJson(result) : SurveyText(result));
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    return 0;
}

} // namespace

// Ctrl+C reaches mpirun, which ends the ranks with SIGTERM (srun and
// scancel do the same): as `numora --survey`, nothing is printed and the
// status is 130.
void Interrupted(int) {
    std::_Exit(130);
}

int main(int argc, char** argv) {
    std::signal(SIGINT, Interrupted);
    std::signal(SIGTERM, Interrupted);
    int provided = 0;
    MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &provided);
    int rank = 0;
    int ranks = 1;
    MPI_Comm_rank(MPI_COMM_WORLD, &rank);
    MPI_Comm_size(MPI_COMM_WORLD, &ranks);
    int status = 1;
    try {
        status = Run({argv + 1, argv + argc}, rank, ranks);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    MPI_Finalize();
    return status;
}
