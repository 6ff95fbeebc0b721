/*
 * Prints the table or a worksheet, or saves the worksheet for a quiz or learning platform, from
 * one dialog whose options also drive a live preview. Each option that alters the sheet runs
 * ShowOptions, which works out whether a sheet can be made, and then redraws the preview through
 * Paint, the same method that printing uses. The options outlive the dialog as a property on its
 * parent: the destructor writes it and the constructor reads it back. The three functions at the
 * end are the entry points; each sets the translator before any text is made, and all printing
 * passes through PrintWith, which hands failures to the caller's report.
 */
#include "PrintDialog.h"

#include "language/Translation.h"
#include "model/PrintText.h"
#include "model/QuizFiles.h"
#include "model/Worksheet.h"
#include "practice/Exercise.h"
#include "practice/RoutineSheet.h"
#include "print/Pages.h"
#include "scorm/ScormPackage.h"
#include "ui/shared/ScreenFit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QVariantMap>
#include <functional>
#include <stdexcept>

namespace {

// The print dialog, then `paint` on the printer or into a PDF file.
void PrintWith(QPrinter& printer, QWidget* parent,
               const std::function<void(QPagedPaintDevice&)>& paint, PrintFailureReport report) {
    // The dialog writes the pupil's or teacher's choices into the caller's printer, so the output
    // format and file name tested below are those just chosen. Cancelling returns before anything
    // is painted and without a report.
    QPrintDialog choose(&printer, parent);
    if (choose.exec() != QDialog::Accepted) {
        return;
    }
    try {
        // `paint` takes any paged device, so the same callback serves the printer here and the PDF
        // writer. A PDF printer without a file name takes the other branch.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
            // To a file: through a file that appears complete or not at all.
            WritePdf(printer.outputFileName(), paint);
        } else {
            paint(printer);
            // The state is read after painting, since QPrinter records a failure as a state and
            // throws nothing itself. Turning it into an exception sends it down the same path as a
            // failed PDF.
            if (printer.printerState() == QPrinter::Error) {
                throw std::runtime_error(
                    QCoreApplication::translate("PrintWindow", "Cannot print on %1")
                        .arg(printer.printerName())
                        .toStdString());
            }
        }
    } catch (const std::exception& error) {
        // The text belongs to the exception and ends with this handler, so a report that needs it
        // later must copy it.
        report(error.what());
    }
}

// The choices last made, kept on the table's window as plain values (the
// module's own types would not outlive it), so that Print reopens as it was
// left for as long as the program runs.
constexpr char ChoicesProperty[] = "numoraPrintChoices";

// Has to run before a window or page is built: labels and titles are translated once, as they are
// created, and would keep the earlier language.
void SpeakTheProgramsLanguage(const Translator& translate) {
    // The module holds its own copy of the plain libraries, pages' texts and
    // all: they speak the program's language through its translator.
    SetTranslator(translate);
}

// The dialog with its options, preview and exports. It holds the population by reference and is
// shown without blocking, so the population has to live as long as the window, beyond the call
// that opens it.
class PrintWindow : public QDialog {
    // Gives tr() the context "PrintWindow" without Q_OBJECT, the same context PrintWith names by
    // hand. The class therefore declares no signals or slots of its own; its connections use
    // member pointers and lambdas, which need none.
    Q_DECLARE_TR_FUNCTIONS(PrintWindow)

public:
    PrintWindow(QWidget* parent, const TPopulation& population, PrintFailureReport report,
                PractiseRequest practise)
        : QDialog(parent), m_population(population), m_report(report), m_practise(practise),
          m_printer(QPrinter::HighResolution) {
        setWindowTitle(tr("Print"));
        // Closing deletes the window, and that is what brings the choices to Keep through the
        // destructor.
        setAttribute(Qt::WA_DeleteOnClose);
        // Page size and margins are set before the preview is made on this same printer, so the
        // preview lays its pages out as they will print.
        m_printer.setPageSize(LocalePaperSize());
        m_printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);

        m_document = new QComboBox(this);
        m_document->setObjectName(QStringLiteral("document"));
        m_document->addItems({tr("The table"), tr("A worksheet")});
        m_document->setAccessibleName(tr("Document"));
        m_count = new QSpinBox(this);
        m_count->setObjectName(QStringLiteral("exercises"));
        m_count->setRange(FewestExercises, MostExercises);
        m_count->setValue(DefaultExercises);
        m_count->setAccessibleName(tr("Exercises"));
        // The upper bound is exclusive: a fresh seed runs from 0 to FreshSeeds - 1. The cast picks
        // the 64-bit overload of bounded().
        m_seed = new QLineEdit(
            QString::number(QRandomGenerator::global()->bounded(static_cast<quint64>(FreshSeeds))),
            this);
        m_seed->setObjectName(QStringLiteral("seed"));
        // The validator stops letters and extra digits as they are typed, but an emptied field
        // remains possible, as a step on the way to a number. ShowOptions deals with that case.
        m_seed->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{1,%1}").arg(MostSeedDigits)), m_seed));
        m_seed->setAccessibleName(tr("Seed"));
        m_seed->setMaximumWidth(100);
        // Any routine Practice takes; the table's own to begin with.
        m_base = new QSpinBox(this);
        m_base->setObjectName(QStringLiteral("base"));
        m_base->setRange(LowestBase, MostPracticeBase);
        m_base->setValue(10);
        m_base->setAccessibleName(tr("Base"));
        m_digits = new QSpinBox(this);
        m_digits->setObjectName(QStringLiteral("digits"));
        m_digits->setRange(2, MostPracticeDigits);
        m_digits->setValue(population.DigitCount);
        m_digits->setAccessibleName(tr("Digits"));
        // Made to measure: 0 in each is "any" and "none", the sheet as ever.
        m_stepsFrom = new QSpinBox(this);
        m_stepsFrom->setObjectName(QStringLiteral("stepsFrom"));
        m_stepsTo = new QSpinBox(this);
        m_stepsTo->setObjectName(QStringLiteral("stepsTo"));
        // The special text replaces the lowest value, so the 0 that Measure treats as "not given"
        // reads as "any" to the user.
        for (QSpinBox* steps : {m_stepsFrom, m_stepsTo}) {
            steps->setRange(0, MostMeasuredSteps);
            steps->setSpecialValueText(tr("any"));
        }
        m_stepsFrom->setAccessibleName(tr("Steps from"));
        m_stepsTo->setAccessibleName(tr("Steps to"));
        m_variant = new QSpinBox(this);
        m_variant->setObjectName(QStringLiteral("variant"));
        m_variant->setRange(0, MostVariants);
        m_variant->setSpecialValueText(tr("none"));
        m_variant->setAccessibleName(tr("Variant"));
        m_variant->setToolTip(tr("Another sheet with the same steps, for a neighbour: the same "
                                 "seed and variant give the same sheet"));
        m_everyVariant = new QCheckBox(this);
        m_everyVariant->setObjectName(QStringLiteral("everyVariant"));
        m_everyVariant->setToolTip(tr("A sheet for each variant from 1 to the one chosen, in one "
                                      "document, and every answer key at the end"));
        m_problem = new QLabel(this);
        m_problem->setObjectName(QStringLiteral("problem"));
        m_problem->setWordWrap(true);
        m_key = new QCheckBox(tr("Answer &key"), this);
        m_key->setObjectName(QStringLiteral("key"));
        m_key->setChecked(true);
        // The preview keeps a pointer to m_printer, the printer Print uses too, so one page setup
        // serves both.
        m_preview = new QPrintPreviewWidget(&m_printer, this);
        m_preview->setObjectName(QStringLiteral("preview"));
        m_preview->setAccessibleName(tr("Preview"));
        auto* print = new QPushButton(tr("&Print\u2026"), this);
        print->setObjectName(QStringLiteral("print"));
        print->setDefault(true);
        auto* close = new QPushButton(tr("Close"), this);
        m_practiseButton = new QPushButton(tr("P&ractise these"), this);
        m_practiseButton->setObjectName(QStringLiteral("practise"));
        m_practiseButton->setToolTip(tr("Work these exercises step by step, each step checked"));
        m_quizButton = new QPushButton(tr("Save for a &quiz\u2026"), this);
        m_quizButton->setObjectName(QStringLiteral("quiz"));
        m_quizButton->setToolTip(tr("The exercises and their answers as Moodle XML or GIFT, for "
                                    "the school's quiz platform"));
        m_scormButton = new QPushButton(tr("Save for a &learning platform\u2026"), this);
        m_scormButton->setObjectName(QStringLiteral("scorm"));
        m_scormButton->setToolTip(tr("Practice of these exercises as a SCORM package, with each "
                                     "pupil's score and every step in the platform's gradebook"));
        // None (the lowest) is completed when finished; 0 passes everyone.
        m_pass = new QSpinBox(this);
        m_pass->setObjectName(QStringLiteral("pass"));
        m_pass->setRange(-1, 100);
        m_pass->setValue(-1);
        m_pass->setSpecialValueText(tr("none"));
        m_pass->setAccessibleName(tr("Pass mark (per cent of steps right at the first try)"));
        m_pass->setToolTip(tr("The per cent of steps right at the first try a pupil needs to "
                              "pass, in the learning platform's gradebook; none: completed when "
                              "finished"));

        Restore(); // before the options are wired to the preview: it is drawn once
        auto* options = new QHBoxLayout;
        options->addWidget(Labelled(tr("&Document:"), m_document));
        options->addWidget(m_document);
        options->addSpacing(12);
        options->addWidget(Labelled(tr("&Exercises:"), m_count));
        options->addWidget(m_count);
        options->addWidget(Labelled(tr("&Seed:"), m_seed));
        options->addWidget(m_seed);
        options->addWidget(m_key);
        options->addStretch();
        auto* measures = new QHBoxLayout;
        measures->addWidget(Labelled(tr("&Base:"), m_base));
        measures->addWidget(m_base);
        measures->addWidget(Labelled(tr("Di&gits:"), m_digits));
        measures->addWidget(m_digits);
        measures->addSpacing(12);
        measures->addWidget(Labelled(tr("Steps &from:"), m_stepsFrom));
        measures->addWidget(m_stepsFrom);
        measures->addWidget(Labelled(tr("Steps &to:"), m_stepsTo));
        measures->addWidget(m_stepsTo);
        measures->addSpacing(12);
        measures->addWidget(Labelled(tr("&Variant:"), m_variant));
        measures->addWidget(m_variant);
        measures->addWidget(m_everyVariant);
        measures->addWidget(m_problem, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(m_practiseButton);
        buttons->addWidget(m_quizButton);
        buttons->addWidget(Labelled(tr("Pass &mark:"), m_pass));
        buttons->addWidget(m_pass);
        buttons->addWidget(m_scormButton);
        buttons->addStretch();
        buttons->addWidget(print);
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(options);
        layout->addLayout(measures);
        layout->addWidget(m_preview, 1);
        layout->addLayout(buttons);

        // The preview asks for its pages through this signal, when first shown and after each
        // updatePreview().
        connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
                [this](QPrinter* printer) { Paint(*printer); });
        // The order matters: ShowOptions refreshes the text of m_problem, and Paint reads that
        // text to decide whether there is a sheet to draw. Redrawn first, the preview would go by
        // the previous options.
        const auto changed = [this] {
            ShowOptions();
            m_preview->updatePreview();
        };
        connect(m_document, &QComboBox::currentIndexChanged, this, changed);
        connect(m_count, &QSpinBox::valueChanged, this, changed);
        connect(m_seed, &QLineEdit::textChanged, this, changed);
        connect(m_key, &QCheckBox::toggled, this, changed);
        connect(m_everyVariant, &QCheckBox::toggled, this, changed);
        // The pass mark is left out of these connections, as it goes into the SCORM package alone
        // and changes nothing on the paper.
        for (QSpinBox* box : {m_base, m_digits, m_stepsFrom, m_stepsTo, m_variant}) {
            connect(box, &QSpinBox::valueChanged, this, changed);
        }
        connect(print, &QPushButton::clicked, this, &PrintWindow::Print);
        connect(close, &QPushButton::clicked, this, &QDialog::close);
        connect(m_quizButton, &QPushButton::clicked, this, &PrintWindow::SaveQuiz);
        connect(m_scormButton, &QPushButton::clicked, this, &PrintWindow::SaveScorm);
        connect(m_practiseButton, &QPushButton::clicked, this, [this] {
            // Print waits on its window (modal), so it would hold back every
            // key and click meant for Practice: it closes, as the page's
            // Print gives way to its Practice, and the table's window opens
            // Practice, which takes input at once.
            QWidget* const table = parentWidget();
            // Everything Practice needs is copied into locals while the window is open. With
            // WA_DeleteOnClose, close() defers the deletion to the event loop, so m_practise can
            // still be read on the line after it.
            const Routine routine = SheetRoutine();
            const int count = m_count->value();
            const unsigned long long seed = m_seed->text().toULongLong();
            const SheetMeasure made = Measure();
            QDialog::close();
            m_practise(table, routine, count, seed, made);
        });
        // Restore ran before the connections were made, so nothing has yet matched the enabled
        // states, the problem text and the document name to the restored values. This call does it
        // before the first paint.
        ShowOptions();
        resize(760, 720);
        KeepOnScreen(this);
    }

    // The fields can still be read here: child widgets are destroyed by the base class, after this
    // body has run.
    ~PrintWindow() override { Keep(); }

private:
    // What the options were at the last close, on the table's window.
    void Keep() const {
        // Without a parent there is nowhere to keep the choices, and the next dialog starts from
        // the defaults.
        if (parentWidget() == nullptr) {
            return;
        }
        // The seed is kept as text, so a field left empty comes back empty and not as 0. A key
        // added here needs its line in Restore as well.
        parentWidget()->setProperty(
            ChoicesProperty,
            QVariantMap{{QStringLiteral("document"), m_document->currentIndex()},
                        {QStringLiteral("count"), m_count->value()},
                        {QStringLiteral("seed"), m_seed->text()},
                        {QStringLiteral("key"), m_key->isChecked()},
                        {QStringLiteral("base"), m_base->value()},
                        {QStringLiteral("digits"), m_digits->value()},
                        {QStringLiteral("stepsFrom"), m_stepsFrom->value()},
                        {QStringLiteral("stepsTo"), m_stepsTo->value()},
                        {QStringLiteral("variant"), m_variant->value()},
                        {QStringLiteral("everyVariant"), m_everyVariant->isChecked()},
                        {QStringLiteral("pass"), m_pass->value()}});
    }

    void Restore() {
        const QVariantMap kept = parentWidget() != nullptr
                                     ? parentWidget()->property(ChoicesProperty).toMap()
                                     : QVariantMap();
        // A property never set reads as an empty map, which leaves the constructor's defaults, the
        // random seed among them, as they are.
        if (kept.isEmpty()) {
            return;
        }
        m_document->setCurrentIndex(kept[QStringLiteral("document")].toInt());
        // setValue() clamps to the box's range, so the ranges have to be set before Restore is
        // called. The seed's setText() has no such check; its validator acts on typing.
        m_count->setValue(kept[QStringLiteral("count")].toInt());
        m_seed->setText(kept[QStringLiteral("seed")].toString());
        m_key->setChecked(kept[QStringLiteral("key")].toBool());
        m_base->setValue(kept[QStringLiteral("base")].toInt());
        m_digits->setValue(kept[QStringLiteral("digits")].toInt());
        m_stepsFrom->setValue(kept[QStringLiteral("stepsFrom")].toInt());
        m_stepsTo->setValue(kept[QStringLiteral("stepsTo")].toInt());
        m_variant->setValue(kept[QStringLiteral("variant")].toInt());
        m_everyVariant->setChecked(kept[QStringLiteral("everyVariant")].toBool());
        // The fallback is needed because a missing key would otherwise read as 0, and 0 is a real
        // pass mark here, while -1 is "none".
        m_pass->setValue(kept.value(QStringLiteral("pass"), -1).toInt());
    }

    // The buddy makes the letter marked with & in the label move the focus to the field, which has
    // no caption of its own to carry a shortcut.
    QLabel* Labelled(const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setBuddy(buddy);
        return label;
    }

    // Index 1 is the second item added in the constructor; reordering the items there would swap
    // the documents here, and in the choices kept.
    bool Worksheet() const { return m_document->currentIndex() == 1; }

    Routine SheetRoutine() const { return Routine{m_base->value(), m_digits->value()}; }

    // Variants 1 to the one chosen, each a sheet, or the one sheet asked for.
    bool EveryVariant() const { return m_everyVariant->isChecked() && m_variant->value() > 0; }

    // The type is written ::Worksheet because inside this class the plain name finds the method
    // above.
    std::vector<::Worksheet> Sheets(bool answerKey) const {
        const std::uint64_t seed = m_seed->text().toULongLong();
        if (EveryVariant()) {
            // With variant 3 chosen and the box ticked, this asks for three sheets, from one seed.
            // Unticked, the call below makes one sheet, and the 3 reaches it through Measure().
            return MakeVariantSheets(SheetRoutine(), m_count->value(), seed, answerKey, Measure(),
                                     m_variant->value());
        }
        return {MakeRoutineWorksheet(SheetRoutine(), m_count->value(), seed, answerKey, Measure())};
    }

    QString FileName() const {
        // Takes the same seed, variant and tick as Sheets, so the proposed name goes with the
        // sheets it is proposed for.
        return QString::fromStdString(
            SheetFileName(m_seed->text().toULongLong(), m_variant->value(), EveryVariant()));
    }

    // A range with one end given is that many steps: "from 5" alone is 5 to 5.
    SheetMeasure Measure() const {
        SheetMeasure measure;
        // Each end falls back on the other when it is 0. From 0 and to 7 gives 7 to 7; 3 and 6
        // stay 3 to 6; both at 0 stay 0 to 0, no limit. The ends are not put in order here: 6 and
        // 3 are passed on as 6 to 3.
        measure.StepsFrom = m_stepsFrom->value() > 0 ? m_stepsFrom->value() : m_stepsTo->value();
        measure.StepsTo = m_stepsTo->value() > 0 ? m_stepsTo->value() : m_stepsFrom->value();
        measure.Variant = m_variant->value();
        return measure;
    }

    // Why no sheet meets the options; empty when one does.
    QString MeasureProblem() const {
        try {
            // Finds out by making a sheet and dropping it, so the test follows the generator's own
            // rules. It uses seed 0, so the seed typed has no part in the answer. Only
            // invalid_argument counts as a problem with the options; another exception passes on
            // to the caller.
            MakeRoutineWorksheet(SheetRoutine(), m_count->value(), 0, false, Measure());
        } catch (const std::invalid_argument& problem) {
            return QString::fromStdString(problem.what());
        }
        return {};
    }

    // Brings all that depends on the options into line with them: enabled states, the variants
    // caption, the document name and the problem text. It changes none of the option values, so it
    // does not set off the connections that call it.
    void ShowOptions() {
        for (QWidget* option :
             {static_cast<QWidget*>(m_count), static_cast<QWidget*>(m_seed),
              static_cast<QWidget*>(m_key), static_cast<QWidget*>(m_base),
              static_cast<QWidget*>(m_digits), static_cast<QWidget*>(m_stepsFrom),
              static_cast<QWidget*>(m_stepsTo), static_cast<QWidget*>(m_variant)}) {
            option->setEnabled(Worksheet());
        }
        // The caption counts up to the variant chosen: "Variants 1 to 4" for 4. At 0 the max keeps
        // it at "1 to 1" and not "1 to 0", with the box disabled below.
        m_everyVariant->setText(tr("Variants &1 to %1").arg(std::max(1, m_variant->value())));
        // Disabling leaves the tick in place. EveryVariant therefore checks the number too, and a
        // tick left from variant 4 has no effect once the variant is back at 0.
        m_everyVariant->setEnabled(Worksheet() && m_variant->value() > 0);
        // The name a PDF is proposed under, and a print job's on the printer.
        m_printer.setDocName(Worksheet() ? FileName() : QString());
        // The table has no measure to meet, so switching to it clears a message left by the
        // worksheet.
        const QString problem = Worksheet() ? MeasureProblem() : QString();
        // Compared first so that a screen reader hears a message once, when it appears or changes,
        // and not again at every change of an option that leaves it standing.
        if (problem != m_problem->text()) {
            m_problem->setText(problem);
            if (!problem.isEmpty()) {
                QAccessibleEvent said(m_problem, QAccessible::Alert);
                QAccessible::updateAccessibility(&said);
            }
        }
        // An empty seed would convert to 0 and stand for a set nobody chose, so Practice and both
        // exports wait until a seed is typed. The three share one condition; the pass mark follows
        // the SCORM button it belongs to.
        m_practiseButton->setEnabled(Worksheet() && !m_seed->text().isEmpty() && problem.isEmpty());
        m_quizButton->setEnabled(m_practiseButton->isEnabled());
        m_scormButton->setEnabled(m_practiseButton->isEnabled());
        m_pass->setEnabled(m_scormButton->isEnabled());
    }

    // The worksheet shown as Practice for a learning platform, in the SCORM
    // version of the type chosen, as `numora --scorm` writes it.
    void SaveScorm() {
        QFileDialog choose(this, tr("Save for a learning platform"));
        choose.setAcceptMode(QFileDialog::AcceptSave);
        choose.setOption(QFileDialog::DontUseNativeDialog); // the same on every desktop
        const QStringList filters = {tr("SCORM 1.2 package (*.zip)"),
                                     tr("SCORM 2004 package (*.zip)")};
        choose.setNameFilters(filters);
        choose.selectFile(FileName() + QStringLiteral(".zip"));
        if (choose.exec() != QDialog::Accepted || choose.selectedFiles().isEmpty()) {
            return;
        }
        QString path = choose.selectedFiles().front();
        // The ending is compared without regard to case: "set.ZIP" stays as typed, while "set"
        // becomes "set.zip".
        if (!path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)) {
            path += QStringLiteral(".zip");
        }
        ScormSheet sheet;
        sheet.Of = SheetRoutine();
        sheet.Count = m_count->value();
        sheet.Seed = m_seed->text().toULongLong();
        sheet.Measure = Measure();
        // The number chosen moves from one field to the other. Variant 4 with the box ticked gives
        // Variants 4 and Measure.Variant 0; unticked, Measure.Variant stays 4 and Variants keeps
        // its default.
        if (EveryVariant()) {
            sheet.Variants = sheet.Measure.Variant;
            sheet.Measure.Variant = 0;
        }
        // At -1, "none", Pass is left as ScormSheet sets it up. A mark of 0 is passed on, so the
        // test must be >= 0 and not > 0.
        if (m_pass->value() >= 0) {
            sheet.Pass = m_pass->value();
        }
        // The type filter decides the version, as both packages end in .zip and the name cannot
        // tell them apart. The comparison uses the translated text, so it has to be made against
        // the same list the dialog was given.
        sheet.Version = choose.selectedNameFilter() == filters[1] ? ScormVersion::Scorm2004
                                                                  : ScormVersion::Scorm12;
        try {
            // The whole package is built in memory before WriteFile is called, so a failure in
            // building it never reaches the file. Either failure ends in the report.
            WriteFile(path, QByteArray::fromStdString(ScormPackage(sheet, InstalledScormPage())));
        } catch (const std::exception& error) {
            m_report(error.what());
        }
    }

    // The worksheet shown, for a quiz platform: Moodle XML or GIFT by the
    // type chosen, written whole or not at all.
    void SaveQuiz() {
        QFileDialog choose(this, tr("Save for a quiz"));
        choose.setAcceptMode(QFileDialog::AcceptSave);
        choose.setOption(QFileDialog::DontUseNativeDialog); // the same on every desktop
        const QStringList filters = {tr("Moodle XML (*.xml)"), tr("GIFT (*.gift)")};
        choose.setNameFilters(filters);
        choose.selectFile(FileName());
        if (choose.exec() != QDialog::Accepted || choose.selectedFiles().isEmpty()) {
            return;
        }
        // A name without the format's ending gets the one of the type chosen.
        QString path = choose.selectedFiles().front();
        // The ending of the name outranks the type chosen: a name ending in a format QuizFormatOf
        // knows is kept, whatever the filter says. "set" becomes "set.gift" under the GIFT filter
        // and "set.xml" otherwise, and the format written is then read back from the finished
        // path.
        if (QuizFormatOf(path.toStdString()) == QuizFormat::None) {
            path += choose.selectedNameFilter() == filters[1] ? QStringLiteral(".gift")
                                                              : QStringLiteral(".xml");
        }
        // Asks for the answers whatever the Answer key box says, since a quiz needs them to mark
        // by; the box governs the printed sheet.
        const std::vector<::Worksheet> sheets = Sheets(true);
        try {
            WriteFile(path, QByteArray::fromStdString(
                                QuizText(sheets, QuizFormatOf(path.toStdString()))));
        } catch (const std::exception& error) {
            m_report(error.what());
        }
    }

    // Serves the preview, the printer and the PDF file alike. It reads the options as they stand
    // at the moment of the call, not as they were when the preview was last drawn.
    void Paint(QPagedPaintDevice& device) const {
        if (!Worksheet()) {
            PaintTable(device, m_population);
            return;
        }
        // Depends on ShowOptions having run since the last change. Without this return the
        // generator would throw for the same options again, here inside a signal from the preview,
        // and Qt does not support exceptions passing through its signals.
        if (!m_problem->text().isEmpty()) {
            return; // said beside the options: no sheet to show
        }
        PaintWorksheets(device, Sheets(m_key->isChecked()));
    }

    void Print() {
        // The window is the print dialog's parent, so the choice of printer appears over it and
        // the window stays open afterwards.
        PrintWith(
            m_printer, this, [this](QPagedPaintDevice& device) { Paint(device); }, m_report);
    }

    const TPopulation& m_population;
    PrintFailureReport m_report;
    PractiseRequest m_practise;
    QPrinter m_printer;
    QComboBox* m_document;
    QSpinBox* m_count;
    QLineEdit* m_seed;
    QCheckBox* m_key;
    QPrintPreviewWidget* m_preview;
    QPushButton* m_practiseButton;
    QPushButton* m_quizButton;
    QPushButton* m_scormButton;
    QSpinBox* m_pass;
    QSpinBox* m_base;
    QSpinBox* m_digits;
    QSpinBox* m_stepsFrom;
    QSpinBox* m_stepsTo;
    QSpinBox* m_variant;
    QCheckBox* m_everyVariant;
    QLabel* m_problem;
};

} // namespace

// The population must not be null, as it is dereferenced here. The window returned deletes itself
// when closed, so a caller that keeps the pointer needs a guard such as QPointer.
QDialog* NumoraOpenPrintDialog(QWidget* parent, const TPopulation* population,
                               PrintFailureReport report, PractiseRequest practise,
                               const Translator& translate) {
    SpeakTheProgramsLanguage(translate);
    auto* window = new PrintWindow(parent, *population, report, practise);
    // open() makes the dialog window-modal and returns at once, unlike the exec() in PrintWith.
    window->open();
    return window;
}

// Blocks until the print dialog is answered and the painting done. The title and summary are taken
// as UTF-8.
void NumoraPrintSummary(QWidget* parent, const char* title, const char* summary,
                        PrintFailureReport report, const Translator& translate) {
    SpeakTheProgramsLanguage(translate);
    // A printer made for this call: what is chosen in its dialog is not carried over to the next
    // summary or to the print window.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(LocalePaperSize());
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const QString titleText = QString::fromUtf8(title);
    const QString summaryText = QString::fromUtf8(summary);
    // Capturing by reference is sound because PrintWith runs the callback before it returns, while
    // the locals still exist.
    PrintWith(
        printer, parent,
        [&](QPagedPaintDevice& device) { PaintSummary(device, titleText, summaryText); }, report);
}

// Prints tables the caller has already made, with no preview or options. The title, subtitle and
// tables are used by reference and need to last for the length of this blocking call.
void NumoraPrintTables(QWidget* parent, const QString& title, const QString& subtitle,
                       const std::vector<PrintedTable>& tables, PrintFailureReport report,
                       const Translator& translate) {
    SpeakTheProgramsLanguage(translate);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(LocalePaperSize());
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    PrintWith(
        printer, parent,
        [&](QPagedPaintDevice& device) { PaintTables(device, title, subtitle, tables); }, report);
}
