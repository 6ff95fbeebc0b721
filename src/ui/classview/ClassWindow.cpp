/*
 * Takes hand-in codes from the text field, from pictures or from the host window, puts them into
 * one class record, and rebuilds the tables, labels and class file from that record. Each source
 * ends in the same Add, which says what became of the lines, then redraws and saves if something
 * was added. m_record and m_unread hold the class, m_path and m_name its file and name, and m_kept
 * drops to false before a change is saved and returns to true once the file is written. File
 * choice, the closing question and the date go through replaceable functions shared by the
 * windows.
 */
#include "ClassWindow.h"

#include "export/ModuleLoader.h"
#include "export/WorkbookWriter.h"
#include "language/Translation.h"
#include "print/Pages.h"
#include "ui/classview/HostWindow.h"
#include "ui/classview/PictureCodes.h"
#include "ui/print/PrintDialog.h"
#include "ui/shared/ErrorDisplay.h"
#include "ui/shared/KeyboardNavigation.h"
#include "ui/shared/SaveFileDialog.h"
#include "ui/shared/ScreenFit.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTableWidget>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Both kinds answer with a list, so the caller has one test for a cancelled dialog: the list is
// empty. Pictures may be many, a class file is at most one.
QStringList ChooseFiles(QWidget* parent, bool pictures) {
    if (pictures) {
        QStringList patterns;
        // The filter follows the image formats Qt can decode on this machine: with png and jpg it
        // reads "*.png *.jpg".
        for (const QByteArray& format : QImageReader::supportedImageFormats()) {
            patterns << QStringLiteral("*.") + QString::fromLatin1(format);
        }
        return QFileDialog::getOpenFileNames(
            parent, ClassWindow::tr("Read QR codes"), QString(),
            ClassWindow::tr("Pictures (%1)").arg(patterns.join(QLatin1Char(' '))));
    }
    const QString path =
        QFileDialog::getOpenFileName(parent, ClassWindow::tr("Open a class"), QString(),
                                     ClassWindow::tr("Numora class (*.json)"));
    return path.isEmpty() ? QStringList() : QStringList{path};
}

// Returned by reference, so that SetOpenChooser can swap the one function the windows share. It is
// made at the first call, which leaves no dependence on the order in which globals are set up.
ClassWindow::OpenChooser& ClassOpenChooser() {
    static ClassWindow::OpenChooser chooser = ChooseFiles;
    return chooser;
}

bool AskToClose(QWidget* parent) {
    // Anything but Yes, Escape included, counts as keeping the class open.
    return QMessageBox::question(parent, ClassWindow::tr("Class"),
                                 ClassWindow::tr("This class's codes are in no file. Close it, "
                                                 "and lose them?")) == QMessageBox::Yes;
}

ClassWindow::Confirmer& ClassConfirmer() {
    static ClassWindow::Confirmer confirmer = AskToClose;
    return confirmer;
}

QDate Today() {
    return QDate::currentDate();
}

ClassWindow::Clock& ClassToday() {
    static ClassWindow::Clock clock = Today;
    return clock;
}

QTableWidget* NewTable(const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false); // Tab leaves the table; the arrows move in it
    table->verticalHeader()->setVisible(false);
    // The wrap flag is no alignment, but it travels with the alignment to the drawing of the
    // header's text. FitToView gives a header only the width of its longest word, so a title that
    // did not wrap would be cut off.
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter |
                                                   Qt::Alignment(Qt::TextWordWrap));
    table->setWordWrap(true);
    return table;
}

// The narrowest and the widest a column's texts want: their longest piece
// that cannot be broken (a word; in Chinese a character), their longest
// text on one line.
struct Wanted {
    int least = 0;
    int most = 0;
    // A header asks only its longest word: it wraps rather than widen a
    // column of counts the sentence needs the room of.
    void Add(const QFontMetrics& metrics, const QString& text, int pad, bool header = false) {
        if (!header) {
            most = std::max(most, metrics.horizontalAdvance(text) + pad);
        }
        // Suppose the words of a cell measure 40, 28 and 30, the whole text 106 and the pad is 4:
        // least becomes 44 and most 110. Each piece is trimmed because the space that ends it
        // needs no room when the line breaks there.
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        qsizetype start = 0;
        for (qsizetype end = breaks.toNextBoundary(); end > 0; end = breaks.toNextBoundary()) {
            least = std::max(
                least, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()) + pad);
            start = end;
        }
        // A header adds nothing to most by itself, so this is what keeps most from falling below
        // least. FitToView shares out the difference between the two and counts on it not being
        // negative.
        most = std::max(most, least);
    }
};

// Each row as high as its wrapped cells, and the table at least as high as
// its tallest row: a row taller than the view would show only a slice of
// its middle, however far it is scrolled.
void FitRows(QTableWidget* table) {
    // The column widths must be settled first: where the text wraps, and so how high a row is,
    // depends on them.
    table->resizeRowsToContents();
    int tallest = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        tallest = std::max(tallest, table->rowHeight(row));
    }
    const QScrollBar* across = table->horizontalScrollBar();
    const QHeaderView* header = table->horizontalHeader();
    // The header as high as the view makes it.
    const int headerHeight = std::max(header->minimumHeight(), header->sizeHint().height());
    // The minimum covers all that surrounds the tallest row: the header, the frame above and
    // below, and the horizontal scroll bar while it is shown.
    table->setMinimumHeight(tallest + headerHeight + 2 * table->frameWidth() +
                            (across->isVisible() ? across->sizeHint().height() : 0));
}

// A table whose last column holds a sentence (the kinds of mistake, each
// with what Practice said), fitted to its view as a browser fits a table:
// each column at least its longest word (its header's too, which wraps),
// the room left shared by how much more its longest text wants, so that
// the sentence takes the most and no column runs off to the right.
void FitToView(QTableWidget* table) {
    // Each header and cell must have an item, as the texts are read without a null check. Fill
    // provides them when the rows are as long as the header row, so it has to run before the first
    // fit. The widths are worked out afresh from the texts and the view, so the fit can be
    // repeated at every resize.
    const int columns = table->columnCount();
    QHeaderView* header = table->horizontalHeader();
    const QStyle* style = table->style();
    // Qt's item style insets a text by this margin plus one pixel on both sides. With less pad,
    // the longest word would not fit the width reckoned for it.
    const int cellPad = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    const int headerPad = 2 * (style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 1);
    const QFontMetrics cells(table->font());
    const QFontMetrics headers(header->font());
    std::vector<Wanted> wanted(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        Wanted& column = wanted[static_cast<std::size_t>(c)];
        column.Add(headers, table->horizontalHeaderItem(c)->text(), headerPad, true);
        for (int row = 0; row < table->rowCount(); ++row) {
            column.Add(cells, table->item(row, c)->text(), cellPad);
        }
    }
    int least = 0;
    int most = 0;
    for (const Wanted& column : wanted) {
        least += column.least;
        most += column.most;
    }
    // Room kept for the scroll bar that more rows bring, so that it never
    // narrows a column its rows were made as high as.
    const QScrollBar* down = table->verticalScrollBar();
    // With a viewport of 500 and a hidden scroll bar 16 wide, the columns share 484. Once the bar
    // is shown the viewport has already shrunk by it, and nothing more is taken off.
    const int width =
        table->viewport()->width() - (down->isVisible() ? 0 : down->sizeHint().width());
    // The part of its extra wish that each column gets. With width 500, least 200 and most 800 the
    // share is 0.5, so a column of least 40 and most 240 gets 140. The first two cases also keep
    // the division from a zero divisor: past them, most is greater than width and width greater
    // than least.
    const double share = most <= width    ? 1
                         : least >= width ? 0
                                          : double(width - least) / (most - least);
    int headerHeight = 0;
    int left = width;
    for (int c = 0; c < columns; ++c) {
        const Wanted& column = wanted[static_cast<std::size_t>(c)];
        // The last to the view's edge, so that no rounding leaves a gap.
        const int fitted =
            c + 1 < columns ? column.least + static_cast<int>((column.most - column.least) * share)
                            : std::max(column.least, left);
        header->resizeSection(c, fitted);
        left -= header->sectionSize(c); // no narrower than the header allows
        // The wrapped title is measured in a box far taller than it can need, so that only the
        // width limits it. The width is the section's real size, read back after resizing.
        const QRect lines =
            headers.boundingRect(QRect(0, 0, header->sectionSize(c) - headerPad, 10000),
                                 Qt::TextWordWrap, table->horizontalHeaderItem(c)->text());
        headerHeight = std::max(headerHeight, lines.height() + headerPad);
    }
    // Set before FitRows, which reads this height to work out the table's own minimum. It is
    // reckoned from zero each time, so the header can shrink again when the columns widen.
    header->setMinimumHeight(headerHeight);
    FitRows(table);
}

void Fill(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
    // The first of the rows is the header and must be there even when no data follows, as front()
    // needs a non-empty vector. Three rows give a header and two table rows. clear() also deletes
    // the old items, those of the header included.
    table->clear();
    table->setColumnCount(static_cast<int>(rows.front().size()));
    table->setRowCount(static_cast<int>(rows.size()) - 1);
    QStringList header;
    for (const std::string& title : rows.front()) {
        header << Utf8(title);
    }
    table->setHorizontalHeaderLabels(header);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(Utf8(rows[r][c]));
            // Numbers right-aligned, as a spreadsheet shows them.
            bool number = false;
            // toInt accepts a text only when the whole of it is an integer: "12" goes to the
            // right, "12 %" and "1.5" stay at the left.
            Utf8(rows[r][c]).toInt(&number);
            item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
            // The table owns the item from here on and deletes it at the next clear(). Data row 1
            // becomes table row 0.
            table->setItem(static_cast<int>(r) - 1, static_cast<int>(c), item);
        }
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void SayAloud(QLabel* label) {
    // An alert lets a screen reader speak the label's new text while the focus stays where the
    // user is working.
    QAccessibleEvent said(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&said);
}

} // namespace

// Hands back the function in use until now, so that a test can put it back afterwards. An empty
// function restores the real dialogs.
ClassWindow::OpenChooser ClassWindow::SetOpenChooser(OpenChooser chooser) {
    return std::exchange(ClassOpenChooser(),
                         chooser ? std::move(chooser) : OpenChooser(ChooseFiles));
}

ClassWindow::Confirmer ClassWindow::SetConfirmer(Confirmer confirmer) {
    return std::exchange(ClassConfirmer(), confirmer != nullptr ? confirmer : AskToClose);
}

ClassWindow::Clock ClassWindow::SetClock(Clock clock) {
    return std::exchange(ClassToday(), clock != nullptr ? clock : Today);
}

ClassWindow::ClassWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Class"));
    // Kinds does not exist yet, and resizeEvent uses it. Qt holds back the resize event of a
    // hidden widget until it is shown, so this call does not reach the table too early.
    resize(900, 680);
    KeepOnScreen(this);

    auto* codesLabel = new QLabel(tr("&Codes"), this);
    Codes = new CodesField(this);
    Codes->setAccessibleName(tr("Codes"));
    Codes->setToolTip(tr("The pupils' hand-in codes, one a line, typed or pasted; Ctrl+Enter "
                         "adds them"));
    Codes->setTabChangesFocus(true);
    Codes->setFixedHeight(Codes->fontMetrics().lineSpacing() * 5 + 12);
    codesLabel->setBuddy(Codes);
    AddButton = new QPushButton(tr("Add"), this);
    ReadImagesButton = new QPushButton(tr("Read QR codes\u2026"), this);
    ReadImagesButton->setToolTip(tr("Read hand-in codes from pictures of their QR codes: photos "
                                    "or screenshots"));
    Outcome = new QLabel(this);
    Outcome->setWordWrap(true);
    Outcome->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Set after the interaction flags, because QLabel changes its focus policy along with them.
    // Strong focus lets Tab reach the text, to be read and copied by keyboard.
    Outcome->setFocusPolicy(Qt::StrongFocus);
    // A line for each code of a lesson's thirty: they scroll, the report stays in view.
    auto* outcomeArea = new QScrollArea(this);
    outcomeArea->setWidget(Outcome);
    outcomeArea->setWidgetResizable(true);
    outcomeArea->setFrameShape(QFrame::NoFrame);
    // The label inside takes the focus, so the scroll area around it must not be a second Tab
    // stop.
    outcomeArea->setFocusPolicy(Qt::NoFocus);
    outcomeArea->setMaximumHeight(Outcome->fontMetrics().lineSpacing() * 6 + 4);
    // The area is as high as its text asks, up to the six lines set above, so a short outcome
    // leaves its room to the tables.
    outcomeArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* unreadLabel = new QLabel(tr("Kept, not read"), this);
    Unread = new QListWidget(this);
    Unread->setAccessibleName(tr("Kept, not read"));
    Unread->setToolTip(tr("Codes of the class file this Numora cannot read: kept in the file as "
                          "they are, until removed"));
    Unread->setWordWrap(true);
    Unread->setFixedHeight(Unread->fontMetrics().lineSpacing() * 4 + 12);
    unreadLabel->setBuddy(Unread);
    RemoveUnreadButton = new QPushButton(tr("Remove"), this);
    RemoveUnreadButton->setToolTip(tr("Remove the chosen code from the class and its file"));
    auto* unreadBox = new QWidget(this);
    auto* unreadLayout = new QVBoxLayout(unreadBox);
    unreadLayout->setContentsMargins(0, 0, 0, 0);
    unreadLayout->addWidget(unreadLabel);
    unreadLayout->addWidget(Unread);
    unreadLayout->addWidget(RemoveUnreadButton, 0, Qt::AlignLeft);
    // The row is -1 when nothing is chosen, which turns the button off.
    connect(Unread, &QListWidget::currentRowChanged, RemoveUnreadButton,
            [this](int row) { RemoveUnreadButton->setEnabled(row >= 0); });
    SetLabel = new QLabel(this);
    SetLabel->setWordWrap(true);
    HeadingLabel = new QLabel(this);
    HeadingLabel->setWordWrap(true);
    HeadingLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* reportLabel = new QLabel(tr("Class report"), this);
    Report = NewTable(tr("Class report"), this);
    reportLabel->setBuddy(Report);
    auto* kindsLabel = new QLabel(tr("Mistakes across the class"), this);
    Kinds = NewTable(tr("Mistakes across the class"), this);
    kindsLabel->setBuddy(Kinds);
    auto* missedLabel = new QLabel(tr("Exercises most missed"), this);
    Missed = NewTable(tr("Exercises most missed"), this);
    missedLabel->setBuddy(Missed);
    for (QLabel* heading : {unreadLabel, reportLabel, kindsLabel, missedLabel}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }

    NewButton = new QPushButton(tr("New class"), this);
    OpenButton = new QPushButton(tr("Open class\u2026"), this);
    SaveButton = new QPushButton(tr("Save class\u2026"), this);
    SaveReportButton = new QPushButton(tr("Save the report\u2026"), this);
    SaveReportButton->setToolTip(tr("As CSV for a gradebook, or as a workbook"));
    PrintButton = new QPushButton(tr("Print the report\u2026"), this);
    HostButton = new QPushButton(tr("Host this class on the network\u2026"), this);
    HostButton->setToolTip(tr("Pupils open an address on their own devices, and their work "
                              "shows here as they go"));

    auto* addRow = new QHBoxLayout;
    addRow->addWidget(AddButton);
    addRow->addWidget(ReadImagesButton);
    addRow->addStretch();
    auto* fileRow = new QHBoxLayout;
    for (QPushButton* button :
         {NewButton, OpenButton, SaveButton, SaveReportButton, PrintButton, HostButton}) {
        fileRow->addWidget(button);
    }
    fileRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(codesLabel);
    layout->addWidget(Codes);
    layout->addLayout(addRow);
    layout->addWidget(outcomeArea);
    layout->addWidget(unreadBox);
    layout->addWidget(SetLabel);
    layout->addWidget(HeadingLabel);
    layout->addWidget(reportLabel);
    layout->addWidget(Report, 3);
    layout->addWidget(kindsLabel);
    layout->addWidget(Kinds, 2);
    layout->addWidget(missedLabel);
    layout->addWidget(Missed, 1);

    // Tab follows the order of the work rather than of the page: codes, outcome, unread codes,
    // tables, and last the file buttons, though these stand at the top.
    setTabOrder(Codes, AddButton);
    setTabOrder(AddButton, ReadImagesButton);
    setTabOrder(ReadImagesButton, Outcome);
    setTabOrder(Outcome, Unread);
    setTabOrder(Unread, RemoveUnreadButton);
    setTabOrder(RemoveUnreadButton, Report);
    setTabOrder(Report, Kinds);
    setTabOrder(Kinds, Missed);
    setTabOrder(Missed, NewButton);

    for (QPushButton* button :
         {AddButton, ReadImagesButton, RemoveUnreadButton, NewButton, OpenButton, SaveButton,
          SaveReportButton, PrintButton, HostButton}) {
        ActivateOnEnter(button);
    }
    connect(AddButton, &QPushButton::clicked, this, Guarded([this] { AddClick(); }));
    connect(Codes, &CodesField::Refused, Outcome, &QLabel::setText);
    connect(ReadImagesButton, &QPushButton::clicked, this, Guarded([this] { ReadImagesClick(); }));
    connect(RemoveUnreadButton, &QPushButton::clicked, this,
            Guarded([this] { RemoveUnreadClick(); }));
    connect(NewButton, &QPushButton::clicked, this, Guarded([this] { NewClick(); }));
    connect(OpenButton, &QPushButton::clicked, this, Guarded([this] { OpenClick(); }));
    connect(SaveButton, &QPushButton::clicked, this, Guarded([this] { SaveClick(); }));
    connect(SaveReportButton, &QPushButton::clicked, this, Guarded([this] { SaveReportClick(); }));
    connect(PrintButton, &QPushButton::clicked, this, Guarded([this] { PrintClick(); }));
    connect(HostButton, &QPushButton::clicked, this, Guarded([this] { HostClick(); }));
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        // Return and the keypad's Enter are different keys to Qt, so each gets a shortcut. The
        // widget context limits them to the time when the field itself has the focus, and going
        // through the button's click gives the keyboard the same guarded path as the mouse.
        auto* shortcut = new QShortcut(keys, Codes);
        shortcut->setContext(Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, AddButton, &QPushButton::click);
    }
    // Fills the tables even for the empty class. FitToView needs the items of Kinds at the first
    // resize, so this must come before the window is shown.
    ShowReport();
    ShowUnread();
    Codes->setFocus(Qt::OtherFocusReason);
}

void ClassWindow::AddClick() {
    const QString text = Codes->toPlainText();
    // The limit is on UTF-8 bytes, not characters: "é" counts as two. A refused text stays in the
    // field untouched, and no line of it reaches the record.
    const std::string refusal = PasteRefusal(static_cast<std::size_t>(text.toUtf8().size()));
    if (!refusal.empty()) {
        Outcome->setText(Utf8(refusal));
        return;
    }
    Add(text);
}

// The lines refused stay in the field, to be mended; those added leave it.
void ClassWindow::Add(const QString& text) {
    const QString refused = Add(CodeLinesOf(text.toStdString()));
    // Replaces the whole field, so when every line was taken it ends up empty and ready for the
    // next codes.
    Codes->setPlainText(refused);
    if (!refused.isEmpty()) {
        Codes->setFocus(Qt::OtherFocusReason);
    }
}

// Every line said, by its pupil where the code names one; the lines
// refused are given back, to be mended.
QString ClassWindow::Add(const std::vector<CodeLine>& codes, const QStringList& before) {
    // The record decides on each line and answers with its text, whether it was added and what to
    // say. The rest here only sorts those answers for the outcome, the field and the report.
    const std::vector<ClassLine> lines = m_record.Add(codes);
    QStringList said = before;
    QStringList refused;
    int added = 0;
    QStringList taken;
    for (const ClassLine& line : lines) {
        added += line.Added ? 1 : 0;
        if (!line.Added) {
            refused << Utf8(line.Text);
        }
        // The lines refused first: they are the ones to mend.
        (line.Added ? taken : said) << Utf8(line.Said);
    }
    // The outcome reads: the count, what the pictures had to say, the lines refused, the lines
    // added. Of three typed lines with the second refused, it shows "Codes added: 2.", then the
    // second line's reason, then the first and the third.
    said << taken;
    // With no lines at all, the reader's own sentence for a missing code is said, unless the
    // pictures have already explained why nothing came.
    if (lines.empty() && before.isEmpty()) {
        said << Utf8(ReadHandInCode("").Sentence);
    }
    said.prepend(tr("Codes added: %1.").arg(added));
    Outcome->setText(said.join(QLatin1Char('\n')));
    SayAloud(Outcome);
    if (added > 0) {
        // Cleared before Keep, which sets it again once the file is written. A class without a
        // file stays unkept, and closing it then asks first. When nothing was added, report and
        // file are left alone.
        m_kept = false;
        ShowReport();
        Keep();
    }
    return refused.join(QLatin1Char('\n'));
}

// The codes read are added at once; those refused join the field after
// the lines already waiting there to be mended.
void ClassWindow::ReadImagesClick() {
    const QStringList files = ClassOpenChooser()(this, true);
    if (files.isEmpty()) {
        return;
    }
    std::vector<CodeLine> codes;
    QStringList said;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor); // a phone's photo takes a second or so
    for (const QString& file : files) {
        const PictureCodes read = ReadPictureCodes(file);
        if (!read.Sentence.empty()) {
            said << Utf8(read.Sentence);
        }
        const std::string name = QFileInfo(file).fileName().toStdString();
        for (const std::string& code : read.Codes) {
            // The codes are numbered through all the pictures, from 1: two in the first and one in
            // the second give 1, 2 and 3. The picture's file name goes with each code, as a number
            // alone would not lead back to its picture.
            codes.push_back({static_cast<int>(codes.size()) + 1, name, code});
        }
    }
    QGuiApplication::restoreOverrideCursor();
    // All pictures are handed over in one call, so the class is redrawn and saved once, and the
    // sentences about unreadable pictures stand in the same outcome as the codes.
    const QString refused = Add(codes, said);
    if (!refused.isEmpty()) {
        const QString waiting = Codes->toPlainText();
        // A field holding nothing but blanks is replaced, so that no empty line is left above the
        // refused codes.
        Codes->setPlainText(waiting.trimmed().isEmpty() ? refused
                                                        : waiting + QLatin1Char('\n') + refused);
        Codes->setFocus(Qt::OtherFocusReason);
    }
}

void ClassWindow::ShowReport() {
    // Everything shown is derived from the record anew, so each change to m_record must be
    // followed by this call. The labels and tables keep no state of their own.
    const ClassReport report = ReportOf(m_record);
    QStringList said = {report.Set ? tr("The class works on %1.").arg(Utf8(SetName(*report.Set)))
                                   : tr("No codes yet: the first good code sets the class's set.")};
    for (const std::string& leftOut : report.LeftOut) {
        said << Utf8(leftOut);
    }
    SetLabel->setText(said.join(QLatin1Char(' ')));
    ShowHeading(report);
    Fill(Report, PupilTable(report));
    Fill(Kinds, KindTable(report));
    FitToView(Kinds);
    Fill(Missed, ExerciseTable(report));
    // Without a set there is no report to save or print. The first code accepted turns both
    // buttons on, and a new class turns them off again.
    for (QPushButton* button : {SaveReportButton, PrintButton}) {
        button->setEnabled(report.Set.has_value());
    }
}

// The heading the saved and printed reports carry, on one line to leave
// the tables their room; the class's name follows its file.
void ClassWindow::ShowHeading(const ClassReport& report) {
    QStringList heading;
    for (const std::vector<std::string>& line : HeadingLines(report, Heading())) {
        heading << Utf8(HeadingLineText(line));
    }
    HeadingLabel->setText(heading.join(QStringLiteral("    ")));
    // Hidden until a set is known, so an empty class shows no heading with just a name and a date.
    HeadingLabel->setVisible(report.Set.has_value());
}

void ClassWindow::ShowUnread() {
    // The list is filled in the order of m_unread, so a row number is also the index into that
    // vector. RemoveUnreadClick relies on this. Clearing also drops the selection, which leaves
    // the remove button off.
    Unread->clear();
    for (const UnreadCode& code : m_unread) {
        Unread->addItem(Utf8(code.Code) + QLatin1Char('\n') + Utf8(code.Reason));
    }
    // The parent is the box that holds the label, the list and the button, since its layout took
    // the list over. Hiding it removes all three together and gives their room to the tables.
    Unread->parentWidget()->setVisible(!m_unread.empty());
    RemoveUnreadButton->setEnabled(Unread->currentRow() >= 0);
}

// Only the teacher drops a code the file keeps; the file follows at once.
void ClassWindow::RemoveUnreadClick() {
    const int row = Unread->currentRow();
    if (row < 0 || row >= static_cast<int>(m_unread.size())) {
        return;
    }
    m_unread.erase(m_unread.begin() + row);
    m_kept = false;
    ShowUnread();
    Keep();
    if (!m_unread.empty()) {
        // Refilling the list lost the selection, so the code that moved up into the gap is chosen.
        // With the last of three removed, row 2 becomes min(2, 1), which is row 1. Several codes
        // can thus be removed one after another by keyboard.
        Unread->setCurrentRow(std::min(row, Unread->count() - 1));
        Unread->setFocus(Qt::OtherFocusReason);
    }
}

// Once the class has a file, every code added is in it at once.
void ClassWindow::Keep() {
    if (!m_path.isEmpty()) {
        SaveClass(m_path);
    }
}

void ClassWindow::SaveClass(const QString& path) {
    // A class without a name of its own is named after its first file.
    const std::string name =
        m_name.empty() ? QFileInfo(path).completeBaseName().toStdString() : m_name;
    // Written before any member changes: if the write throws, path, name and m_kept stay as they
    // were, and codes not yet in a file still count as such.
    WriteFile(path,
              QByteArray::fromStdString(ClassFileText(FileOfClass(name, m_record, m_unread))));
    // Compared before m_path is overwritten. The saves that follow each Add use the same path and
    // leave the heading as ShowReport drew it.
    const bool renamed = path != m_path;
    // The name stays with the class from here on: first saved as 7b.json it is called 7b, and a
    // later save as copy.json still writes 7b into the file.
    m_name = name;
    m_path = path;
    m_kept = true;
    setWindowTitle(tr("Class: %1").arg(QFileInfo(path).fileName()));
    if (renamed) {
        ShowHeading(ReportOf(m_record));
    }
}

// The file is opened, measured and parsed before a member is touched, so each early return leaves
// the class on screen as it was. The return value tells a caller about the failure, which the user
// has already been shown.
bool ClassWindow::OpenClass(const QString& path) {
    const std::string name = QFileInfo(path).fileName().toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ErrorDisplay::Show(tr("Cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    // Refused before a byte is read, however large.
    if (const std::string refusal =
            ClassFileSizeRefusal(static_cast<std::uint64_t>(file.size()), name);
        !refusal.empty()) {
        ErrorDisplay::Show(Utf8(refusal));
        return false;
    }
    const ClassFileRead read = ReadClassFile(file.readAll().toStdString(), name);
    if (read.Problem != ClassFileProblem::None) {
        ErrorDisplay::Show(Utf8(read.Sentence));
        return false;
    }
    // Nothing below can refuse the file any more, so the old class is replaced here, its unread
    // codes and name included. The path is set before ShowReport, as the heading falls back on the
    // file's name.
    KeptClass opened = ClassOfFile(read.Class);
    m_record = std::move(opened.Record);
    m_unread = std::move(opened.Unread);
    m_name = std::move(opened.Name);
    Codes->clear();
    Outcome->setText(tr("Codes added: %1.").arg(m_record.Entries().size()));
    // Opening is not a change: the file is kept as it was.
    m_path = path;
    m_kept = true;
    setWindowTitle(tr("Class: %1").arg(QFileInfo(path).fileName()));
    ShowReport();
    ShowUnread();
    return true;
}

// The class by its own name, as its file carries it (a class made on the
// page keeps the page's name here), else by the file's name.
ReportHeading ClassWindow::Heading() const {
    // completeBaseName drops just the last suffix, so "7b.spring.json" gives "7b.spring". A class
    // with neither name nor file gets an empty name. The date is asked for at each call, so a
    // report saved after midnight carries the new day.
    const std::string fileName =
        m_path.isEmpty() ? std::string() : QFileInfo(m_path).completeBaseName().toStdString();
    return {m_name.empty() ? fileName : m_name, ClassToday()().toString(Qt::ISODate).toStdString()};
}

// The report's tables as printed and saved in a workbook: each variant's
// starting values too, where the pupils worked more than one.
std::vector<PrintedTable> ClassWindow::ReportTables(const ClassReport& report) const {
    // The pupils' table must stay first: SaveReport replaces the rows of the front table with the
    // sheet that carries the heading.
    std::vector<PrintedTable> tables = {
        {tr("Class report"), PupilTable(report)},
        {tr("Mistakes across the class"), KindTable(report)},
        {tr("Exercises most missed"), ExerciseTable(report)},
    };
    if (report.Variants.size() > 1) {
        tables.push_back({tr("Starting values by variant"), VariantTable(report)});
    }
    return tables;
}

void ClassWindow::SaveReport(const QString& path) {
    const ClassReport report = ReportOf(m_record);
    // The name's ending alone chooses the format, in capitals or not: "Report.XLSX" is a workbook,
    // and any other ending gives CSV.
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        std::vector<PrintedTable> tables = ReportTables(report);
        tables.front().Rows = PupilSheet(report, Heading());
        std::vector<WorkbookSheet> sheets;
        for (PrintedTable& printed : tables) {
            // The rows move into shared storage held by the callback below. Copies of the callback
            // then share one table, and it lives as long as the last of them, whatever becomes of
            // the list it came from.
            const auto table =
                std::make_shared<std::vector<std::vector<std::string>>>(std::move(printed.Rows));
            // The sheet is as wide as its longest row. Rows may differ in length, so the first one
            // cannot be taken as the measure.
            std::size_t columns = 0;
            for (const auto& row : *table) {
                columns = std::max(columns, row.size());
            }
            // A worksheet's name is at most 31 characters.
            sheets.push_back({printed.Caption.left(31).toStdString(), static_cast<int>(columns),
                              static_cast<int>(table->size()),
                              [table](int column, int row, std::string& text) {
                                  // Cells past the end of a shorter row are given as empty text,
                                  // and the string is set in either case, so nothing of an earlier
                                  // cell remains in it.
                                  const auto& cells = (*table)[static_cast<std::size_t>(row)];
                                  text = static_cast<std::size_t>(column) < cells.size()
                                             ? cells[static_cast<std::size_t>(column)]
                                             : std::string();
                              }});
        }
        SaveWorkbook(path.toStdString(), sheets);
        return;
    }
    WriteFile(path, QByteArray::fromStdString(ClassCsv(report, Heading())));
}

void ClassWindow::NewClick() {
    // The question comes only when there is something to lose: codes in the record that no file
    // holds. Answering no leaves everything as it is.
    if (!m_kept && !m_record.Entries().empty() && !ClassConfirmer()(this)) {
        return;
    }
    m_record = ClassRecord();
    m_unread.clear();
    m_name.clear();
    m_path.clear();
    // An empty class has nothing to save, so it counts as kept. With the path cleared too, Keep
    // writes nothing until the teacher saves the new class to a file.
    m_kept = true;
    Codes->clear();
    Outcome->clear();
    setWindowTitle(tr("Class"));
    ShowReport();
    ShowUnread();
    Codes->setFocus(Qt::OtherFocusReason);
}

void ClassWindow::OpenClick() {
    // Asked before the file dialog, so that a refusal ends the matter without a file being picked
    // for nothing.
    if (!m_kept && !m_record.Entries().empty() && !ClassConfirmer()(this)) {
        return;
    }
    const QStringList files = ClassOpenChooser()(this, false);
    if (!files.isEmpty()) {
        OpenClass(files.front());
    }
}

void ClassWindow::SaveClick() {
    SaveFileDialog dialog(this);
    // FileName goes in as the suggestion and comes out as the choice. A class that has a file is
    // offered that file again, and choosing another makes it the one later codes are saved to.
    dialog.FileName = m_path.isEmpty() ? tr("Class") : m_path;
    dialog.DefaultExt = QStringLiteral("*.json");
    dialog.Filter = tr("Numora class (*.json)|*.json");
    if (dialog.Execute()) {
        SaveClass(dialog.FileName);
    }
}

void ClassWindow::SaveReportClick() {
    SaveFileDialog dialog(this);
    dialog.FileName = tr("Class report");
    dialog.DefaultExt = QStringLiteral("*.csv");
    // The filter offers both formats, but SaveReport goes by the ending of the name that comes
    // back.
    dialog.Filter = tr("CSV, UTF-8 (*.csv)|*.csv|Microsoft Excel File (*.xlsx)|*.xlsx");
    if (dialog.Execute()) {
        SaveReport(dialog.FileName);
    }
}

void ClassWindow::PrintClick() {
    // Qt Print Support is loaded only now, with the module that uses it.
    static std::string loadError;
    // A static initializer runs once, so the module is looked up at the first click and the
    // answer, null or not, serves every later one. loadError is static as well, because a later
    // click must still be able to show why the load failed.
    static const auto print = reinterpret_cast<decltype(&NumoraPrintTables)>(
        ModuleFunction(NUMORA_PRINT_MODULE, "NumoraPrintTables", loadError));
    if (print == nullptr) {
        ErrorDisplay::Show(QCoreApplication::translate("TMainForm", "Cannot print: %1")
                               .arg(QString::fromStdString(loadError)));
        return;
    }
    const ClassReport report = ReportOf(m_record);
    QStringList heading;
    for (const std::vector<std::string>& line : HeadingLines(report, Heading())) {
        heading << Utf8(HeadingLineText(line));
    }
    // The module gets its error display and translations as callbacks, so its messages use this
    // program's own dialog and language. The lambdas capture nothing and can therefore pass as
    // plain function pointers.
    print(
        this, tr("Class report"), heading.join(QLatin1Char('\n')), ReportTables(report),
        [](const char* message) { ErrorDisplay::Show(QString::fromUtf8(message)); },
        [](const char* context, const char* source, const char* other, int count) {
            return Translated(context, source, other, count);
        });
}

void ClassWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only Kinds is fitted to its width. The column widths that Fill gave the other tables depend
    // on their texts, not on the window.
    FitToView(Kinds);
}

void ClassWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open with its codes. A class saved to its file after
    // each change closes without a question.
    if (!m_kept && !m_record.Entries().empty() && !ClassConfirmer()(this)) {
        event->ignore();
        return;
    }
    event->accept();
}

HostWindow* ClassWindow::HostClick() {
    // One host window is kept and raised at later clicks. m_host is a QPointer, which turns null
    // by itself when that window is deleted, so the next click makes a new one. The class's path,
    // sheet and variants are read when the window is made.
    if (m_host == nullptr) {
        m_host = new HostWindow(HostWindow::LiveFileOf(m_path), HostWindow::SheetOf(m_record),
                                HostWindow::VariantsOf(m_record), this);
        // Codes handed over by the host window take the same way as typed ones: the size check,
        // the outcome and the save apply, and lines refused stay in the field. The connection is
        // made along with the window, so showing it again does not add the codes twice.
        connect(m_host, &HostWindow::CodesHanded, this, [this](const QString& codes) {
            Codes->setPlainText(codes);
            AddClick();
        });
    }
    m_host->show();
    m_host->raise();
    m_host->activateWindow();
    return m_host;
}
