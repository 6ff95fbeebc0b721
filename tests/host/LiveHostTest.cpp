/*
 * Runs a class host over real sockets and checks the HTTP status it answers, the number of steps
 * it acknowledges and the journal file it leaves on disk. Most of the checks go to a host inside
 * the test process, made afresh for each test by a fixture; the last two start the program itself,
 * so that it can be killed outright. Pupils' work is made by stepping a practice set rightly and
 * taking a hand-in code after each step. A pupil first joins with the class key, gets a token, and
 * then sends numbered events under both. What was acknowledged is compared with the journal as
 * read back from the file.
 */
#include "host/LiveHost.h"

#include "host/LiveRequests.h"
#include "routine/Path.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// The routine, the count and the seed that Codes builds its work from. HostProcess passes the same
// 5 and 7 on its command line, so a change here has to be made there too.
const ClassSet Sheet{{10, 4}, 5, 7, 0};

// A pupil's codes after each of `steps` right steps: the events a page sends.
std::vector<std::string> Codes(int pupil, int steps) {
    // The set is made anew in each call, so the same pupil and number of steps give the same
    // codes, and a longer run begins with the codes of a shorter one.
    PracticeSet set(Sheet.Of, Sheet.Count, Sheet.Seed);
    std::vector<std::string> codes;
    for (int i = 0; i < steps; ++i) {
        const RightStep step = StepFrom(set.Of(), set.Current().Number());
        set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
        // Each code is made from the whole set so far, not from the last step alone, so the latest
        // code stands for all the work before it.
        codes.push_back(HandInCode(HandInOf(set, pupil)));
        // The code is taken before this, so the one for an exercise's last step is made while the
        // exercise is not yet marked done.
        if (set.Current().Ended()) {
            set.Done();
            set.Steps(std::to_string(set.Current().StepsNeeded()));
        }
    }
    return codes;
}

// The request line exactly as written, which no client library would
// send as it stands ("/../" and its encodings).
int RawStatus(quint16 port, const QByteArray& target) {
    // Gives the status from the answer's first line, or 0 when there is no connection or no answer
    // comes within five seconds.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000)) {
        return 0;
    }
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    // An event loop instead of a blocking wait on the socket, so that other Qt objects living in
    // this thread, a host among them, can go on working meanwhile.
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        answer += socket.readAll();
        // The status stands in the first line, so the rest of the answer need not be waited for.
        if (answer.contains("\r\n")) {
            loop.quit();
        }
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    // "HTTP/1.1 404 Not Found" splits at its spaces, and the second part gives 404. An empty
    // answer has no second part, which turns into 0.
    return answer.split(' ').value(1).toInt();
}

// A file that cannot be opened gives the same empty bytes as an empty one.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LiveHostTest : public testing::Test {
protected:
    // A failed ASSERT here keeps the test's body from running, so tests can use the host and the
    // port without checking them.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_host = std::make_unique<LiveHost>(
            Journal(), Sheet, 0, QMap<QString, QByteArray>{{"/", "<!doctype html><head></head>"}});
        // Port 0 lets the system choose a free one, so runs side by side do not collide; the
        // chosen port is what comes back.
        m_port = m_host->Listen(QHostAddress::LocalHost, 0);
        ASSERT_NE(m_port, 0);
    }

    QString Journal() const { return m_folder.filePath("6b.live"); }

    QString JoinAs(int pupil) {
        const LiveAnswer answer =
            PostToHost(m_port, "/live/join", JsonBody({{"key", m_host->Key()}, {"pupil", pupil}}));
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_EQ(answer.Status, 200);
        return answer.Body.value("token").toString();
    }

    // Declared before the host, so destroyed after it: the folder with the journal is still there
    // while the host shuts down.
    QTemporaryDir m_folder;
    std::unique_ptr<LiveHost> m_host;
    quint16 m_port = 0;
};

TEST_F(LiveHostTest, APupilsEventsAreKeptBeforeTheyAreAcknowledged) {
    const QString token = JoinAs(3);
    const std::vector<std::string> codes = Codes(3, 3);

    // Three events numbered 1 to 3 in one request; the next request sends number 2 once more, by
    // itself.
    const LiveAnswer answer =
        PostToHost(m_port, "/live/events", EventsBody(m_host->Key(), token, 1, codes));
    const LiveAnswer again =
        PostToHost(m_port, "/live/events", EventsBody(m_host->Key(), token, 2, {codes[1]}));

    EXPECT_EQ(answer.Status, 200);
    EXPECT_EQ(answer.Body.value("acknowledged").toInt(), 3);
    EXPECT_EQ(again.Body.value("acknowledged").toInt(), 3); // a duplicate, counted once
    // Read while the host is still running, so the steps must already be in the file and not wait
    // for a close.
    const LiveJournalRead kept = ReadLiveJournal(FileBytes(Journal()).toStdString(), "6b.live");
    ASSERT_TRUE(kept.Record) << kept.Sentence;
    EXPECT_EQ(kept.Record->DeviceOf(token.toStdString())->Acknowledged, 3);
    EXPECT_EQ(kept.Record->DeviceOf(token.toStdString())->Code, codes[2]);
    EXPECT_EQ(RawStatus(m_port, "/"), 200);
}

TEST_F(LiveHostTest, EveryBadRequestIsRefusedWithItsStatusAndChangesNothing) {
    const QString token = JoinAs(3);
    // The second pupil joins before the journal's bytes are taken, so that this join does not show
    // up as a change.
    const QString other = JoinAs(4);
    const QString key = m_host->Key();
    const std::vector<std::string> codes = Codes(3, 2);
    ASSERT_EQ(PostToHost(m_port, "/live/events", EventsBody(key, token, 1, {codes[0]})).Status,
              200);
    const QByteArray before = FileBytes(Journal());

    struct Bad {
        const char* what;
        QString path;
        QByteArray body;
        int status;
    };
    // Events are numbered 2, the next after the accepted one, so none of them can pass for a
    // duplicate. The first row has no events either: its 403 shows that the key is looked at
    // before them.
    const Bad bad[] = {
        {"no key", "/live/events", JsonBody({{"token", token}}), 403},
        {"a wrong key", "/live/events", EventsBody(RandomHex(), token, 2, {codes[1]}), 403},
        {"a wrong token", "/live/events", EventsBody(key, RandomHex(), 2, {codes[1]}), 403},
        {"an oversized body", "/live/events", QByteArray(MostRequestBytes + 1, ' '), 413},
        {"malformed JSON", "/live/events", "{\"key\": ", 400},
        {"events not a list", "/live/events",
         JsonBody({{"key", key}, {"token", token}, {"events", 3}}), 400},
        {"a pupil number out of range", "/live/join", JsonBody({{"key", key}, {"pupil", 1000}}),
         400},
        {"another pupil's code", "/live/events", EventsBody(key, token, 2, Codes(5, 2)), 422},
        {"a code that does not read", "/live/events", EventsBody(key, token, 2, {"7KQ2M"}), 422},
    };
    for (const Bad& one : bad) {
        SCOPED_TRACE(one.what);
        const LiveAnswer answer = PostToHost(m_port, one.path, one.body);
        EXPECT_EQ(answer.Status, one.status);
        EXPECT_FALSE(answer.Body.value("problem").toString().isEmpty());
    }
    // Plain and percent-encoded ways out of the root, the journal's own name, and a path that
    // answers only to POST: a GET for any of them is a 404.
    for (const QByteArray target :
         {"/../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/..%2fCMakeCache.txt", "/6b.live",
          "/live/../../etc/passwd", "/live/join"}) {
        SCOPED_TRACE(target.constData());
        EXPECT_EQ(RawStatus(m_port, target), 404);
    }

    // Compared byte for byte, so even an added line that changes no pupil's work would fail.
    EXPECT_EQ(FileBytes(Journal()), before);
    const LiveAnswer fine =
        PostToHost(m_port, "/live/events", EventsBody(key, other, 1, Codes(4, 1)));
    EXPECT_EQ(fine.Status, 200);
}

TEST_F(LiveHostTest, AFloodFromOneDeviceIsRefusedAndTheOthersGoOn) {
    const QString flooding = JoinAs(3);
    const QString other = JoinAs(4);
    const std::string code = Codes(3, 1)[0];
    int refused = 0;
    // The same event 1 is sent each time, so however many requests get through, the count
    // acknowledged at the end is 1.
    for (int i = 0; i < DeviceRequestsABurst * 2; ++i) {
        refused +=
            PostToHost(m_port, "/live/events", EventsBody(m_host->Key(), flooding, 1, {code}))
                .Status == 429;
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(
        PostToHost(m_port, "/live/events", EventsBody(m_host->Key(), other, 1, Codes(4, 1))).Status,
        200);
    EXPECT_EQ(m_host->Record().DeviceOf(flooding.toStdString())->Acknowledged, 1);
}

TEST_F(LiveHostTest, TheClassWordGivesTheAddressAndWrongOnesAreSoonRefusedUnread) {
    const auto send = [&](const QString& word) {
        return PostToHost(m_port, "/live/word", JsonBody({{"word", word}}));
    };
    const QString word = m_host->Word();
    // The one character beyond the word's length is the space it is shown with.
    ASSERT_EQ(word.size(), LiveWordLength + 1);
    EXPECT_FALSE(FileBytes(Journal()).isEmpty());

    // Typed as a pupil types it: lower case, without the space.
    const LiveAnswer right = send(word.toLower().remove(' '));
    EXPECT_EQ(right.Status, 200);
    // With an empty base the join address still has one character before the "#"; mid(1) drops it,
    // and what is left is what the host answers.
    EXPECT_EQ(right.Body.value("address").toString(),
              m_host->JoinAddress(QString()).mid(1)); // "#practice&…&live=<key>"
    // An empty word is a wrong word and gets 403, while a word that is not a string is a malformed
    // request and gets 400.
    EXPECT_EQ(send(QString()).Status, 403);
    EXPECT_EQ(PostToHost(m_port, "/live/word", "{\"word\": 7}").Status, 400);

    int refused = 0;
    for (int i = 0; i < WrongWordsABurst + 5; ++i) {
        const int status = send(QString::fromStdString(RandomWord())).Status;
        refused += status == 429;
        EXPECT_TRUE(status == 403 || status == 429) << status;
    }
    // Of burst + 5 words at most a burst can be read, so at least 5 are refused. It may be more,
    // as the empty word above can have used up a try.
    EXPECT_GE(refused, 5);
    // While they are spent, not even the right word is read.
    EXPECT_EQ(send(word).Status, 429);
    // Giving the right word hands out the address but joins nobody.
    EXPECT_EQ(m_host->Record().Devices().size(), 0u);

    // The page served at "/" says it is a class's, so it asks for the word.
    QNetworkAccessManager network;
    QNetworkReply* page =
        network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port))));
    QEventLoop loop;
    QObject::connect(page, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // The page given to the host in SetUp has an empty head, so the tag can only have been put in
    // by the host.
    EXPECT_TRUE(page->readAll().contains(QByteArray("<meta name=\"") + LiveClassMeta));
    page->deleteLater();
}

TEST_F(LiveHostTest, AClosedClassServesNothing) {
    JoinAs(3);
    m_host->Close();
    // 0 is RawStatus's value for no connection or no answer, not a status the host sent.
    EXPECT_EQ(RawStatus(m_port, "/"), 0);
}

TEST(LiveHostSecureTest, ServesHttpsWithTheSchoolsCertificateAndRefusesAnyOther) {
    QTemporaryDir folder;
    const QString certificate = folder.filePath("school.pem");
    const QString key = folder.filePath("school.key");
    // Self-signed and valid for one day, with "-nodes" leaving the key without a passphrase. Any
    // result but 0, a missing openssl included, skips the test.
    const int made = QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                                   "-subj", "/CN=127.0.0.1", "-days", "1",
                                                   "-keyout", key, "-out", certificate});
    if (made != 0) {
        GTEST_SKIP() << "needs openssl to make a certificate";
    }
    LiveHost host(folder.filePath("6b.live"), Sheet, 0, {});
    EXPECT_THROW(host.UseCertificate(key, key), std::runtime_error); // a key is no certificate
    EXPECT_THROW(host.UseCertificate(certificate, folder.filePath("none.key")), std::runtime_error);
    // The same host takes the right pair after two refused ones, so a refusal must leave it
    // usable. This comes before Listen, which then serves HTTPS.
    host.UseCertificate(certificate, key);
    const quint16 port = host.Listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);

    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/live/join").arg(port)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = network.post(request, JsonBody({{"key", host.Key()}, {"pupil", 4}}));
    // The school's own certificate, which this test's machine does not trust.
    reply->ignoreSslErrors();
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    EXPECT_EQ(host.Record().Devices().size(), 1u);
    reply->deleteLater();
    // A reply without an HTTP status reads as 0; the device count below shows that pupil 5 did not
    // join either.
    EXPECT_EQ(PostToHost(port, "/live/join", JsonBody({{"key", host.Key()}, {"pupil", 5}})).Status,
              0); // plain HTTP gets no answer
    EXPECT_EQ(host.Record().Devices().size(), 1u);
}

// The number has to be known beforehand, because a host started again must come back on the same
// port. The server closes on return, which frees the port for the host.
quint16 FreePort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// numora --host-class itself, killed mid-lesson and started again on the
// same file and port.
class HostProcess {
public:
    HostProcess(const QString& journal, quint16 port) {
        m_process.setProgram(NUMORA_EXECUTABLE);
        m_process.setArguments({"--host-class", "--class", journal, "--bind", "127.0.0.1", "--port",
                                QString::number(port), "--count", "5", "--seed", "7"});
        // Errors go straight to the test's own error output, while standard output stays readable
        // for Start.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    // False when nothing is printed within ten seconds, or when the first output read lacks the
    // phrase.
    bool Start() {
        m_process.start();
        return m_process.waitForReadyRead(10'000) &&
               m_process.readAllStandardOutput().contains("Serving the class");
    }
    // SIGKILL cannot be caught, so the host gets no chance to finish a write or close its file.
    // Call it only on a running process: otherwise processId() is 0, and kill with 0 signals the
    // test's whole process group.
    void Kill() {
        ::kill(static_cast<pid_t>(m_process.processId()), SIGKILL);
        // Waits until the process is gone, so that its port and journal are free for the next one.
        m_process.waitForFinished();
    }
    ~HostProcess() {
        if (m_process.state() != QProcess::NotRunning) {
            Kill();
        }
    }

private:
    QProcess m_process;
};

TEST(LiveHostProcessTest, KilledMidLessonAndStartedAgainItLosesNoAcknowledgedStep) {
    QTemporaryDir folder;
    const QString journal = folder.filePath("6b.live");
    const quint16 port = FreePort();
    const std::vector<std::string> codes = Codes(7, 12);

    auto host = std::make_unique<HostProcess>(journal, port);
    ASSERT_TRUE(host->Start());
    // The key is the third field between tabs in the journal, and trimmed() takes off the line
    // end. The split does not stop at line ends, so this is read before anyone joins.
    const QString key = QString::fromLatin1(FileBytes(journal).split('\t').value(2).trimmed());
    const LiveAnswer joined =
        PostToHost(port, "/live/join", JsonBody({{"key", key}, {"pupil", 7}}));
    ASSERT_EQ(joined.Status, 200);
    const QString token = joined.Body.value("token").toString();

    // Steps one a request, as a pupil makes them; the host killed with
    // the seventh on its way.
    int acknowledged = 0;
    for (int n = 1; n <= 6; ++n) {
        const LiveAnswer answer = PostToHost(
            port, "/live/events", EventsBody(key, token, n, {codes[std::size_t(n) - 1]}));
        ASSERT_EQ(answer.Status, 200);
        acknowledged = answer.Body.value("acknowledged").toInt();
    }
    QNetworkAccessManager network;
    QNetworkRequest inFlight(QUrl(QStringLiteral("http://127.0.0.1:%1/live/events").arg(port)));
    inFlight.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // Not waited for, so its answer is never counted: acknowledged stays 6 whether or not the host
    // got to keep the seventh.
    network.post(inFlight, EventsBody(key, token, 7, {codes[6]}));
    host->Kill();
    host = std::make_unique<HostProcess>(journal, port);
    ASSERT_TRUE(host->Start());

    // The page sends again all it was not told is kept.
    std::vector<std::string> unacknowledged(codes.begin() + acknowledged, codes.end());
    // With 6 acknowledged, codes[6] to codes[11] go out as events 7 to 12. If the seventh was kept
    // before the kill, it arrives here as a duplicate and the answer is 12 all the same.
    const LiveAnswer resent =
        PostToHost(port, "/live/events", EventsBody(key, token, acknowledged + 1, unacknowledged));
    EXPECT_EQ(acknowledged, 6);
    EXPECT_EQ(resent.Status, 200);
    EXPECT_EQ(resent.Body.value("acknowledged").toInt(), 12);
    const LiveJournalRead kept = ReadLiveJournal(FileBytes(journal).toStdString(), "6b.live");
    ASSERT_TRUE(kept.Record) << kept.Sentence;
    EXPECT_EQ(kept.Record->DeviceOf(token.toStdString())->Code, codes.back());
}

TEST(LiveHostProcessTest, ManyDevicesAtOnceAreEachAcknowledgedOnlyWhatTheJournalKeeps) {
    QTemporaryDir folder;
    const QString journal = folder.filePath("6b.live");
    const quint16 port = FreePort();
    auto host = std::make_unique<HostProcess>(journal, port);
    ASSERT_TRUE(host->Start());
    const QString key = QString::fromLatin1(FileBytes(journal).split('\t').value(2).trimmed());
    constexpr int Devices = 40;
    constexpr int Steps = 4;
    std::vector<QString> tokens;
    for (int pupil = 1; pupil <= Devices; ++pupil) {
        tokens.push_back(PostToHost(port, "/live/join", JsonBody({{"key", key}, {"pupil", pupil}}))
                             .Body.value("token")
                             .toString());
    }

    // Every device's steps on their way at once, a connection each, so
    // that many arrive while the journal is being synced.
    std::vector<std::unique_ptr<QNetworkAccessManager>> networks;
    std::vector<int> acknowledged(Devices, 0);
    int answered = 0;
    QEventLoop loop;
    for (int device = 0; device < Devices; ++device) {
        const std::vector<std::string> codes = Codes(device + 1, Steps);
        for (int n = 1; n <= Steps; ++n) {
            // One manager opens only a few connections to a host at a time and queues the rest, so
            // each of the 160 requests gets its own.
            networks.push_back(std::make_unique<QNetworkAccessManager>());
            QNetworkRequest request(
                QUrl(QStringLiteral("http://127.0.0.1:%1/live/events").arg(port)));
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
            QNetworkReply* reply =
                networks.back()->post(request, EventsBody(key, tokens[std::size_t(device)], n,
                                                          {codes[std::size_t(n) - 1]}));
            // The reply and the device are captured by value, since the loop's variables are gone
            // when the answers come in; the counters outlive the event loop and are shared.
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply, device] {
                const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
                int& most = acknowledged[std::size_t(device)];
                // Answers may finish in any order, so the largest is kept: a 2 that comes in after
                // a 4 leaves 4.
                most = std::max(most, body.value("acknowledged").toInt());
                // Failed requests finish too and are counted, so this total shows only that all
                // came back; the check for each device shows that they were accepted.
                if (++answered == Devices * Steps) {
                    loop.quit();
                }
            });
        }
    }
    // Ends the wait if some answers never come; the total checked below then falls short.
    QTimer::singleShot(20'000, &loop, &QEventLoop::quit);
    loop.exec();
    // Killed before the journal is read, so nothing written during an orderly close can help the
    // comparison.
    host->Kill();

    EXPECT_EQ(answered, Devices * Steps);
    const LiveJournalRead kept = ReadLiveJournal(FileBytes(journal).toStdString(), "6b.live");
    ASSERT_TRUE(kept.Record) << kept.Sentence;
    for (int device = 0; device < Devices; ++device) {
        SCOPED_TRACE(device + 1);
        // Sent all at once, some arrive past a gap: the last answer covers all.
        EXPECT_EQ(acknowledged[std::size_t(device)], Steps);
        const LiveDevice* there = kept.Record->DeviceOf(tokens[std::size_t(device)].toStdString());
        ASSERT_NE(there, nullptr);
        EXPECT_EQ(there->Acknowledged, Steps);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Sockets, timers and event loops in the tests need an application object, so it is made
    // before any test runs and lives until they have all ended.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
