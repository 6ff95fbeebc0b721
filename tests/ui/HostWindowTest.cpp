/*
 * Plays a lesson from both sides: the teacher's clicks in the class and host windows, and the
 * pupils' devices as HTTP requests to the port in the join address. The fixture prepares a saved
 * class that already holds pupil 1's code; a test then opens the host window by its button and
 * lets devices join and send codes. What they send reaches the pupils' table through the event
 * loop, so tests wait for rows before reading them. The served address, the file chooser and the
 * error presenter are static and outlive a window, so they are put back after use.
 */
#include "ui/classview/HostWindow.h"

#include "host/LiveRequests.h"
#include "pictures/QrPicture.h"
#include "ui/classview/ClassWindow.h"
#include "ui/demonstrate/DemonstrateWindow.h"
#include "ui/shared/ErrorDisplay.h"

#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Base 10, four digits, five numbers, seed 7. The join addresses expected below spell these out as
// digits=4&count=5&seed=7, so a change here has to be made there too.
const ClassSet HostedSheet{{10, 4}, 5, 7, {}};

// Takes the right rows from the set's current number, so it works at whatever point the set has
// reached. From 3524 it would enter 5432, 2345 and 3087.
void StepHostedRight(PracticeSet& set) {
    const RightStep step = StepFrom(set.Of(), set.Current().Number());
    set.Step(step.LargestFirst, step.SmallestFirst, step.Difference);
}

// Enters the two rows the wrong way round but keeps the right difference: from 3524, 2345 above
// 5432 with 3087. The mistake is therefore in ordering the digits, not in subtracting.
void StepHostedWrong(PracticeSet& set) {
    const RightStep step = StepFrom(set.Of(), set.Current().Number());
    set.Step(step.SmallestFirst, step.LargestFirst, step.Difference);
}

// A pupil's device as the page is: joined once, then each code sent.
class Device {
public:
    Device(quint16 port, QString key, int pupil)
        : m_port(port), m_key(std::move(key)), m_pupil(pupil),
          m_set(HostedSheet.Of, HostedSheet.Count, HostedSheet.Seed) {
        // Reads m_key because the parameter key has been moved from by now. The token given here
        // goes with each later send.
        m_token = PostToHost(m_port, "/live/join", JsonBody({{"key", m_key}, {"pupil", pupil}}))
                      .Body.value("token")
                      .toString();
    }
    PracticeSet& Set() { return m_set; }
    // Sends one code for all the work so far, not just the latest step, and returns the HTTP
    // status. The running number starts at 1 and goes up with each call, whatever the answer.
    int Send() {
        m_code = HandInCode(HandInOf(m_set, m_pupil));
        return PostToHost(m_port, "/live/events", EventsBody(m_key, m_token, ++m_sent, {m_code}))
            .Status;
    }
    const std::string& LastCode() const { return m_code; }

private:
    quint16 m_port;
    QString m_key;
    int m_pupil;
    QString m_token;
    PracticeSet m_set;
    int m_sent = 0;
    std::string m_code;
};

// The address must name its port: QUrl::port() gives -1 without one, which the cast would turn
// into 65535.
quint16 PortOf(const QString& address) {
    return static_cast<quint16>(QUrl(address).port());
}

// Each cell of the row must already hold an item, since item() gives null for a cell never set.
// Wait for the row to be filled before calling this.
QStringList RowTexts(const QTableWidget* table, int row) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column) {
        texts << table->item(row, column)->text();
    }
    return texts;
}

class HostWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        HostWindow::SetServedAddress(QHostAddress::LocalHost);
        PracticeSet first(HostedSheet.Of, HostedSheet.Count, HostedSheet.Seed);
        StepHostedRight(first);
        firstCode = HandInCode(HandInOf(first, 1));
        classWindow.Codes->setPlainText(QString::fromStdString(firstCode));
        classWindow.AddClick();
        // The live file takes its folder and name from this one, 6b.json giving 6b.live, so the
        // class is saved before a test hosts it.
        classWindow.SaveClass(folder.filePath("6b.json"));
        classWindow.show();
    }
    void TearDown() override { HostWindow::SetServedAddress({}); }

    // Gives null if the click opened no window, so callers assert on it first. The window belongs
    // to classWindow as its child.
    HostWindow* Host() {
        QTest::mouseClick(classWindow.HostButton, Qt::LeftButton);
        return classWindow.findChild<HostWindow*>();
    }

    // Declared before classWindow and so destroyed after it: the folder is still there while the
    // window closes.
    QTemporaryDir folder;
    ClassWindow classWindow;
    std::string firstCode; // pupil 1's, handed in before the lesson went live
};

TEST_F(HostWindowTest, ShowsTheAddressAsTextAndAsAQrCodeForTheBoard) {
    HostWindow* host = Host();
    ASSERT_NE(host, nullptr);

    // The label breaks the long address over lines. text() returns a copy, so taking the breaks
    // out leaves the label as it is.
    const QString address = host->Address->text().remove('\n');
    EXPECT_EQ(address, host->JoinAddress());
    EXPECT_TRUE(address.startsWith("http://127.0.0.1:")) << address.toStdString();
    EXPECT_TRUE(address.contains("#practice&digits=4&count=5&seed=7&live=" + host->Host().Key()));
    const QImage board = host->Qr->pixmap().toImage().convertToFormat(QImage::Format_Grayscale8);
    std::vector<std::string> read;
    for (const QrSymbol& symbol : QrSymbolsIn(board, board.rect())) {
        if (symbol.Read) {
            read.push_back(symbol.Text);
        }
    }
    // Comparing the whole list also fails on a second symbol or on none, not just on a wrong text.
    EXPECT_EQ(read, std::vector<std::string>{address.toStdString()});
    // The word for an address typed by hand, as large as the address.
    EXPECT_TRUE(host->Word->text().endsWith(host->Host().Word()));
    EXPECT_EQ(host->Word->font().pointSize(), host->Address->font().pointSize());
    // The class's file keeps the live work beside it.
    EXPECT_TRUE(QFile::exists(folder.filePath("6b.live")));
}

TEST_F(HostWindowTest, ThePupilsWorkFillsTheViewAndIsAddedToTheClassAsFromCodes) {
    HostWindow* host = Host();
    ASSERT_NE(host, nullptr);
    const quint16 port = PortOf(host->JoinAddress());
    Device working(port, host->Host().Key(), 2);
    Device stuck(port, host->Host().Key(), 3);
    Device again(port, host->Host().Key(), 3); // a second device, the same number
    StepHostedRight(working.Set());
    StepHostedRight(working.Set());
    ASSERT_EQ(working.Send(), 200);
    // Each mistake is sent as it is made, so the host gets StuckMistakes codes from this device,
    // each holding the ones before. The row expected below shows them as 3 wrong steps, not as a
    // sum over the codes.
    for (int i = 0; i < StuckMistakes; ++i) {
        StepHostedWrong(stuck.Set());
        ASSERT_EQ(stuck.Send(), 200);
    }
    StepHostedRight(again.Set());
    ASSERT_EQ(again.Send(), 200);

    ASSERT_TRUE(QTest::qWaitFor([&] { return host->Pupils->rowCount() == 3; }, 2000));
    // The third and fourth cells count right and wrong steps: 2 and 0 here, 0 and 3 for the stuck
    // device.
    EXPECT_EQ(RowTexts(host->Pupils, 0).mid(0, 4), (QStringList{"2", "1", "2", "0"}));
    EXPECT_EQ(RowTexts(host->Pupils, 0).at(6), "");
    const QStringList stuckRow = RowTexts(host->Pupils, 1);
    // Two devices joined as pupil 3, so each keeps a row of its own and is told apart by a device
    // number; pupil 2, with one device, needs none.
    EXPECT_EQ(stuckRow.mid(0, 4), (QStringList{"3, device 1", "1", "0", "3"}));
    EXPECT_FALSE(stuckRow.at(4).isEmpty()); // the last mistake's kind
    EXPECT_EQ(stuckRow.at(6), "Needs help");
    EXPECT_EQ(RowTexts(host->Pupils, 2).at(0), "3, device 2");

    // Show on the board: the step pupil 3 got wrong three times.
    QTest::mouseClick(host->BoardButton, Qt::LeftButton);
    auto* board = host->findChild<DemonstrateWindow*>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->StartField->text().toStdString(), *host->Host().Record().MostMissedStep());
    board->close();

    // Added to the class: the report is the one the devices' last codes make.
    QTest::mouseClick(host->AddButton, Qt::LeftButton);
    // Builds the expected class by hand from four codes: the one from before the lesson and the
    // last of each device. The stuck device's two earlier codes must not count as further entries.
    ClassRecord fromCodes;
    fromCodes.Add(firstCode + "\n" + working.LastCode() + "\n" + stuck.LastCode() + "\n" +
                  again.LastCode());
    EXPECT_EQ(PupilTable(ReportOf(classWindow.Record()), true),
              PupilTable(ReportOf(fromCodes), true));
    EXPECT_EQ(classWindow.Record().Entries().size(), fromCodes.Entries().size());
}

TEST_F(HostWindowTest, ServesOverHttpsWithTheSchoolsFilesAndGoesOnWithTheSameClass) {
    const QString certificate = folder.filePath("school.pem");
    const QString key = folder.filePath("school.key");
    // execute() gives a negative number when the program cannot be started and its exit code
    // otherwise, so a machine without openssl skips the test instead of failing it.
    if (QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj",
                                      "/CN=127.0.0.1", "-days", "1", "-keyout", key, "-out",
                                      certificate}) != 0) {
        GTEST_SKIP() << "needs openssl to make a certificate";
    }
    HostWindow* host = Host();
    ASSERT_NE(host, nullptr);
    const QString classKey = host->Host().Key();
    const quint16 port = PortOf(host->JoinAddress());
    Device before(port, classKey, 2);
    QStringList shown; // what the teacher is asked for, and then what is chosen
    QStringList chosen;
    // Stands in for the file dialog: notes the title and hands out the prepared names in order,
    // one for each question.
    const auto choose = [&](QWidget*, const QString& title, const QString&) {
        shown << title;
        return chosen.isEmpty() ? QString() : chosen.takeFirst();
    };
    HostWindow::SetFileChooser(choose);
    QStringList errors;
    ErrorDisplay::SetPresenter([&](const QString&, const QString& text) { errors << text; });

    // A key where the certificate goes: said, and the class served as it was.
    chosen = {key, key};
    QTest::mouseClick(host->SecureButton, Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("no certificate")) << errors[0].toStdString();
    EXPECT_TRUE(host->JoinAddress().startsWith("http://127.0.0.1:"));
    // Goes to the port read before the attempt, so a refused certificate must leave plain HTTP
    // answering there.
    EXPECT_EQ(PostToHost(port, "/live/join", JsonBody({{"key", classKey}, {"pupil", 3}})).Status,
              200);

    chosen = {certificate, key};
    QTest::mouseClick(host->SecureButton, Qt::LeftButton);
    // Both functions capture this test's local lists, so they are cleared before the lists go out
    // of scope.
    HostWindow::SetFileChooser({});
    ErrorDisplay::SetPresenter({});
    // The first two titles belong to the refused attempt, which also asked for both files.
    EXPECT_EQ(shown.mid(2), (QStringList{"The school's certificate", "Its private key"}));
    EXPECT_EQ(errors.size(), 1);
    // Only the scheme differs from before: port and class key stay, so an address already handed
    // out differs in nothing else.
    EXPECT_EQ(host->JoinAddress().toStdString(),
              QStringLiteral("https://127.0.0.1:%1/#practice&digits=4&count=5&seed=7&live=%2")
                  .arg(port)
                  .arg(classKey)
                  .toStdString());
    EXPECT_EQ(host->Address->text().remove('\n'), host->JoinAddress());
    EXPECT_FALSE(host->SecureButton->isEnabled());

    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1/live/join").arg(port)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = network.post(request, JsonBody({{"key", classKey}, {"pupil", 4}}));
    // Has to be called before the event loop runs again, while the handshake has not yet reported
    // its errors.
    reply->ignoreSslErrors(); // the school's own certificate, not this machine's
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, 10'000));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    reply->deleteLater();
    // The same class goes on: the devices that joined over plain HTTP are in it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->Pupils->rowCount() == 3; }, 2000));
    // Pupils 2, 3 and 4 have joined without sending a code, so joining alone gives a row.
    EXPECT_EQ(RowTexts(host->Pupils, 0).at(0), "2");
}

TEST_F(HostWindowTest, AClassOfVariantsGivesEachPupilTheVariantOfTheirNumber) {
    const auto codeOf = [](int pupil, int variant) {
        PracticeSet set(HostedSheet.Of, HostedSheet.Count, HostedSheet.Seed, {0, 0, variant});
        StepHostedRight(set);
        return HandInCode(HandInOf(set, pupil));
    };
    classWindow.Codes->setPlainText(QString::fromStdString(codeOf(3, 3)));
    classWindow.AddClick();
    HostWindow* host = Host();
    ASSERT_NE(host, nullptr);
    // Variant 3 in pupil 3's code is what makes this a class of three variants; pupil 1's code has
    // none.
    EXPECT_EQ(host->Host().Record().Variants(), 3);
    EXPECT_TRUE(host->JoinAddress().contains("&variants=3&live="))
        << host->JoinAddress().toStdString();

    const quint16 port = PortOf(host->JoinAddress());
    const QString key = host->Host().Key();
    const QString token = PostToHost(port, "/live/join", JsonBody({{"key", key}, {"pupil", 5}}))
                              .Body.value("token")
                              .toString();
    // Numbers go round the variants, 1, 2, 3, 1, 2, so pupil 5 has variant 2 and a code for
    // variant 1 is refused.
    EXPECT_EQ(PostToHost(port, "/live/events", EventsBody(key, token, 1, {codeOf(5, 1)})).Status,
              422);
    // Sent under number 1 again: the refused code did not use the number up.
    EXPECT_EQ(PostToHost(port, "/live/events", EventsBody(key, token, 1, {codeOf(5, 2)})).Status,
              200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->Pupils->rowCount() == 1; }, 2000));
    // The row can be there before the code's work is shown in it, so this waits for the cell's
    // text and allows for a cell with no item yet.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return host->Pupils->item(0, 1) && host->Pupils->item(0, 1)->text() == "1"; }, 2000));
    EXPECT_EQ(RowTexts(host->Pupils, 0).at(0), "5 (variant 2)");
}

TEST_F(HostWindowTest, StopHostingClosesTheWindowAndServesNothing) {
    HostWindow* host = Host();
    ASSERT_NE(host, nullptr);
    // Read now, because host must not be used once the window has gone.
    const quint16 port = PortOf(host->JoinAddress());
    QTest::mouseClick(host->StopButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return classWindow.findChild<HostWindow*>() == nullptr; }));

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_FALSE(socket.waitForConnected(1000));
}

} // namespace
