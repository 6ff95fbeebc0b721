/*
 * Drives the main window's save button from the click to the workbook on disk, with a scripted
 * answer in place of the save dialog. Tests set the answer, click, then look at the temporary
 * folder, the errors recorded by the base fixture and, after a good save, the cells read back from
 * the file. Good and failed saves alike must leave no override cursor behind.
 */
#include "UiTestSupport.h"
#include "export/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

class SaveTest : public MainFormTest {
protected:
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    // Hidden entries count too, so a temporary file left behind by a save would show up here.
    QStringList Entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // The answer must be in place before the click, because the chooser reads it while the click
    // is handled.
    void SaveAs(const QString& path) {
        user.answer = path;
        QTest::mouseClick(form.SaveBitBtn, Qt::LeftButton);
    }

    FakeUser user;
    QTemporaryDir folder;
};

struct SavedMode {
    bool threeDigits;
    int lastRow;
    std::vector<std::pair<const char*, const char*>> cells;
};

} // namespace

TEST_F(SaveTest, SavesTheWholeGridFromA1) {
    // Headings take row 1, so a sheet row is one more than its Order. 9998 reaches 6174 at its
    // fifth cycle, hence G2 and the 5 in K2.
    const SavedMode modes[] = {
        {false,
         9991,
         {{"A1", "Order"},
          {"B1", "Start Value"},
          {"C1", "Cycle 1"},
          {"J1", "Cycle 8"},
          {"K1", "Cycles Needed"},
          {"A2", "1"},
          {"B2", "9998"},
          {"G2", "6174"},
          {"K2", "5"},
          {"B3823", "6174"},
          {"K3823", "1"},
          {"A9991", "9990"},
          {"B9991", "1"}}},
        {true,
         991,
         {{"A1", "Order"},
          {"K1", "Cycles Needed"},
          {"B2", "998"},
          {"C2", "99"},
          {"K2", "6"},
          {"B501", "495"},
          {"A991", "990"},
          {"B991", "1"}}},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.lastRow);
        QTest::mouseClick(mode.threeDigits ? form.D3RadioButton : form.D4RadioButton,
                          Qt::LeftButton);
        // The second round saves over the first round's file, so it also shows that no old rows
        // survive.
        SaveAs(PathOf("Numora.xlsx"));

        ASSERT_TRUE(errors.shown.isEmpty()) << errors.shown.join("\n").toStdString();
        const Sheet sheet = ReadFirstSheet(PathOf("Numora.xlsx").toStdString());
        // Eleven columns, A to K, with no cell left out: 9991 * 11 = 109901 cells, then 991 * 11 =
        // 10901.
        EXPECT_EQ(sheet.cells.size(), static_cast<std::size_t>(mode.lastRow) * 11);
        EXPECT_EQ(sheet.lastRow(), mode.lastRow);
        EXPECT_EQ(sheet.lastColumn(), "K");
        for (const auto& [reference, text] : mode.cells) {
            EXPECT_EQ(sheet.at(reference).text, text) << reference;
        }
        EXPECT_FALSE(sheet.at("A1").isNumber);
        EXPECT_TRUE(sheet.at("A2").isNumber);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(SaveTest, CancellingChangesNothing) {
    user.answer.reset();
    QTest::mouseClick(form.SaveBitBtn, Qt::LeftButton);
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_TRUE(errors.shown.isEmpty());
    EXPECT_EQ(Panel(), "The numora is 6174");
}

TEST_F(SaveTest, EverySaveProposesNumoraAsAWorkbook) {
    SaveAs(PathOf("First.xlsx"));
    SaveAs(PathOf("Second.xlsx"));
    const QString proposal = "Numora | Microsoft Excel File (*.xlsx) | 1";
    // The name chosen in the first save does not carry over into the second proposal.
    EXPECT_EQ(user.proposals, QStringList({proposal, proposal}));
}

TEST_F(SaveTest, ANameWithoutExtensionGetsXlsx) {
    SaveAs(PathOf("Table"));
    EXPECT_EQ(Entries(), QStringList{"Table.xlsx"});
}

TEST_F(SaveTest, AFailedSaveIsReportedAndLeavesNoFile) {
    const QString path = PathOf("missing/Numora.xlsx");
    SaveAs(path);
    EXPECT_EQ(errors.shown,
              QStringList{"Numora: Cannot save " + path + ": No such file or directory."});
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SaveTest, AFailedSaveKeepsTheExistingFile) {
    // An existing folder of the same name makes the save fail at the very end.
    ASSERT_TRUE(QDir(folder.path()).mkpath("Numora.xlsx/inside"));
    SaveAs(PathOf("Numora.xlsx"));
    ASSERT_EQ(errors.shown.size(), 1);
    EXPECT_TRUE(errors.shown.front().endsWith(": Is a directory."));
    EXPECT_TRUE(QDir(PathOf("Numora.xlsx/inside")).exists());
    EXPECT_EQ(Entries(), QStringList{"Numora.xlsx"});
}
