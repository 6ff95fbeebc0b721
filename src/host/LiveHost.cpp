/*
 * Runs a class over HTTP and keeps each join and event in an append-only journal that a restart
 * reads back. Three records follow one another: m_staged takes a request at once, m_syncingRecord
 * is the copy whose lines are on their way to disk, and m_record is what is known to be there. A
 * join or an event request is checked, taken on m_staged and handed to Keep with its journal
 * lines. Sync writes the gathered lines on a second thread, one batch at a time, and Synced, back
 * on the object's own thread, moves m_record forward and answers. A page is therefore told that
 * its work is kept only after the disk has it.
 */
#include "LiveHost.h"

#include "files/WholeFile.h"
#include "language/Translation.h"
#include "practice/HandIn.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslKey>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

using Status = QHttpServerResponse::StatusCode;

// The shape shared by the refusals: a JSON object with the sentence to show under "problem",
// beside the status code.
QHttpServerResponse Refusal(Status status, const std::string& sentence) {
    return QHttpServerResponse(QJsonObject{{"problem", QString::fromStdString(sentence)}}, status);
}

std::string ReasonOf(int error) {
    return std::strerror(error);
}

std::string CannotKeep(const QString& path, int error) {
    return Format(Translate("LiveHost", "Cannot keep the class in %1: %2"),
                  {path.toStdString(), ReasonOf(error)});
}

// Wall-clock time, since it goes into the journal and must still mean something after a restart.
// The request buckets measure with m_clock instead.
qint64 Now() {
    return QDateTime::currentMSecsSinceEpoch();
}

// The browser is told not to guess types (nosniff), so a script or style sheet whose ending is
// missing here would be refused by it. The match is on the last ending and its case:
// "/js/app.min.js" gives "js", while "PNG" falls through to the default.
QByteArray TypeOf(const QString& path) {
    static const QHash<QString, QByteArray> types{
        {"html", "text/html; charset=utf-8"},
        {"js", "text/javascript"},
        {"mjs", "text/javascript"},
        {"css", "text/css"},
        {"wasm", "application/wasm"},
        {"json", "application/json"},
        {"webmanifest", "application/manifest+json"},
        {"svg", "image/svg+xml"},
        {"png", "image/png"},
        {"ico", "image/x-icon"},
        {"txt", "text/plain; charset=utf-8"},
    };
    // "/" is the folder's index.html.
    const QString extension = path.endsWith('/') ? QStringLiteral("html") : path.section('.', -1);
    return types.value(extension, "application/octet-stream");
}

} // namespace

// Four draws of 32 bits, each padded to 8 digits, so the result is 32 characters long: a draw of
// 0xBEEF adds "0000beef". It serves as the class's key and as a device's token.
QString RandomHex() {
    QString hex;
    for (int i = 0; i < 4; ++i) {
        hex += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QChar('0'));
    }
    return hex;
}

// sizeof counts the zero that ends the alphabet, hence the 1 taken off; bounded() leaves out its
// upper limit, so the index stays on a letter.
std::string RandomWord() {
    std::string word;
    for (int i = 0; i < LiveWordLength; ++i) {
        word += HandInAlphabet[QRandomGenerator::system()->bounded(
            static_cast<quint32>(sizeof HandInAlphabet - 1))];
    }
    return word;
}

// Keys are URL paths: with the folder "/srv/web", the file "/srv/web/js/a.js" becomes "/js/a.js".
// The folder must come without a slash at its end, or the keys lose their leading one. A file that
// cannot be opened is left out without an error.
QMap<QString, QByteArray> PagesOfFolder(const QString& folder) {
    QMap<QString, QByteArray> pages;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            pages.insert(path.mid(folder.size()), file.readAll());
        }
    }
    if (pages.contains("/index.html")) {
        pages.insert("/", pages.value("/index.html"));
    }
    return pages;
}

// Both candidates are relative to the program's own folder, not the working directory. The first
// with an index.html wins; an empty string means there is neither.
QString LivePageFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& folder :
         {QStringLiteral("../share/numora/web"), QStringLiteral("../../web/dist")}) {
        if (program.exists(folder + QStringLiteral("/index.html"))) {
            return QDir::cleanPath(program.filePath(folder));
        }
    }
    return {};
}

QList<QHostAddress> LocalNetworkAddresses() {
    QList<QHostAddress> local;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol) {
            continue;
        }
        const quint32 ip = address.toIPv4Address();
        if ((ip >> 24) == 127 || (ip >> 24) == 10 || (ip >> 20) == ((172u << 4) | 1) ||
            (ip >> 16) == ((192u << 8) | 168)) {
            local.append(address);
        }
    }
    return local;
}

// Takes up the class in the journal if the file exists, else starts a new one there. The members'
// first records are placeholders until then. Anything that keeps the journal from being read or
// written throws, so a host that was constructed has a journal open for appending.
LiveHost::LiveHost(const QString& journalPath, const ClassSet& set, int variants,
                   QMap<QString, QByteArray> pages, QObject* parent)
    : QObject(parent), m_record(std::string(), set), m_staged(m_record), m_syncingRecord(m_record),
      m_server(std::make_unique<QHttpServer>()) {
    m_clock.start();
    const std::string path = journalPath.toStdString();
    QFile existing(journalPath);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            throw std::runtime_error(CannotKeep(journalPath, EACCES));
        }
        const std::string text = existing.readAll().toStdString();
        LiveJournalRead read = ReadLiveJournal(text, path);
        if (!read.Record) {
            throw std::runtime_error(read.Sentence);
        }
        // From here the journal's record replaces the one built from the arguments.
        m_record = std::move(*read.Record);
        // A line cut off by a kill was never acknowledged: it goes, so the
        // next line starts on a line of its own.
        const std::size_t whole = text.rfind('\n') + 1;
        // For "ab\ncd\nef", 8 bytes long, the last newline is at 5, so whole is 6 and "ef" is cut
        // off. A text that ends in a newline is left alone.
        if (whole != text.size() && ::truncate(path.c_str(), static_cast<off_t>(whole)) != 0) {
            throw std::runtime_error(CannotKeep(journalPath, errno));
        }
    } else {
        m_record = LiveRecord(RandomHex().toStdString(), set, variants, RandomWord());
        // The header is written before the journal is opened below, as that open has no O_CREAT
        // and needs the file to be there.
        WriteWholeFile(path, m_record.HeaderLine());
    }
    m_key = QString::fromStdString(m_record.Key());
    // Staged work must start from the record just read or made. m_syncingRecord needs no such
    // step: Sync sets it before each use.
    m_staged = m_record;
    m_journal = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (m_journal < 0) {
        throw std::runtime_error(CannotKeep(journalPath, errno));
    }

    // Join and Events take the responder, because their answer may have to wait for the disk. Word
    // changes nothing in the journal and returns its answer at once.
    m_server->route("/live/join", QHttpServerRequest::Method::Post,
                    [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                        Join(request, std::move(responder));
                    });
    m_server->route("/live/events", QHttpServerRequest::Method::Post,
                    [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                        Events(request, std::move(responder));
                    });
    m_server->route("/live/word", QHttpServerRequest::Method::Post,
                    [this](const QHttpServerRequest& request) { return Word(request); });
    // The page one types by hand says it is a class's, so it asks for the word.
    if (pages.contains("/")) {
        // Changes only the entry for "/"; "/index.html" is an entry of its own and is served
        // without the mark.
        pages["/"].replace("<head>", QByteArray("<head><meta name=\"") + LiveClassMeta +
                                         "\" content=\"word\">");
    }
    for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
        const QByteArray bytes = page.value();
        const QByteArray type = TypeOf(page.key());
        // The handler holds its own bytes and type, since the map ends with the constructor while
        // the route lives on.
        m_server->route(page.key(), QHttpServerRequest::Method::Get,
                        [bytes, type] { return QHttpServerResponse(type, bytes); });
    }
    m_server->afterRequest([](QHttpServerResponse&& response) {
        response.setHeader("Cache-Control", "no-store");
        response.setHeader("X-Content-Type-Options", "nosniff");
        return std::move(response);
    });
}

// The order matters: the thread must be joined before the descriptor it writes to is closed, and
// before its std::thread is destroyed, which would end the program. A Synced call still queued is
// dropped with the object.
LiveHost::~LiveHost() {
    Close();
    WaitForSync();
    if (m_journal >= 0) {
        ::close(m_journal);
    }
}

// To be called before Listen, which then serves HTTPS, and not after Close, which drops the
// server. Each failure throws before sslSetup, so m_secure is set only with a certificate and key
// that were both read.
void LiveHost::UseCertificate(const QString& certificatePath, const QString& keyPath) {
    const auto read = [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error(
                Format(Translate("LiveHost", "Cannot open %1: %2"),
                       {path.toStdString(), file.errorString().toStdString()}));
        }
        return file.readAll();
    };
    const QSslCertificate certificate(read(certificatePath), QSsl::Pem);
    if (certificate.isNull()) {
        throw std::runtime_error(Format(Translate("LiveHost", "%1 is no certificate in PEM form."),
                                        {certificatePath.toStdString()}));
    }
    // The key's algorithm has to be named to read it, so RSA is tried first and EC when that gives
    // a null key.
    QSslKey key(read(keyPath), QSsl::Rsa, QSsl::Pem);
    if (key.isNull()) {
        key = QSslKey(read(keyPath), QSsl::Ec, QSsl::Pem);
    }
    if (key.isNull()) {
        throw std::runtime_error(Format(
            Translate("LiveHost", "%1 is no private key in PEM form (RSA or EC, not encrypted)."),
            {keyPath.toStdString()}));
    }
    m_server->sslSetup(certificate, key);
    m_secure = true;
}

// Returns the port in use, or 0 if it could not listen; asking for port 0 lets the system choose
// one.
quint16 LiveHost::Listen(const QHostAddress& address, quint16 port) {
    return m_server->listen(address, port);
}

// Stops serving but leaves the journal open, and a sync on its way runs to its end. Synced then
// finds no m_server and answers nobody.
void LiveHost::Close() {
    // Those still waiting are not told: their pages send again, and what
    // the sync kept meanwhile is counted once.
    m_waiting.clear();
    m_syncing.clear();
    m_server.reset();
}

// With base 10, 2 digits, 20 tasks, seed 7, no steps and no variants this gives origin +
// "/#practice&digits=2&count=20&seed=7&live=" and the key. All of it stands after the "#", which a
// browser does not send, so the key does not appear in the page request.
QString LiveHost::JoinAddress(const QString& origin) const {
    const ClassSet& set = m_record.Set();
    const int variants = m_record.Variants();
    QString address = origin + QStringLiteral("/#practice");
    if (set.Of.Base != 10) {
        address += QStringLiteral("&base=%1").arg(set.Of.Base);
    }
    address += QStringLiteral("&digits=%1&count=%2&seed=%3")
                   .arg(set.Of.Digits)
                   .arg(set.Count)
                   .arg(QString::number(set.Seed));
    // StepsFrom 0 means no steps at all; 3 and 3 give "&steps=3", 3 and 5 give "&steps=3-5".
    if (set.Measure.StepsFrom != 0) {
        address += set.Measure.StepsFrom == set.Measure.StepsTo
                       ? QStringLiteral("&steps=%1").arg(set.Measure.StepsFrom)
                       : QStringLiteral("&steps=%1-%2")
                             .arg(set.Measure.StepsFrom)
                             .arg(set.Measure.StepsTo);
    }
    if (variants > 0) {
        address += QStringLiteral("&variants=%1").arg(variants);
    }
    return address + QStringLiteral("&live=") + m_key;
}

// Gives the request's JSON object, or the refusal to send. The size is checked before anything is
// parsed, and the key before a caller looks at the other fields.
std::variant<QJsonObject, QHttpServerResponse>
LiveHost::Checked(const QHttpServerRequest& request) const {
    if (request.body().size() > MostRequestBytes) {
        return Refusal(Status::PayloadTooLarge,
                       Translate("LiveHost", "This request is too large for the class."));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(request.body(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return Refusal(Status::BadRequest,
                       Translate("LiveHost", "This request is not one Numora sends."));
    }
    const QJsonObject body = document.object();
    if (body.value("key").toString() != m_key) {
        return Refusal(Status::Forbidden,
                       Translate("LiveHost", "This is not the class's address: scan or type it "
                                             "again from the board."));
    }
    return body;
}

// A bucket refilled at `rate` a second up to `most`: a request takes one.
bool LiveHost::Take(Bucket& bucket, double rate, double most) const {
    // With rate 2 and most 5, a bucket holding 0.5 that is asked 1500 ms later has 3.5, and 2.5
    // once the request is taken. At moves on for a refused request too, so no stretch of time is
    // credited twice.
    const qint64 at = m_clock.elapsed();
    bucket.Tokens =
        std::min(most, bucket.Tokens + static_cast<double>(at - bucket.At) * rate / 1000.0);
    bucket.At = at;
    if (bucket.Tokens < 1) {
        return false;
    }
    bucket.Tokens -= 1;
    return true;
}

// Looking up a token makes its bucket, so call this only for a token the record knows, as Staged
// does. Otherwise made-up tokens would fill the map.
bool LiveHost::DeviceMayRequest(const QString& token) {
    return Take(m_buckets[token], DeviceRequestsASecond, DeviceRequestsABurst);
}

// One bucket for the whole class. The rate is also the most it holds, so a quiet spell saves up no
// more than one second of joins.
bool LiveHost::ClassMayJoin() {
    return Take(m_joins, JoinsASecond, JoinsASecond);
}

namespace {

// The journal's new lines written and synced; 0, or the error. A write cut
// short is taken back, so the journal's last line is whole.
int AppendAndSync(int journal, const std::string& lines) {
    // Runs on the sync thread and so touches only its arguments. The length found here is what a
    // failure cuts back to, which is right only while nobody else appends: Sync sees to that by
    // running one thread at a time.
    const off_t before = ::lseek(journal, 0, SEEK_END);
    const auto fail = [&](int error) {
        // Cuts after a failed sync as well, when the lines may be written in full: their requests
        // will be refused and sent again, and must not be in the journal already.
        if (before >= 0) {
            [[maybe_unused]] const int ignored = ::ftruncate(journal, before);
        }
        return error;
    };
    std::size_t written = 0;
    while (written < lines.size()) {
        const ssize_t now = ::write(journal, lines.data() + written, lines.size() - written);
        if (now < 0 && errno == EINTR) {
            continue;
        }
        // A write of 0 bytes sets no errno, so it is reported as EIO rather than tried for ever.
        if (now <= 0) {
            return fail(now < 0 ? errno : EIO);
        }
        written += static_cast<std::size_t>(now);
    }
    return ::fdatasync(journal) == 0 ? 0 : fail(errno);
}

// Takes no arguments so that Synced can put it in place of a waiting request's own answer.
QHttpServerResponse CannotKeepNow() {
    return Refusal(Status::ServiceUnavailable,
                   Translate("LiveHost", "The teacher's computer cannot keep work just now: "
                                         "Numora tries again by itself."));
}

QHttpServerResponse NotOneNumoraSends() {
    return Refusal(Status::BadRequest,
                   Translate("LiveHost", "This request is not one Numora sends."));
}

// Builds a new response from the type, data and status alone: another header set on the one passed
// in would be lost.
void Answer(QHttpServerResponder&& responder, const QHttpServerResponse& response) {
    // As afterRequest does for the pages, which are answered at once.
    QHttpServerResponse answer(response.mimeType(), response.data(), response.statusCode());
    answer.setHeader("Cache-Control", "no-store");
    answer.setHeader("X-Content-Type-Options", "nosniff");
    answer.write(std::move(responder));
}

} // namespace

// `lines` may be empty, when a request brought only events already taken. It still has to wait if
// a sync is on its way or due, since those events may be staged but not yet on disk.
void LiveHost::Keep(std::string lines, QHttpServerResponder&& responder,
                    std::function<QHttpServerResponse()> answer) {
    // Taken before the responder is moved away. It turns null when the connection goes, which
    // Synced checks before it answers.
    QPointer<QTcpSocket> socket(responder.socket());
    m_unsynced += lines;
    if (m_unsynced.empty() && !m_syncer.joinable()) {
        // Nothing new, nothing on its way: what it acknowledges is on disk.
        Answer(std::move(responder), answer());
        return;
    }
    m_waiting.push_back({std::move(responder), socket, std::move(answer)});
    Sync();
}

// A thread counts as running until Synced joins it, even if its work is done. What arrives
// meanwhile gathers in m_unsynced and shares the next sync: thirty joins during one sync cost one
// more, not thirty.
void LiveHost::Sync() {
    if (m_syncer.joinable() || m_unsynced.empty()) {
        return;
    }
    // The waiting requests, the staged record and the lines are taken in one go, so they describe
    // the same state. The record is copied because m_staged goes on changing while the thread
    // writes.
    m_syncing = std::exchange(m_waiting, {});
    m_syncingRecord = m_staged;
    // The thread owns its lines and has its own copy of the descriptor. The result comes back as a
    // queued call, so the records and lists are changed on one thread only and need no lock.
    m_syncer = std::thread([this, lines = std::exchange(m_unsynced, {}), journal = m_journal] {
        const int error = AppendAndSync(journal, lines);
        QMetaObject::invokeMethod(
            this, [this, error] { Synced(error); }, Qt::QueuedConnection);
    });
}

void LiveHost::Synced(int error) {
    // The thread's last act was to queue this call, so the wait is short. Until it is joined, Keep
    // and Sync would take it for a sync on its way.
    m_syncer.join();
    std::vector<Waiting> answered = std::exchange(m_syncing, {});
    if (error == 0) {
        // Must come before the answers below: the one made in Events reads m_record.
        m_record = std::move(m_syncingRecord);
    } else {
        // What was staged since was checked against lines that are not
        // kept: every waiting request is refused, and each page sends again.
        m_staged = m_record;
        m_unsynced.clear();
        for (Waiting& waiting : m_waiting) {
            answered.push_back(std::move(waiting));
        }
        m_waiting.clear();
        for (Waiting& waiting : answered) {
            waiting.Answer = CannotKeepNow;
        }
    }
    // With no lines left over, each request in m_waiting had none of its own. If there are some,
    // all of m_waiting stays for the next sync, which Sync starts at the end.
    if (m_unsynced.empty()) {
        // Those waiting only for what was on its way: all of it is kept now.
        for (Waiting& waiting : m_waiting) {
            answered.push_back(std::move(waiting));
        }
        m_waiting.clear();
    }
    for (Waiting& waiting : answered) {
        if (waiting.Socket && m_server) {
            Answer(std::move(waiting.Responder), waiting.Answer());
        }
    }
    if (error == 0) {
        emit Changed();
    }
    Sync();
}

// Waits for the thread alone. Synced has not run by then, so m_record does not yet show what was
// written.
void LiveHost::WaitForSync() {
    if (m_syncer.joinable()) {
        m_syncer.join();
    }
}

// Trades the word on the board for the class's address. It cannot use Checked, which wants the
// key: whoever asks here does not have it yet.
QHttpServerResponse LiveHost::Word(const QHttpServerRequest& request) {
    if (request.body().size() > MostRequestBytes) {
        return Refusal(Status::PayloadTooLarge,
                       Translate("LiveHost", "This request is too large for the class."));
    }
    // Text that is not JSON gives an empty object, which the check for "word" then refuses.
    const QJsonObject body = QJsonDocument::fromJson(request.body()).object();
    if (!body.value("word").isString()) {
        return NotOneNumoraSends();
    }
    // Spent on wrong words: none is checked until the bucket refills.
    Bucket& wrong = m_wrongWords;
    // A token is taken before the word is compared, so with an empty bucket the right word is
    // refused too. A malformed request has been turned away above and costs nothing.
    if (!Take(wrong, WrongWordsASecond, WrongWordsABurst)) {
        return Refusal(Status::TooManyRequests,
                       Translate("LiveHost", "Too many wrong words: wait a minute, then type "
                                             "the word again."));
    }
    // A record without a word matches nothing, not even an empty text.
    if (LiveWordOfText(body.value("word").toString().toStdString()) != m_record.Word() ||
        m_record.Word().empty()) {
        return Refusal(Status::Forbidden,
                       Translate("LiveHost", "This is not the class's word: look at the board "
                                             "and type it again."));
    }
    wrong.Tokens =
        std::min<double>(WrongWordsABurst, wrong.Tokens + 1); // the right word costs nothing
    // Without an origin the address begins with "/#"; mid(1) leaves "#practice…", which keeps the
    // page on the address it was loaded from.
    return QHttpServerResponse(QJsonObject{{"address", JoinAddress(QString()).mid(1)}});
}

void LiveHost::Join(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    auto checked = Checked(request);
    if (auto* refused = std::get_if<QHttpServerResponse>(&checked)) {
        return Answer(std::move(responder), *refused);
    }
    const QJsonObject body = std::get<QJsonObject>(checked);
    const QJsonValue pupil = body.value("pupil");
    const int number = pupil.toInt(0);
    // toInt gives 0 for a number that is not whole, so 3.5 is compared with 0 and refused; the
    // text "3" fails isDouble.
    if (!pupil.isDouble() || pupil.toDouble() != number || number < FewestPupil ||
        number > MostPupil) {
        return Answer(std::move(responder), Refusal(Status::BadRequest, PupilNumberRule()));
    }
    // Asked after the checks, so a malformed request does not use up the class's joins.
    if (!ClassMayJoin()) {
        return Answer(std::move(responder),
                      Refusal(Status::TooManyRequests,
                              Translate("LiveHost", "Too many at once: Numora tries again by "
                                                    "itself.")));
    }
    const QString token = RandomHex();
    const qint64 at = Now();
    // The staged record and the journal line get the same token, number and time, so reading the
    // journal back gives the same join. A refusal here writes no line.
    if (!m_staged.Join(token.toStdString(), number, at)) {
        return Answer(std::move(responder),
                      Refusal(Status::Forbidden, Translate("LiveHost", "The class is full.")));
    }
    // The token is sent from the answer, after the sync, so no page works with a token that a
    // restart would not know.
    Keep(LiveRecord::JoinLine(token.toStdString(), number, at), std::move(responder), [token] {
        return QHttpServerResponse(QJsonObject{{"token", token}});
    });
}

// The request's events taken on the staged record, and their journal's
// lines; else the refusal, the staged record as it was.
std::variant<LiveHost::Lines, QHttpServerResponse>
LiveHost::Staged(const QHttpServerRequest& request) {
    auto checked = Checked(request);
    if (auto* refused = std::get_if<QHttpServerResponse>(&checked)) {
        return std::move(*refused);
    }
    const QJsonObject body = std::get<QJsonObject>(checked);
    const std::string token = body.value("token").toString().toStdString();
    // Looked up before DeviceMayRequest, which would make a bucket for the token.
    if (m_staged.DeviceOf(token) == nullptr) {
        return Refusal(Status::Forbidden, LiveVerdictSentence(LiveVerdict::UnknownDevice));
    }
    if (!DeviceMayRequest(QString::fromStdString(token))) {
        return Refusal(Status::TooManyRequests,
                       Translate("LiveHost", "Too many at once: Numora tries again by itself."));
    }
    const QJsonValue events = body.value("events");
    if (!events.isArray() || events.toArray().size() > MostEventsARequest) {
        return NotOneNumoraSends();
    }
    // Every event's shape first, so that a malformed one changes nothing.
    std::vector<LiveEvent> read;
    // One time for all events of the request, put into both the record and the journal.
    const qint64 at = Now();
    for (const QJsonValue& value : events.toArray()) {
        const QJsonObject event = value.toObject();
        const QJsonValue number = event.value("n");
        const auto kind = LiveKindOfName(event.value("kind").toString().toStdString());
        if (!value.isObject() || !number.isDouble() || number.toDouble() != number.toInt() ||
            !kind || !event.value("code").isString()) {
            return NotOneNumoraSends();
        }
        read.push_back({number.toInt(), *kind, event.value("code").toString().toStdString(), at});
    }
    // Events are tried on a copy, in the order sent. If the third of five is refused, the copy and
    // the lines of the first two are dropped with it, and m_staged has seen none of them.
    LiveRecord after = m_staged;
    std::string lines;
    for (const LiveEvent& event : read) {
        const LiveVerdict verdict = after.Accept(token, event);
        // A duplicate is passed over without a line, so a page may send again what it is unsure
        // of: with 4 already taken, sending 4, 5 and 6 adds lines for 5 and 6.
        if (verdict == LiveVerdict::Accepted) {
            lines += LiveRecord::EventLine(token, event);
        } else if (verdict != LiveVerdict::Duplicate) {
            return Refusal(Status::UnprocessableEntity, LiveVerdictSentence(verdict));
        }
    }
    if (!lines.empty()) {
        m_staged = std::move(after);
    }
    return Lines{token, lines};
}

void LiveHost::Events(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    auto staged = Staged(request);
    if (auto* refused = std::get_if<QHttpServerResponse>(&staged)) {
        return Answer(std::move(responder), *refused);
    }
    Lines lines = std::get<Lines>(std::move(staged));
    // The device is looked up when the answer is made, not now: m_record is replaced by each sync,
    // and the count must be the one on disk by then.
    Keep(std::move(lines.Text), std::move(responder), [this, token = lines.Token] {
        const LiveDevice* device = m_record.DeviceOf(token);
        return QHttpServerResponse(
            QJsonObject{{"acknowledged", device == nullptr ? 0 : device->Acknowledged}});
    });
}
