#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The save-file dialog, set up anew before each use. Who answers it can be
// replaced, so tests can stand in for the user.
class SaveFileDialog {
public:
    // Returns the chosen path, or nothing when the user cancels.
    using Chooser = std::function<std::optional<QString>(const SaveFileDialog& dialog)>;

    explicit SaveFileDialog(QWidget* parent = nullptr);

    QString FileName;   // the proposal before Execute, the chosen path after it
    QString DefaultExt; // "*.xlsx" or "xlsx": given to a name typed without one
    QString Filter;     // "Description|pattern" pairs, bar-separated
    int FilterIndex = 1;

    // Shows the dialog; true when the user confirmed a name.
    bool Execute();

    // The filter as Qt's name filters, e.g. "Microsoft Excel File (*.xlsx)".
    QStringList NameFilters() const;
    QString WithDefaultExtension(const QString& path) const;

    static Chooser SetChooser(Chooser chooser);

private:
    QWidget* m_parent;
};
