#pragma once

#include "ui/shared/ErrorDisplay.h"
#include "ui/shared/Settings.h"
#include "ui/table/MainUnit.h"
#include "ui/table/StringGrid.h"

#include <QLabel>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

// Records what the error display would show, for as long as it lives.
class ErrorRecorder {
public:
    ErrorRecorder()
        : m_previous(
              ErrorDisplay::SetPresenter([this](const QString& caption, const QString& text) {
                  shown << caption + QStringLiteral(": ") + text;
              })) {}
    ~ErrorRecorder() { ErrorDisplay::SetPresenter(m_previous); }
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;

    QStringList shown; // "caption: text" per error

private:
    ErrorDisplay::Presenter m_previous;
};

// Stands in for the user at the save dialog: notes what was proposed, then
// confirms the given path, or cancels when there is none.
class FakeUser {
public:
    FakeUser()
        : m_previous(SaveFileDialog::SetChooser([this](const SaveFileDialog& dialog) {
              proposals << dialog.FileName + " | " + dialog.NameFilters().join(", ") + " | " +
                               QString::number(dialog.FilterIndex);
              return answer;
          })) {}
    ~FakeUser() { SaveFileDialog::SetChooser(m_previous); }
    FakeUser(const FakeUser&) = delete;
    FakeUser& operator=(const FakeUser&) = delete;

    std::optional<QString> answer;
    QStringList proposals;

private:
    SaveFileDialog::Chooser m_previous;
};

inline QStringList RowTexts(const StringGrid& grid, int row) {
    QStringList texts;
    for (int column = 0; column < grid.columnCount(); ++column) {
        texts << grid.cell(column, row);
    }
    return texts;
}

// Nothing kept from an earlier test (Practice's work), for as long as it
// lives; a member before the windows made with it.
struct NothingKept {
    NothingKept() { Settings().clear(); }
    ~NothingKept() { Settings().clear(); }
    NothingKept(const NothingKept&) = delete;
    NothingKept& operator=(const NothingKept&) = delete;
};

// A shown, active main window, as the user meets it after start-up.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QString Panel() const { return form.InfoPanel->text(); }

    NothingKept nothingKept;
    ErrorRecorder errors;
    TMainForm form;
};
