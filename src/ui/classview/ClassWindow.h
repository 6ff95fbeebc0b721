#pragma once

#include "practice/ClassFile.h"
#include "practice/ClassRecord.h"
#include "print/Pages.h"
#include "ui/classview/CodesField.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class HostWindow;
class QDate;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The class view: the teacher adds the pupils' hand-in codes (typed,
// pasted as a column, or read from pictures of their QR codes), each line
// added or refused with its reason, and the class report follows: a row a
// pupil, the kinds of mistake with an example, the exercises most missed.
// A class is kept in a file of its own (plain JSON, its codes), saved
// again after every Add once it has one, so codes come in through a lesson.
class ClassWindow : public QWidget {
    Q_OBJECT

public:
    explicit ClassWindow(QWidget* parent = nullptr);

    CodesField* Codes;
    QPushButton* AddButton;
    QPushButton* ReadImagesButton;
    QLabel* Outcome; // what became of the lines last added, read out
    // "Kept, not read": the class file's codes this Numora cannot read, each
    // with why; kept in the file until the teacher removes one.
    QListWidget* Unread;
    QPushButton* RemoveUnreadButton;
    QLabel* SetLabel;
    QLabel* HeadingLabel; // the report's heading: the class, the date, the sheet, the variants
    QTableWidget* Report; // "Class report": a row a pupil
    QTableWidget* Kinds;  // the kinds of mistake, each with an example
    QTableWidget* Missed; // the exercises most missed
    QPushButton* NewButton;
    QPushButton* OpenButton;
    QPushButton* SaveButton;
    QPushButton* SaveReportButton;
    QPushButton* PrintButton;
    QPushButton* HostButton;

    const ClassRecord& Record() const { return m_record; }
    const std::vector<UnreadCode>& UnreadCodes() const { return m_unread; }
    // The class file, once opened or saved.
    const QString& FilePath() const { return m_path; }

    void AddClick();
    void ReadImagesClick();
    // Serves the class on the classroom network, in a window of its own
    // (the one already open, if any); what the pupils did is added here.
    HostWindow* HostClick();
    // Opens a class file in place of the class shown; a file that is no
    // class changes nothing and is said so.
    bool OpenClass(const QString& path);
    // Writes the class's codes to `path`, complete or not at all.
    void SaveClass(const QString& path);
    // The report as CSV or, for a name ending in .xlsx, as a workbook.
    void SaveReport(const QString& path);

    // Who picks the pictures and the class file to open; tests stand in.
    using OpenChooser = std::function<QStringList(QWidget* parent, bool pictures)>;
    static OpenChooser SetOpenChooser(OpenChooser chooser);
    // Asks whether to close with codes no file keeps; a test answers instead.
    using Confirmer = bool (*)(QWidget* parent);
    static Confirmer SetConfirmer(Confirmer confirmer);
    // Today's date, as the reports say it; a test gives its own.
    using Clock = QDate (*)();
    static Clock SetClock(Clock clock);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Add(const QString& text);
    QString Add(const std::vector<CodeLine>& codes, const QStringList& before = {});
    // The class by its file's name, and today.
    ReportHeading Heading() const;
    std::vector<PrintedTable> ReportTables(const ClassReport& report) const;
    void ShowReport();
    void ShowHeading(const ClassReport& report);
    void ShowUnread();
    void RemoveUnreadClick();
    void Keep();
    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveReportClick();
    void PrintClick();

    ClassRecord m_record;
    std::vector<UnreadCode> m_unread;
    std::string m_name; // the class file's, if it has one
    QString m_path;
    bool m_kept = true; // every code is in the class file (or there is none)
    QPointer<HostWindow> m_host;
};
