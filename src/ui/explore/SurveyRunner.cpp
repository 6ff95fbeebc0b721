/*
 * Answers a request for a survey by the cheapest of three routes: the list of recent results, a
 * count in the caller's thread, or a worker thread. start() ends a worker still running before it
 * picks the route. The worker writes its answer into a Shared and queues progress() and finish()
 * to the runner's thread, where the signals are emitted. stop() waits for the worker, and m_survey
 * tells late queued calls from current ones.
 */
#include "SurveyRunner.h"

#include "reports/ExploreText.h"
#include "reports/SurveyedRoutine.h"
#include "routine/Cycles.h"

#include <QMetaObject>
#include <algorithm>
#include <atomic>
#include <exception>

namespace {

constexpr std::size_t RecentRoutines = 8;
// About 100 ms of surveying on a slow machine.
constexpr std::uint64_t MultisetsAtOnce = 400'000;

} // namespace

// What the worker and the window share: the watch through which the
// window stops it, and the worker's answer, written before the queued call
// that hands it over.
struct SurveyRunner::Shared {
    SurveyWatch watch;
    std::atomic<int> shown{0}; // the progress last handed over, in permille
    bool wasCancelled = false;
    std::shared_ptr<const SurveyedRoutine> result;
    std::string error;
};

SurveyRunner::SurveyRunner(QObject* parent) : QObject(parent) {}

SurveyRunner::~SurveyRunner() {
    stop();
}

bool SurveyRunner::TakesLong(const Routine& routine) {
    // Past the survey's limits the work of the cycles is weighed instead. The bound itself counts
    // as small: 400,000 stays in the caller's thread, 400,001 does not.
    return (LimitProblem(routine).empty() ? MultisetCount(routine) : CycleWork(routine)) >
           MultisetsAtOnce;
}

void SurveyRunner::start(const Routine& routine) {
    stop(); // the new routine takes the old one's place
    for (auto it = m_recent.begin(); it != m_recent.end(); ++it) {
        if (it->first == routine) {
            // Splicing moves the node without copying it, so `it` stays valid for the next line;
            // the front is furthest from pop_back() in remember().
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
    const std::uint64_t survey = ++m_survey;
    const auto total = static_cast<double>(std::max<std::uint64_t>(ExploreWork(routine), 1));
    // Called on the counting threads, all joined before stop() returns; a
    // call is queued only when the permille grows.
    m_shared->watch.onProgress = [this, shared = m_shared.get(), survey, total] {
        // `shared` is a raw pointer here: a shared_ptr stored inside its own object would keep
        // that object alive for good.
        const double share = static_cast<double>(shared->watch.done.load()) / total;
        const int permille = static_cast<int>(std::min(share, 1.0) * 1000);
        int shown = shared->shown.load();
        // A failed exchange loads the newer value into `shown`, a successful one leaves the old.
        // With 411 handed over, the thread that writes 412 still sees 411 and queues its call; one
        // that finds 413 queues nothing.
        while (permille > shown && !shared->shown.compare_exchange_weak(shown, permille)) {
        }
        if (permille > shown) {
            QMetaObject::invokeMethod(
                this, [this, survey, permille] { progress(survey, permille); },
                Qt::QueuedConnection);
        }
    };
    m_worker = std::thread([this, shared = m_shared, routine, survey] {
        try {
            shared->result = SurveyForExplore(routine, &shared->watch);
        } catch (const SurveyCancelled&) {
            shared->wasCancelled = true;
        } catch (const std::exception& failure) {
            shared->error = failure.what();
        }
        QMetaObject::invokeMethod(
            this, [this, survey] { finish(survey); }, Qt::QueuedConnection);
    });
    emit progressed(0);
}

void SurveyRunner::cancel() {
    if (stop()) {
        emit cancelled(m_running);
    }
}

bool SurveyRunner::stop() {
    // Still joinable when the worker is through but finish() has not run yet: that answer is
    // dropped as well.
    if (!m_worker.joinable()) {
        return false;
    }
    m_shared->watch.cancelled = true;
    m_worker.join();
    m_shared.reset();
    return true;
}

void SurveyRunner::progress(std::uint64_t survey, int permille) {
    if (survey == m_survey && m_worker.joinable()) {
        emit progressed(permille);
    }
}

void SurveyRunner::finish(std::uint64_t survey) {
    if (survey != m_survey || !m_worker.joinable()) {
        return; // stopped, and another started or none
    }
    m_worker.join();
    // Taken out of the member first, since a slot of the signals below may call start(), which
    // sets a new m_shared.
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
    if (m_recent.size() > RecentRoutines) {
        m_recent.pop_back();
    }
}
