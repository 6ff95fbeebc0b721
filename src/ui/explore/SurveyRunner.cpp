/*
 * Answers a request for a survey from a short list of recent results, at once in the caller's
 * thread, or from a worker thread. Worker and window meet in one Shared block: the worker writes
 * its answer there under the lock, and a 30 ms timer looks for it, so the worker itself emits no
 * signal. A joinable m_worker is what counts as a running survey; ending one therefore means
 * joining it, stopping the timer and letting go of the block.
 */
#include "SurveyRunner.h"

#include "reports/ExploreText.h"
#include "reports/SurveyedRoutine.h"
#include "routine/Cycles.h"

#include <exception>

namespace {

constexpr std::size_t RecentRoutines = 8;
// About 100 ms of surveying on a slow machine.
constexpr std::uint64_t MultisetsAtOnce = 400'000;

} // namespace

// What the worker and the window share: the worker's answer, under a lock,
// and the watch through which the window follows and stops it.
struct SurveyRunner::Shared {
    SurveyWatch watch;
    std::mutex lock;
    bool done = false;
    bool wasCancelled = false;
    std::shared_ptr<const SurveyedRoutine> result;
    std::string error;
};

SurveyRunner::SurveyRunner(QObject* parent) : QObject(parent) {
    m_poll.setInterval(30);
    connect(&m_poll, &QTimer::timeout, this, &SurveyRunner::poll);
}

SurveyRunner::~SurveyRunner() {
    stop();
}

bool SurveyRunner::TakesLong(const Routine& routine) {
    // Past the survey's limits just the cycles are worked out, so the cost is then measured by
    // CycleWork. Exactly 400,000 still runs in the caller's thread.
    return (LimitProblem(routine).empty() ? MultisetCount(routine) : CycleWork(routine)) >
           MultisetsAtOnce;
}

void SurveyRunner::start(const Routine& routine) {
    stop(); // the new routine takes the old one's place
    for (auto it = m_recent.begin(); it != m_recent.end(); ++it) {
        if (it->first == routine) {
            // Moves the entry to the front without copying it; `it` stays valid, so its result can
            // be sent afterwards.
            m_recent.splice(m_recent.begin(), m_recent, it);
            emit finished(it->second);
            return;
        }
    }
    if (!TakesLong(routine)) {
        try {
            auto surveyed = SurveyForExplore(routine);
            remember(routine, surveyed);
            emit finished(surveyed);
        } catch (const std::exception& error) {
            emit failed(QString::fromStdString(error.what()));
        }
        return;
    }
    m_running = routine;
    m_shared = std::make_shared<Shared>();
    // The thread owns a share of the block and a copy of the routine, and so touches no member of
    // the runner.
    m_worker = std::thread([shared = m_shared, routine] {
        std::shared_ptr<const SurveyedRoutine> result;
        bool wasCancelled = false;
        std::string error;
        try {
            result = SurveyForExplore(routine, &shared->watch);
        } catch (const SurveyCancelled&) {
            wasCancelled = true;
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        const std::lock_guard<std::mutex> guard(shared->lock);
        shared->result = std::move(result);
        shared->wasCancelled = wasCancelled;
        shared->error = std::move(error);
        shared->done = true;
    });
    emit progressed(0);
    m_poll.start();
}

void SurveyRunner::cancel() {
    if (stop()) {
        emit cancelled(m_running);
    }
}

bool SurveyRunner::stop() {
    if (!m_worker.joinable()) {
        return false;
    }
    // Set before the join, which would otherwise wait for the whole survey.
    m_shared->watch.cancelled = true;
    m_worker.join();
    m_poll.stop();
    m_shared.reset();
    return true;
}

void SurveyRunner::poll() {
    bool done = false;
    {
        const std::lock_guard<std::mutex> guard(m_shared->lock);
        done = m_shared->done;
    }
    if (done) {
        finish();
        return;
    }
    // At least 1 below the line avoids a division by zero; 250 done of 1000 gives 250 permille,
    // and the cap holds it at 1000.
    const double share = static_cast<double>(m_shared->watch.done.load()) /
                         static_cast<double>(std::max<std::uint64_t>(ExploreWork(m_running), 1));
    emit progressed(static_cast<int>(std::min(share, 1.0) * 1000));
}

void SurveyRunner::finish() {
    // Joined and cleared before any signal goes out, so a slot that calls start() finds no worker
    // running.
    m_worker.join();
    m_poll.stop();
    const std::shared_ptr<Shared> shared = std::move(m_shared);
    if (shared->wasCancelled) {
        emit cancelled(m_running);
    } else if (!shared->error.empty()) {
        emit failed(QString::fromStdString(shared->error));
    } else {
        remember(m_running, shared->result);
        emit finished(shared->result);
    }
}

void SurveyRunner::remember(const Routine& routine,
                            std::shared_ptr<const SurveyedRoutine> surveyed) {
    m_recent.emplace_front(routine, std::move(surveyed));
    // One entry comes in per call, so dropping one is enough: the ninth pushes out the one unused
    // longest.
    if (m_recent.size() > RecentRoutines) {
        m_recent.pop_back();
    }
}
