#pragma once

#include "routine/Routine.h"

#include <QObject>
#include <cstdint>
#include <list>
#include <memory>
#include <thread>

struct SurveyedRoutine;

// Surveys routines for the Explore window: one it has seen lately comes
// from memory, a small one is surveyed at once, a large one in a worker
// thread that can be followed and cancelled; the window stays responsive.
// One survey runs at a time: starting another cancels it.
class SurveyRunner : public QObject {
    Q_OBJECT

public:
    explicit SurveyRunner(QObject* parent = nullptr);
    ~SurveyRunner() override; // cancels and waits: no thread outlives it

    void start(const Routine& routine);
    void cancel();
    bool isRunning() const { return m_worker.joinable(); }
    const Routine& runningRoutine() const { return m_running; }
    // A routine surveyed in the worker when it would take longer than about
    // 100 ms; smaller ones are surveyed in the caller's thread.
    static bool TakesLong(const Routine& routine);

signals:
    void finished(std::shared_ptr<const SurveyedRoutine> surveyed);
    void progressed(int permille);
    void cancelled(const Routine& routine);
    void failed(const QString& message);

private:
    struct Shared;
    bool stop(); // ends the worker without a word; false when none ran
    // The worker's answer and progress, handed to this thread by queued
    // calls; each carries the survey it is of, so a stopped one's are dropped.
    void finish(std::uint64_t survey);
    void progress(std::uint64_t survey, int permille);
    void remember(const Routine& routine, std::shared_ptr<const SurveyedRoutine> surveyed);

    std::thread m_worker;
    std::shared_ptr<Shared> m_shared;
    std::uint64_t m_survey = 0; // counts the workers started
    Routine m_running;
    std::list<std::pair<Routine, std::shared_ptr<const SurveyedRoutine>>> m_recent;
};
