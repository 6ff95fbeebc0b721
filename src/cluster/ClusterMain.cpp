// numora-mpi: the survey of `numora --survey`, its counts shared among the
// ranks of an MPI job. The first rank finds the cycles, hands out slices of
// gap vectors one at a time to whichever rank asks (so no rank idles while
// another has a long tail), counts slices itself on a thread of its own,
// keeps each finished slice when asked to, and prints the survey.

#include "ClusterRequest.h"
#include "SliceMessage.h"
#include "checkpoint/SliceFolder.h"
#include "errors/ErrorText.h"
#include "reports/SurveyReport.h"
#include "routine/SliceSurvey.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mpi.h>
#include <mutex>
#include <set>
#include <thread>

namespace {

constexpr int First = 0;
constexpr int AskTag = 1;    // a rank's first word: give me a slice
constexpr int ResultTag = 2; // a counted slice, packed
constexpr int SliceTag = 3;  // the slice to count next, or NoMore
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

// Every rank but the first: ask, count, send back, until there is no more.
// Each rank asks for two slices at first, and each result sent asks for
// another, so the next slice is there when one is done: no rank waits for
// the first rank's answer. Every rank is answered NoMore twice at the end.
void CountWhatIsHandedOut(SliceSurvey& survey) {
    for (int ask = 0; ask < 2; ++ask) {
        MPI_Send(nullptr, 0, MPI_UINT64_T, First, AskTag, MPI_COMM_WORLD);
    }
    const auto handedOut = [] {
        std::uint64_t slice = NoMore;
        MPI_Recv(&slice, 1, MPI_UINT64_T, First, SliceTag, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
        return slice;
    };
    for (std::uint64_t slice = handedOut(); slice != NoMore; slice = handedOut()) {
        const std::vector<std::uint64_t> words = PackSlice(slice, survey.Count(slice));
        MPI_Send(words.data(), static_cast<int>(words.size()), MPI_UINT64_T, First, ResultTag,
                 MPI_COMM_WORLD);
    }
    handedOut(); // the second NoMore
}

// The first rank: hands out the slices not kept before, counts some itself,
// and adds all to `total`, which holds the kept slices' counts already.
void HandOutAndGather(SliceSurvey& survey, const std::set<std::uint64_t>& kept, SliceKeeper* keeper,
                      int ranks, SliceTally& total) {
    std::vector<std::uint64_t> toCount;
    for (std::uint64_t slice = 0; slice < survey.Layout().slices; ++slice) {
        if (!kept.contains(slice)) {
            toCount.push_back(slice);
        }
    }
    std::mutex totalLock;
    const auto finished = [&](std::uint64_t slice, const SliceTally& tally) {
        if (keeper != nullptr) {
            keeper->Keep(slice, tally);
        }
        const std::lock_guard<std::mutex> guard(totalLock);
        SliceSurvey::Add(total, tally);
    };
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::thread counter([&] {
        try {
            for (std::size_t i = next++; i < toCount.size(); i = next++) {
                finished(toCount[i], survey.Count(toCount[i]));
            }
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // Only this thread speaks MPI. Between looks for messages it sleeps,
    // longer the longer nothing comes (up to a millisecond), so the
    // counting thread keeps its core; the ranks hold a slice in reserve,
    // so none waits for it.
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
            std::uint64_t slice = 0;
            const SliceTally tally = UnpackSlice(words, slice);
            finished(slice, tally);
        }
        const std::size_t i = next++;
        std::uint64_t slice = i < toCount.size() ? toCount[i] : NoMore;
        if (slice == NoMore) {
            --noMoreToSend;
        }
        MPI_Send(&slice, 1, MPI_UINT64_T, status.MPI_SOURCE, SliceTag, MPI_COMM_WORLD);
    }
    counter.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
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
        CountWhatIsHandedOut(survey);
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
        HandOutAndGather(survey, kept, request.checkpoint.empty() ? nullptr : &folder, ranks,
                         total);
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
