// A class's devices against `numora --host-class` on this machine: they all
// join within the same second, then each makes a step every interval (a
// right one, now and then a wrong one, as pupils do), one request a step.
// Prints the joins, the answers' times, the host's memory from start to
// end, and whether every event acknowledged is in the class's journal;
// with SENT_FILE, each event's time of sending too, one a line
// ("TOKEN<tab>NUMBER<tab>MICROSECONDS"), for the live view's lag.
//
//   live_load PORT KEY JOURNAL HOST_PID [DEVICES] [INTERVAL_MS] [SECONDS] [SENT_FILE]
#include "practice/LiveRecord.h"
#include "routine/Path.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The sheet each device works through. Only Of, Count and Seed go into a device's PracticeSet, so
// the devices differ in their pupil number and their random mistakes, not in their exercises.
// LiveView.cpp opens its window on the same values.
const ClassSet LoadSheet{{10, 4}, MostExercises, 7, {}};

// Resident memory of the process, from a line such as "VmRSS: 20480 kB", which gives 20480 / 1024
// = 20. It is 0 when the file can't be opened or has no such line. The file is read whole because
// files under /proc report a size of 0, which makes a loop until atEnd() stop at once.
double RssMiB(const QString& pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
        }
    }
    return 0;
}

// One simulated pupil. Sent is also the number of its latest event, so numbers start at 1; Waiting
// holds it to one event on its way at a time. Token stays empty until the join is answered with
// 200.
struct Device {
    int Pupil = 0;
    QString Token;
    std::unique_ptr<PracticeSet> Set;
    int Sent = 0;
    int Acknowledged = 0;
    bool Waiting = false;
};

// The pupil's next action: mostly a right step, one in eight wrong.
void Act(PracticeSet& set) {
    // A finished set is left unchanged, but the caller still sends an event, with the code of that
    // same state.
    if (set.IsFinished()) {
        return;
    }
    const PracticeExercise& exercise = set.Current();
    // An exercise goes through three phases: steps until it has ended, Done(), then the count of
    // steps. IsDone() is asked first, since an ended exercise would otherwise be declared done
    // again instead of getting its count.
    if (exercise.IsDone()) {
        set.Steps(std::to_string(exercise.StepsNeeded()));
    } else if (exercise.Ended()) {
        set.Done();
    } else {
        const RightStep step = StepFrom(set.Of(), exercise.Number());
        // bounded(8) gives 0 to 7. The wrong step swaps the two numbers and keeps the right
        // difference: for 3524 it hands in 2345 - 5432 = 3087 in place of 5432 - 2345 = 3087.
        if (QRandomGenerator::global()->bounded(8) == 0) {
            set.Step(step.SmallestFirst, step.LargestFirst, step.Difference);
        } else {
            set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
        }
    }
}

double Percentile(std::vector<double> values, double at) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(at * static_cast<double>(values.size())))];
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        std::fputs("live_load PORT KEY JOURNAL HOST_PID [DEVICES] [INTERVAL_MS] [SECONDS] "
                   "[SENT_FILE]\n",
                   stderr);
        return 2;
    }
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(arguments[1]);
    const QString key = arguments[2];
    const QString journal = arguments[3];
    const QString hostPid = arguments[4];
    // With the defaults, 60 devices each stepping every 2 s make about 30 events a second, at most
    // some 18,000 in the 600 s.
    const int deviceCount = arguments.value(5, "60").toInt();
    const int interval = arguments.value(6, "2000").toInt();
    const int seconds = arguments.value(7, "600").toInt();
    const QString sentFile = arguments.value(8);
    QString sentLines;

    // One connection a device, as each pupil's browser has its own: a
    // single manager would queue them all through six.
    std::vector<std::unique_ptr<QNetworkAccessManager>> networks;
    // Given its full size here and never grown: the callbacks below keep references to its
    // elements.
    std::vector<Device> devices(static_cast<std::size_t>(deviceCount));
    std::vector<double> answers; // milliseconds
    int joined = 0;
    int refused = 0;
    // Read before any request is posted, so the growth printed at the end includes what the joins
    // cost.
    const double startMiB = RssMiB(hostPid);
    QElapsedTimer clock;
    clock.start();

    for (int i = 0; i < deviceCount; ++i) {
        networks.push_back(std::make_unique<QNetworkAccessManager>());
    }
    const auto post = [&](int device, const QString& path, const QJsonObject& body, auto done) {
        QNetworkRequest request(QUrl(origin + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        const qint64 sentAt = clock.nsecsElapsed();
        QNetworkReply* reply =
            networks[static_cast<std::size_t>(device)]->post(request, QJsonDocument(body).toJson());
        // post() returns before the answer comes, so its own locals are copied into the callback;
        // answers and clock are main's and outlive the event loop. A request that got no HTTP
        // response has status 0 and still counts among the answers. The reply is deleted later
        // because this runs inside its own signal.
        QObject::connect(reply, &QNetworkReply::finished, [&, reply, sentAt, done] {
            answers.push_back(static_cast<double>(clock.nsecsElapsed() - sentAt) / 1e6);
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            done(status, QJsonDocument::fromJson(reply->readAll()).object());
            reply->deleteLater();
        });
    };

    for (int i = 0; i < deviceCount; ++i) {
        Device& device = devices[static_cast<std::size_t>(i)];
        device.Pupil = i + 1;
        device.Set = std::make_unique<PracticeSet>(LoadSheet.Of, LoadSheet.Count, LoadSheet.Seed);
        post(i, "/live/join", {{"key", key}, {"pupil", device.Pupil}},
             [&](int status, const QJsonObject& body) {
                 // Any other outcome, a failed connection included, counts as refused and leaves
                 // the token empty, so that device never sends an event.
                 if (status == 200) {
                     device.Token = body.value("token").toString();
                     ++joined;
                 } else {
                     ++refused;
                 }
             });
    }
    const auto step = [&](Device& device) {
        // A tick that finds the last event unanswered is dropped and not made up for, so a slow
        // host receives fewer events rather than a queue of them.
        if (device.Token.isEmpty() || device.Waiting) {
            return;
        }
        Act(*device.Set);
        const QString code =
            QString::fromStdString(HandInCode(HandInOf(*device.Set, device.Pupil)));
        const int number = ++device.Sent;
        device.Waiting = true;
        // Wall-clock time, not the elapsed timer, because another process compares it with its
        // own; noted before the request is posted.
        if (!sentFile.isEmpty()) {
            sentLines += QStringLiteral("%1\t%2\t%3\n")
                             .arg(device.Token)
                             .arg(number)
                             .arg(std::chrono::duration_cast<std::chrono::microseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count());
        }
        post(device.Pupil - 1, "/live/events",
             {{"key", key},
              {"token", device.Token},
              {"events", QJsonArray{QJsonObject{{"n", number}, {"kind", "step"}, {"code", code}}}}},
             [&device](int status, const QJsonObject& body) {
                 // Cleared whatever the status, or one failed request would silence the device for
                 // the rest of the run.
                 device.Waiting = false;
                 if (status == 200) {
                     device.Acknowledged = body.value("acknowledged").toInt();
                 }
             });
    };
    // Each device on its own phase of the interval, as pupils are.
    std::vector<std::unique_ptr<QTimer>> timers;
    for (Device& device : devices) {
        auto timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [&] { step(device); });
        // The repeating timer fires a full interval after it starts: at 2000 ms, a device's first
        // step falls 3000 to 4999 ms into the run.
        QTimer::singleShot(1000 + QRandomGenerator::global()->bounded(interval),
                           [t = timer.get(), interval] { t->start(interval); });
        timers.push_back(std::move(timer));
    }
    QTimer::singleShot(seconds * 1000, &application, [&] {
        for (auto& timer : timers) {
            timer->stop();
        }
        // What is on its way is answered before the count.
        QTimer::singleShot(3000, &application, &QCoreApplication::quit);
    });
    application.exec();

    const double endMiB = RssMiB(hostPid);
    if (!sentFile.isEmpty()) {
        QFile sent(sentFile);
        // A failure here is only reported; the exit code doesn't depend on it.
        if (!sent.open(QIODevice::WriteOnly) || sent.write(sentLines.toUtf8()) < 0) {
            std::fputs("cannot write the times of sending\n", stderr);
        }
    }
    int sent = 0;
    int acknowledged = 0;
    for (const Device& device : devices) {
        sent += device.Sent;
        acknowledged += device.Acknowledged;
    }
    QFile file(journal);
    file.open(QIODevice::ReadOnly);
    const LiveJournalRead kept = ReadLiveJournal(file.readAll().toStdString(), "journal");
    int inJournal = 0;
    // With no readable record this starts false, and every device below counts 0 events.
    bool everyAcknowledgedKept = kept.Record.has_value();
    for (const Device& device : devices) {
        const LiveDevice* record =
            kept.Record ? kept.Record->DeviceOf(device.Token.toStdString()) : nullptr;
        const int there = record == nullptr ? 0 : record->Acknowledged;
        inJournal += there;
        // The journal may be ahead, as when an event was written but its answer never arrived: 12
        // kept against 11 acknowledged passes, 11 against 12 fails.
        everyAcknowledgedKept = everyAcknowledgedKept && there >= device.Acknowledged;
    }
    std::printf("devices %d, joined %d, refused %d\n", deviceCount, joined, refused);
    std::printf("events sent %d, acknowledged %d, in the journal %d, every acknowledged kept: %s\n",
                sent, acknowledged, inJournal, everyAcknowledgedKept ? "yes" : "no");
    std::printf("answers %zu: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", answers.size(),
                Percentile(answers, 0.5), Percentile(answers, 0.99), Percentile(answers, 1.0));
    std::printf("host memory: %.1f MiB at start, %.1f MiB at the end (%+.1f MiB)\n", startMiB,
                endMiB, endMiB - startMiB);
    // The joins are checked too, because a device that never joined has 0 acknowledged and passes
    // the journal test.
    return everyAcknowledgedKept && joined == deviceCount ? 0 : 1;
}
