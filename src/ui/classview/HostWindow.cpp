/*
 * Puts a class on the network through one LiveHost and shows its record as a table. The
 * constructor builds the labels around a first call to Serve, which replaces the host, settles
 * address and port and fills in the address and QR code; SecureClick calls it again with
 * certificate files. Events from the host start a short timer, a one-second clock runs beside it,
 * and both end in Refresh, which fills the rows from the record. The served address and the file
 * chooser are shared by the whole process, and their setters return the former value so it can be
 * put back.
 */
#include "HostWindow.h"

#include "model/Worksheet.h"
#include "pictures/QrPicture.h"
#include "ui/demonstrate/DemonstrateWindow.h"
#include "ui/shared/ErrorDisplay.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QHostAddress ServedAddress; // null: the local network's

// Big enough to read from the back of a classroom on a projector.
constexpr int AddressPointSize = 22;
// Five pixels a module: an address's code is then about 250 pixels wide,
// which a phone reads from a projected board, and leaves room for the rows.
constexpr int QrModulePixels = 5;
constexpr quint16 UsualPort = 8765;
// How long the events that come in are gathered before the view shows them.
constexpr int LiveViewGatherMs = 100;

// An empty answer means the dialog was cancelled, which SecureClick takes as giving up.
QString ChooseFile(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

// Made at the first call and handed out by reference, so that SetFileChooser can exchange it in
// place.
HostWindow::FileChooser& ChosenFile() {
    static HostWindow::FileChooser chooser = ChooseFile;
    return chooser;
}

// Part seconds are dropped and minutes are not turned into hours: 125900 ms gives "2:05" and
// 3600000 ms gives "60:00".
QString SinceText(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

} // namespace

QString HostWindow::LiveFileOf(const QString& classFile) {
    if (!classFile.isEmpty()) {
        // completeBaseName drops the last suffix only, so a class file "maths.4b.xyz" has its live
        // file in "maths.4b.live".
        const QFileInfo file(classFile);
        return file.dir().filePath(file.completeBaseName() + QStringLiteral(".live"));
    }
    // writableLocation names a folder that need not exist yet, hence the mkpath before a file in
    // it is named.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("unsaved-class.live"));
}

ClassSet HostWindow::SheetOf(const ClassRecord& record) {
    if (record.Set()) {
        return *record.Set();
    }
    // The random number is below FreshSeeds and drawn anew at each call, so a caller that needs
    // the same sheet twice must keep the one it was given.
    return {{10, DefaultMode.DigitCount},
            DefaultExercises,
            QRandomGenerator::global()->bounded(static_cast<quint64>(FreshSeeds)),
            {}};
}

// Entries with variants 0, 3 and 2 give 3; a record without entries gives 0.
int HostWindow::VariantsOf(const ClassRecord& record) {
    int variants = 0;
    for (const ClassEntry& entry : record.Entries()) {
        variants = std::max(variants, entry.Work.Variant);
    }
    return variants;
}

// Serve reads the address when it runs, so it must be set before a window is made; an open window
// takes it up only when it serves again.
QHostAddress HostWindow::SetServedAddress(const QHostAddress& address) {
    return std::exchange(ServedAddress, address);
}

HostWindow::HostWindow(const QString& journalPath, const ClassSet& set, int variants,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), m_journal(journalPath), m_set(set), m_variants(variants),
      m_clock(new QTimer(this)), m_refresh(new QTimer(this)) {
    setWindowTitle(tr("The class on the network"));
    auto* heading = new QLabel(tr("Pupils open this address, or scan it:"), this);
    Address = new QLabel(this);
    Address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Address->setWordWrap(true);
    QFont big = Address->font();
    big.setPointSize(AddressPointSize);
    big.setBold(true);
    Address->setFont(big);
    Qr = new QLabel(this);
    Qr->setAccessibleName(tr("The same address as a QR code"));
    // Has to come after Address and Qr, which it fills, and before the labels below, which ask
    // m_host. If it throws, so does the constructor, and the QWidget base deletes the children
    // made so far.
    Serve(QString(), QString());
    // Set once: a later Serve does not touch this label or the sheet's.
    Word =
        new QLabel(tr("Typed the address by hand? The class word: %1").arg(m_host->Word()), this);
    Word->setFont(big);
    Word->setWordWrap(true);
    Word->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Asked of the host's record and not of the arguments, so the label tells what the host works
    // with, also when it goes on from an existing journal.
    QString sheet = QString::fromStdString(SetName(m_host->Record().Set()));
    if (const int count = m_host->Record().Variants(); count > 0) {
        sheet += QLatin1Char('\n') + tr("Variants 1 to %1, each pupil's by number: pupil 1 works "
                                        "variant 1, pupil 2 variant 2, and so on, starting again "
                                        "after %1.")
                                         .arg(count);
    }
    SetLabel = new QLabel(sheet, this);
    SetLabel->setWordWrap(true);
    // A Numora installed without the browser edition has no page to serve.
    auto* noPage = new QLabel(tr("This Numora has no pupils' page to serve: install the browser "
                                 "edition beside it (share/numora/web)."),
                              this);
    noPage->setWordWrap(true);
    noPage->setVisible(LivePageFolder().isEmpty());

    // Refresh relies on this order of columns by number: 3 carries the mistakes' tool tip and 5 is
    // the running time.
    Pupils = new QTableWidget(0, 7, this);
    Pupils->setHorizontalHeaderLabels({tr("Pupil"), tr("Exercise"),
                                       tr("Steps right at the first try"), tr("Mistakes"),
                                       tr("Last mistake"), tr("Since the last step"), tr("Help")});
    Pupils->setAccessibleName(tr("Pupils working live"));
    Pupils->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Pupils->verticalHeader()->hide();

    Pupils->horizontalHeader()->setStretchLastSection(true);

    BoardButton = new QPushButton(tr("Show on the board"), this);
    BoardButton->setToolTip(tr("Demonstrate the step the most pupils got wrong"));
    AddButton = new QPushButton(tr("Add to the class"), this);
    AddButton->setToolTip(tr("Add each pupil's latest work to the class, as their codes would"));
    SecureButton = new QPushButton(tr("Serve over HTTPS…"), this);
    SecureButton->setToolTip(tr("Serve with the certificate and private key the school "
                                "provides (PEM files)"));
    StopButton = new QPushButton(tr("Stop hosting"), this);

    auto* top = new QHBoxLayout;
    auto* words = new QVBoxLayout;
    words->addWidget(heading);
    words->addWidget(Address);
    words->addWidget(Word);
    words->addWidget(SetLabel);
    words->addWidget(noPage);
    words->addStretch();
    top->addLayout(words, 1);
    top->addWidget(Qr, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BoardButton);
    buttons->addWidget(AddButton);
    buttons->addWidget(SecureButton);
    buttons->addStretch();
    buttons->addWidget(StopButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Pupils, 1);
    layout->addLayout(buttons);

    // The time since each pupil's last step goes on without any request.
    connect(m_clock, &QTimer::timeout, this, Guarded([this] { Refresh(); }));
    // Single shot, so that nothing refreshes at this pace while no events come in.
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(LiveViewGatherMs);
    connect(m_refresh, &QTimer::timeout, this, Guarded([this] { Refresh(); }));
    m_clock->start(1000);
    connect(BoardButton, &QPushButton::clicked, this, Guarded([this] { BoardClick(); }));
    connect(AddButton, &QPushButton::clicked, this, Guarded([this] { AddClick(); }));
    connect(SecureButton, &QPushButton::clicked, this, Guarded([this] { SecureClick(); }));
    connect(StopButton, &QPushButton::clicked, this, &QWidget::close);
    // Closing deletes the window and its host with it, which ends the serving. The window must
    // therefore be made with new, and a pointer to it is no good after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Shows at once the rows of a journal gone on from, and sets the buttons before the first
    // tick.
    Refresh();
}

// The members go before the children that QWidget deletes, so the host is gone before the timers
// and labels are.
HostWindow::~HostWindow() = default;

// An empty chooser puts the file dialog back, so the stored function is never empty and
// SecureClick can call it unchecked.
HostWindow::FileChooser HostWindow::SetFileChooser(FileChooser chooser) {
    return std::exchange(ChosenFile(), chooser ? std::move(chooser) : FileChooser(ChooseFile));
}

// When this throws, m_host is left null and nothing is served; a caller that wants the class to go
// on must call it again, as SecureClick does.
void HostWindow::Serve(const QString& certificate, const QString& key) {
    // One host on the journal at a time: the one before has stopped and
    // kept all it took.
    m_host.reset();
    auto host =
        std::make_unique<LiveHost>(m_journal, m_set, m_variants, PagesOfFolder(LivePageFolder()));
    if (!certificate.isEmpty()) {
        host->UseCertificate(certificate, key);
    }
    // Shown on the projector: the first address pupils can reach, the
    // loopback only when there is no other; the port as before, when it
    // served before.
    const QList<QHostAddress> addresses =
        ServedAddress.isNull() ? LocalNetworkAddresses() : QList<QHostAddress>{ServedAddress};
    // Serving again asks for the port already shown, so the address pupils have keeps its number.
    // A first serving asks for 8765, or for 0 when an address was set.
    const quint16 wanted = m_port != 0 ? m_port : ServedAddress.isNull() ? UsualPort : 0;
    QHostAddress shown;
    quint16 port = 0;
    for (const QHostAddress& address : addresses) {
        quint16 served = host->Listen(address, wanted);
        // The wanted port may be taken. Port 0 asks for a free one, and the number returned is the
        // one to show.
        if (served == 0) {
            served = host->Listen(address, 0);
        }
        // With a loopback and then two network addresses all answering, the loopback is taken
        // first, the first network address replaces it and the second changes nothing. The port
        // goes with its address, as each may have got a different one.
        if (served != 0 && (shown.isNull() || shown.isLoopback())) {
            shown = address;
            port = served;
        }
    }
    // Also reached when the list of addresses is empty.
    if (shown.isNull()) {
        throw std::runtime_error(tr("Numora cannot serve the class on this computer's "
                                    "network.")
                                     .toStdString());
    }
    // The members change only once an address answers, so after a throw m_port still holds the
    // former port for the next try. The connection below is made for each host, as the one before
    // ended with its sender.
    m_host = std::move(host);
    m_port = port;
    m_address = m_host->JoinAddress(QStringLiteral("%1://%2:%3")
                                        .arg(m_host->Secure() ? "https" : "http", shown.toString())
                                        .arg(port));
    // What came in within the last moment is shown together, well inside
    // the second the view is to be filled in.
    connect(m_host.get(), &LiveHost::Changed, this, [this] {
        // A running timer is not started again, or a steady stream of events would keep putting
        // the refresh off. Events at 0, 40 and 90 ms are shown together at about 100 ms.
        if (!m_refresh->isActive()) {
            m_refresh->start();
        }
    });
    // A line each for the computer, the sheet and the key, so the address
    // reads from the back of the room and never runs off the window.
    QString lines = m_address;
    // Text such as ".../#a&live=b" becomes three lines: ".../", "#a" and "&live=b". Only the label
    // gets the breaks; the QR code below needs m_address whole.
    lines.replace(QStringLiteral("/#"), QStringLiteral("/\n#"));
    lines.replace(QStringLiteral("&live="), QStringLiteral("\n&live="));
    Address->setText(lines);
    Qr->setPixmap(QPixmap::fromImage(QrCodeImage(m_address.toStdString(), QrModulePixels)));
}

// Serve stops the running host first, so it is reached only with both files chosen; cancelling
// either dialog leaves the class served as it was.
void HostWindow::SecureClick() {
    const QString certificate =
        ChosenFile()(this, tr("The school's certificate"), tr("Certificates (*.pem *.crt)"));
    if (certificate.isEmpty()) {
        return;
    }
    const QString key = ChosenFile()(this, tr("Its private key"), tr("Private keys (*.pem *.key)"));
    if (key.isEmpty()) {
        return;
    }
    try {
        Serve(certificate, key);
    } catch (const std::runtime_error&) {
        // Files that are no certificate or key: the class goes on as it was
        // served, and the sentence says why.
        Serve(QString(), QString());
        // SecureButton is still enabled here, so other files can be tried.
        throw;
    }
    SecureButton->setEnabled(false);
    Refresh();
}

void HostWindow::Refresh() {
    if (m_host == nullptr) {
        return; // between one host and the next
    }
    const std::vector<LiveRow> rows = m_host->Record().Rows(QDateTime::currentMSecsSinceEpoch());
    // Fitting columns measures their cells, so it is done only when the number of rows, a text
    // other than the running time, or a bold font has changed.
    bool widths = Pupils->rowCount() != static_cast<int>(rows.size());
    // Added rows have no items yet, which is why the loop below meets null ones.
    Pupils->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const LiveRow& pupil = rows[static_cast<std::size_t>(row)];
        QStringList byKind;
        for (int kind = 0; kind < MistakeKinds; ++kind) {
            if (const int times = pupil.ByKind[static_cast<std::size_t>(kind)]; times > 0) {
                byKind << QStringLiteral("%1: %2")
                              .arg(QString::fromStdString(MistakeKindName(kind)))
                              .arg(times);
            }
        }
        // With Twice set, pupil 7 on device 2 with variant 3 reads "7, device 2 (variant 3)";
        // variant 0 adds nothing.
        QString who = pupil.Twice ? tr("%1, device %2").arg(pupil.Pupil).arg(pupil.Device)
                                  : QString::number(pupil.Pupil);
        if (pupil.Variant > 0) {
            who = tr("%1 (variant %2)").arg(who).arg(pupil.Variant);
        }
        // In the order of the constructor's headers. Exercise 0 leaves its cell empty.
        const QStringList cells{
            who,
            pupil.Exercise == 0 ? QString() : QString::number(pupil.Exercise),
            QString::number(pupil.StepsRightFirstTime),
            QString::number(pupil.Mistakes),
            QString::fromStdString(pupil.LastMistake),
            SinceText(pupil.SinceLastMs),
            pupil.Stuck ? tr("Needs help") : QString(),
        };
        for (int column = 0; column < cells.size(); ++column) {
            // Only what changed is set again: sixty rows refilled a few
            // times a second would keep the window busy for nothing.
            QTableWidgetItem* item = Pupils->item(row, column);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                // The table owns the item from here on.
                Pupils->setItem(row, column, item);
            }
            if (item->text() != cells[column]) {
                item->setText(cells[column]);
                widths = widths || column != 5; // the time since keeps its width
            }
            // Bold marks the whole row of a stuck pupil and is taken off again once Stuck is
            // false; bold text is wider, so the columns are fitted again.
            if (item->font().bold() != pupil.Stuck) {
                QFont font = item->font();
                font.setBold(pupil.Stuck);
                item->setFont(font);
                widths = true;
            }
            // The tool tip breaks the count of mistakes down by kind, one a line, leaving out
            // kinds with none.
            if (column == 3 && item->toolTip() != byKind.join('\n')) {
                item->setToolTip(byKind.join('\n'));
            }
        }
    }
    // The last column stretches to the window's edge.
    for (int column = 0; widths && column + 1 < Pupils->columnCount(); ++column) {
        Pupils->resizeColumnToContents(column);
    }
    BoardButton->setEnabled(m_host->Record().AnyStepMissed());
    const std::vector<LiveDevice>& devices = m_host->Record().Devices();
    // Enabled from the first device with a code, so a click does not hand over an empty list.
    AddButton->setEnabled(std::any_of(devices.begin(), devices.end(), [](const LiveDevice& device) {
        return !device.Code.empty();
    }));
}

void HostWindow::BoardClick() {
    const std::optional<std::string> step = m_host->Record().MostMissedStep();
    // The button shows the state at the last Refresh, so the step is checked again at the click.
    if (!step) {
        return;
    }
    // As a child of this window it closes with it, and each click opens another one.
    auto* window = new DemonstrateWindow(m_host->Record().Set().Of, *step, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
}

void HostWindow::AddClick() {
    QStringList codes;
    // Kept in a local so that the entries stay valid for the whole loop.
    const ClassRecord record = m_host->Record().Codes();
    for (const ClassEntry& entry : record.Entries()) {
        codes << QString::fromStdString(entry.Code);
    }
    emit CodesHanded(codes.join('\n'));
}
