#pragma once

#include "practice/LiveRecord.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <thread>
#include <variant>
#include <vector>

// The teacher's Numora serving a class on the classroom network: the
// class's pages, a fixed map made at start (never a path from a request),
// and two endpoints, each request checked before it touches anything:
//
//   POST /live/join    {"key": K, "pupil": 12}          -> {"token": T}
//   POST /live/events  {"key": K, "token": T,
//                       "events": [{"n": 1, "kind": "step", "code": "…"}]}
//                                                       -> {"acknowledged": 3}
//   POST /live/word    {"word": "K7Q M4X"}              -> {"address": "#practice&…"}
//
// The word is for a pupil who typed the address by hand and so lost the
// key after its #: the page served at "/" says it is a class's, asks for
// the word and is given the rest of the address.
//
// A body over MostRequestBytes, a wrong or missing key or token, JSON not
// of this shape, a device sending faster than its share: each a 4xx, the
// class unchanged. Every accepted join and event is appended to the class's
// journal and synced before the answer, so what a device is told is kept
// is on disk. The record is LiveRecord's; this only checks and stores.
//
// One sync covers many requests (a group commit): while the journal is
// synced on a thread of its own, the requests that arrive are checked,
// taken on a staged copy of the record and written together by the next
// sync, each answered once the sync that covers it is done. Sixty devices
// then wait for a few syncs a second, not for one each.

inline constexpr qsizetype MostRequestBytes = 16 * 1024;
inline constexpr int MostEventsARequest = 200;
// A device's share: a pupil makes a step every few seconds, and a page
// sending what waited after a night offline sends it in a few requests.
inline constexpr int DeviceRequestsABurst = 20;
inline constexpr int DeviceRequestsASecond = 5;
// Joins a second for the whole class: thirty pupils at the bell, many
// times over.
inline constexpr int JoinsASecond = 200;
// Wrong class words for the whole class: a class mistyping it at the bell,
// then one a second. A guesser then tries 3,600 words an hour of the
// 31^6 (almost 9 * 10^8) there are; a word is never answered while they
// are spent, so no guess is checked faster.
inline constexpr int WrongWordsABurst = 30;
inline constexpr int WrongWordsASecond = 1;
// The page at "/" carries this name in a meta element: served by a class.
inline constexpr char LiveClassMeta[] = "numora-live-class";

class LiveHost : public QObject {
    Q_OBJECT
public:
    // Goes on from `journalPath` when it exists (with its own sheet), else
    // starts it with a new key and word on `set` in `variants` variants (0:
    // none). Throws std::runtime_error with the sentence when it cannot.
    // `pages`: what a request's path may fetch, by path ("/", "/assets/…").
    LiveHost(const QString& journalPath, const ClassSet& set, int variants,
             QMap<QString, QByteArray> pages, QObject* parent = nullptr);
    ~LiveHost() override;

    // HTTPS from now on, with the certificate and private key (PEM) the
    // school provides; before Listen. Throws std::runtime_error with the
    // sentence when either cannot be read.
    void UseCertificate(const QString& certificatePath, const QString& keyPath);
    bool Secure() const { return m_secure; }

    // The port listened on; 0 when the address or port cannot be had.
    quint16 Listen(const QHostAddress& address, quint16 port);
    // Stops serving: the teacher closed the class.
    void Close();

    // What is on disk: every device's acknowledged work, as the live view
    // shows it.
    const LiveRecord& Record() const { return m_record; }
    const QString& Key() const { return m_key; }
    // "K7Q M4X", for the board; never in a log.
    QString Word() const { return QString::fromStdString(LiveWordShown(m_record.Word())); }
    // The pupils' address on `origin` ("http://10.0.0.5:8765"): the page's
    // Practice on the class's sheet, and the key after the # so that no
    // request line or log ever holds it.
    QString JoinAddress(const QString& origin) const;

signals:
    void Changed();

private:
    // A request accepted, answered once its lines are on disk.
    struct Waiting {
        QHttpServerResponder Responder;
        QPointer<QTcpSocket> Socket; // gone when the device hung up meanwhile
        std::function<QHttpServerResponse()> Answer;
    };

    void Join(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    void Events(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    QHttpServerResponse Word(const QHttpServerRequest& request);
    struct Lines {
        std::string Token;
        std::string Text;
    };
    std::variant<Lines, QHttpServerResponse> Staged(const QHttpServerRequest& request);
    // `lines` taken on the staged record already; `answer` once they are kept.
    void Keep(std::string lines, QHttpServerResponder&& responder,
              std::function<QHttpServerResponse()> answer);
    void Sync();
    void Synced(int error);
    void WaitForSync();
    // The request's JSON object when its size and key hold; else the refusal.
    std::variant<QJsonObject, QHttpServerResponse> Checked(const QHttpServerRequest& request) const;
    struct Bucket {
        double Tokens = DeviceRequestsABurst;
        qint64 At = 0;
    };
    bool Take(Bucket& bucket, double rate, double most) const;
    bool DeviceMayRequest(const QString& token);
    bool ClassMayJoin();

    LiveRecord m_record; // synced
    LiveRecord m_staged; // and what waits to be
    LiveRecord m_syncingRecord;
    std::string m_unsynced;
    std::vector<Waiting> m_waiting;
    std::vector<Waiting> m_syncing;
    std::thread m_syncer;
    QString m_key;
    int m_journal = -1;
    bool m_secure = false;
    std::unique_ptr<QHttpServer> m_server;
    QElapsedTimer m_clock;
    QHash<QString, Bucket> m_buckets;
    Bucket m_joins{JoinsASecond, 0};
    Bucket m_wrongWords{WrongWordsABurst, 0};
};

// A new class key or device token: 128 random bits as 32 hex digits.
QString RandomHex();
// A new class word: LiveWordLength characters of the hand-in alphabet.
std::string RandomWord();
// The build's page files under `folder`, by the path a request names them.
QMap<QString, QByteArray> PagesOfFolder(const QString& folder);
// The built page beside the program, as installed or as built; empty when
// there is none.
QString LivePageFolder();
// The classroom's own addresses of this computer: loopback and the private
// ranges, never a public one (the command line's --bind names that).
QList<QHostAddress> LocalNetworkAddresses();
