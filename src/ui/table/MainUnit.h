#pragma once

#include "model/Computeunit.h"
#include "model/Worksheet.h"
#include "routine/Routine.h"
#include "ui/shared/SaveFileDialog.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

class ExploreWindow;
class NumericEdit;
class PracticeWindow;
class ClassWindow;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class StringGrid;
class TInfoForm;

// The main window: a tool bar, a one-line information panel and the table of
// every starting value of the current mode with its eight steps.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    // Opens with the table of `mode`, as if the user had chosen it.
    explicit TMainForm(const TMode& mode = DefaultMode, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The About window the About button brings up, when the caller keeps
    // one; otherwise the window makes its own on first use.
    void SetInfoForm(TInfoForm* infoForm) { m_infoForm = infoForm; }

    QFrame* ToolPanel;
    QPushButton* SaveBitBtn;
    QPushButton* FindButton;
    NumericEdit* NumIO;
    QRadioButton* D3RadioButton;
    QRadioButton* D4RadioButton;
    QPushButton* PracticeButton;
    QPushButton* ClassButton;
    QPushButton* DemonstrateButton;
    QPushButton* PrintButton;
    QPushButton* ExploreButton;
    QPushButton* AboutButton;
    QWidget* ClientPanel;
    QLabel* InfoPanel;
    StringGrid* DataSG;
    SaveFileDialog SaveDialog;

    TPopulation Population;
    std::int32_t Target = 0; // the value Find last read

    void Recalculate();
    void SetupTable();
    void ShowCycles();

    void D3RadioButtonClick();
    void D4RadioButtonClick();
    void FindButtonClick();
    void SaveBitBtnClick();
    void AboutButtonClick();
    void PrintButtonClick();
    void ExploreButtonClick();
    void PracticeButtonClick();
    void ClassButtonClick();
    void DemonstrateButtonClick();
    // Demonstrate on any routine, from `start` (its first when empty or none).
    void Demonstrate(const Routine& routine, const std::string& start);
    // Practice on a worksheet's exercises: Print's "Practise these".
    void PractiseWorksheet(const Routine& routine, int count, std::uint64_t seed,
                           const SheetMeasure& measure = {});
    void SaveSurveyClick();
    // Makes `value` the current row, as typing it and pressing Find does.
    void FindStartValue(std::int32_t value);

    // The Print window while it is open.
    QDialog* PrintWindow() const { return m_printWindow; }
    // The Explore window once it has been asked for; nothing of it before.
    ExploreWindow* Explore() const { return m_exploreWindow.get(); }
    // The Practice window once it has been asked for.
    PracticeWindow* Practice() const;
    // The class view once it has been asked for.
    ClassWindow* Class() const;

signals:
    // The table was rebuilt, e.g. for the other mode.
    void TableRebuilt();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Asks where to save a workbook, proposing `proposedName`; false when
    // the user cancels.
    bool ChooseWorkbook(const QString& proposedName);
    // The mode the radio buttons ask for.
    const TMode& CheckedMode() const;
    void BuildToolPanel(const TMode& mode);
    void BuildClientPanel();
    void FitTexts();
    void ConnectHandlers();
    void ConnectKeys();
    void FollowPalette();

    TInfoForm* m_infoForm = nullptr;
    std::unique_ptr<TInfoForm> m_ownInfoForm;
    std::unique_ptr<ExploreWindow> m_exploreWindow;
    QPointer<QDialog> m_printWindow;
    QPointer<PracticeWindow> m_practiceWindow;
    QPointer<ClassWindow> m_classWindow;
};
