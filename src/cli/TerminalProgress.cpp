/*
 * Runs a long computation on a worker thread while the calling thread draws a progress bar on
 * stderr. The two share a SurveyWatch, whose count of work done is compared with the total, and a
 * flag that ends the drawing loop. The call returns after the worker has been joined and the bar
 * wiped, and passes on an exception from the work. Ctrl+C ends the whole process at once.
 */
#include "TerminalProgress.h"

#include "language/Translation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto QuietFor = std::chrono::seconds(1);
constexpr auto Redraw = std::chrono::milliseconds(200);
constexpr const char* WipeLine = "\r\033[K";

// Whether a bar is on the terminal, for the signal handler to wipe it.
volatile std::sig_atomic_t barShown = 0;

extern "C" void StopAtOnce(int) {
    // Only what is safe in a signal handler: write and _exit.
    if (barShown != 0) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, WipeLine, 4);
    }
    // 130 is the shell's convention for a program ended by SIGINT: 128 plus signal 2. No
    // destructors run and no buffered output is flushed.
    _exit(130);
}

int TerminalColumns() {
    winsize size{};
    return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
}

std::string TimeLeft(double seconds) {
    // Rounds to the nearest unit and shows at least 1 s: 59.4 gives 59 s, 59.6 gives 1 min, 90
    // gives 2 min.
    const auto whole = static_cast<long>(seconds + 0.5);
    return whole < 60 ? Format(Translate("TerminalProgress", "about %1 s left"),
                               {std::to_string(std::max(whole, 1L))})
                      : Format(Translate("TerminalProgress", "about %1 min left"),
                               {std::to_string((whole + 30) / 60)});
}

// "Base 10, 30 digits [##########..........]  50%  about 4 s left"
std::string BarLine(const std::string& name, double done, double elapsed) {
    const std::string share = PercentText(static_cast<int>(done * 100), 0);
    // The time left once there is enough done to judge by.
    const std::string left = done > 0.02 ? "  " + TimeLeft(elapsed * (1 - done) / done) : "";
    // The bar gets what the texts leave free, at most 40 characters, and disappears when nothing
    // is left, so that it does not cause the line to wrap.
    const int room =
        TerminalColumns() - 1 - static_cast<int>(name.size() + share.size() + left.size() + 5);
    const int width = std::clamp(room, 0, 40);
    const auto filled = static_cast<int>(done * width);
    std::string bar = width > 0
                          ? " [" + std::string(static_cast<std::size_t>(filled), '#') +
                                std::string(static_cast<std::size_t>(width - filled), '.') + "]"
                          : " ";
    return name + bar + " " + share + left;
}

} // namespace

void WatchOnTerminal(const std::string& name, std::uint64_t total,
                     const std::function<void(SurveyWatch&)>& work) {
    struct sigaction stop {};
    stop.sa_handler = StopAtOnce;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGINT, &stop, nullptr);

    SurveyWatch watch;
    std::atomic<bool> finished{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work(watch);
        } catch (...) {
            // An exception leaving a thread's function would terminate the program, so it is kept
            // here and thrown again after the join.
            failure = std::current_exception();
        }
        finished = true;
    });
    const bool terminal = isatty(STDERR_FILENO) == 1;
    const Clock::time_point start = Clock::now();
    Clock::time_point drawn;
    while (!finished) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto elapsed = Clock::now() - start;
        if (!terminal || elapsed < QuietFor) {
            continue;
        }
        // The first bar is drawn without this wait; later ones keep the redraw interval, though
        // the loop looks for the end every 20 ms.
        if (barShown != 0 && Clock::now() - drawn < Redraw) {
            continue;
        }
        drawn = Clock::now();
        const double done =
            std::min(1.0, static_cast<double>(watch.done) / static_cast<double>(total));
        const std::string line =
            WipeLine + BarLine(name, done, std::chrono::duration<double>(elapsed).count());
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        barShown = 1;
    }
    worker.join();
    if (barShown != 0) {
        std::fputs(WipeLine, stderr);
        std::fflush(stderr);
        barShown = 0;
    }
    // Ctrl+C gets its default action back, not whatever handler was set before the call.
    signal(SIGINT, SIG_DFL);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

Survey SurveyForTerminal(const Routine& routine, SliceKeeper* keeper) {
    Survey survey;
    WatchOnTerminal(RoutineName(routine), SurveyWatchTotal(routine), [&](SurveyWatch& watch) {
        survey = SurveyRoutine(routine, Counting::ByGapVector, &watch, keeper);
    });
    return survey;
}
