#pragma once

// A pupil's page's requests to a served class, as its fetch makes them,
// each waited for: for the host's tests and the Host window's.

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <string>
#include <vector>

struct LiveAnswer {
    int Status = 0;
    QJsonObject Body;
};

// A request as a page's fetch makes it, waited for.
inline LiveAnswer PostToHost(quint16 port, const QString& path, const QByteArray& body) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = network.post(request, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    loop.exec();
    LiveAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      QJsonDocument::fromJson(reply->readAll()).object()};
    reply->deleteLater();
    return answer;
}

inline QByteArray JsonBody(const QJsonObject& object) {
    return QJsonDocument(object).toJson();
}

inline QByteArray EventsBody(const QString& key, const QString& token, int from,
                             const std::vector<std::string>& codes) {
    QJsonArray events;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        events.append(QJsonObject{{"n", from + static_cast<int>(i)},
                                  {"kind", "step"},
                                  {"code", QString::fromStdString(codes[i])}});
    }
    return JsonBody({{"key", key}, {"token", token}, {"events", events}});
}
