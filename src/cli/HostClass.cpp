/*
 * Serves one class over the network until the Qt event loop ends. The request, already checked by
 * ParseCommandLine, becomes a LiveHost, which listens on the bound address or on each local one.
 * The certificate goes in before the first Listen, since the printed address takes its scheme from
 * Secure(). The result is 1 when no address could be served.
 */
#include "CommandLine.h"
#include "Messages.h"
#include "host/LiveHost.h"
#include "language/Translation.h"
#include "model/Worksheet.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <random>

int HostClass(const CommandLineRequest& request) {
    const QString pages = LivePageFolder();
    // A fresh seed when none is asked for; short, since people copy it.
    const std::uint64_t seed = request.seed.value_or(std::random_device()() % FreshSeeds);
    // With --variants every variant is the one class, each pupil's by number.
    SheetMeasure measure = request.measure;
    // When everyVariant is set, Variant holds how many variants there are, so it goes to the host
    // as its own argument.
    measure.Variant = 0;
    LiveHost host(request.classPath, {request.routine, request.count, seed, measure},
                  request.everyVariant ? request.measure.Variant : 0,
                  pages.isEmpty() ? QMap<QString, QByteArray>{} : PagesOfFolder(pages));
    if (!request.certificate.isEmpty()) {
        host.UseCertificate(request.certificate, request.privateKey);
    }
    QList<QHostAddress> addresses;
    if (!request.bind.isEmpty()) {
        addresses.append(QHostAddress(request.bind));
    } else {
        addresses = LocalNetworkAddresses();
    }
    int served = 0;
    for (const QHostAddress& address : addresses) {
        const quint16 port = host.Listen(address, static_cast<quint16>(request.port));
        // Port 0 means this address failed; the others are still tried.
        if (port == 0) {
            Say(Format(Translate("LiveHost", "Cannot serve on %1, port %2."),
                       {address.toString().toStdString(), std::to_string(request.port)}));
            continue;
        }
        ++served;
        const QString origin = QStringLiteral("%1://%2:%3")
                                   .arg(host.Secure() ? "https" : "http", address.toString())
                                   .arg(port);
        Print(stdout, Format(Translate("LiveHost", "Serving the class at %1"),
                             {host.JoinAddress(origin).toStdString()}) +
                          '\n');
    }
    if (served == 0) {
        return 1;
    }
    // For the board, where an address typed by hand loses its key.
    Print(stdout,
          Format(Translate("LiveHost", "The class word: %1"), {host.Word().toStdString()}) + '\n');
    // Blocks here, keeping the local host alive while it serves.
    return QCoreApplication::exec();
}
