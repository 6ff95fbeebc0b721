/*
 * Execute gets a path from the shared chooser or, while none is set, from a Qt file dialog, and
 * stores it in FileName with the default extension added. Both work from the public fields, so
 * callers fill these in first. A cancel or an empty path leaves FileName unchanged.
 */
#include "SaveFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

std::optional<QString> AskTheUser(const SaveFileDialog& settings, QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Saving over an existing file is not asked about.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = settings.NameFilters();
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1, so 1 picks filters[0]; a value out of range selects nothing here.
    if (settings.FilterIndex >= 1 && settings.FilterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[settings.FilterIndex - 1]);
    }
    dialog.selectFile(settings.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

SaveFileDialog::Chooser& CurrentChooser() {
    static SaveFileDialog::Chooser chooser;
    return chooser;
}

} // namespace

SaveFileDialog::SaveFileDialog(QWidget* parent) : m_parent(parent) {}

bool SaveFileDialog::Execute() {
    const Chooser& chooser = CurrentChooser();
    const std::optional<QString> chosen = chooser ? chooser(*this) : AskTheUser(*this, m_parent);
    if (!chosen || chosen->isEmpty()) {
        return false;
    }
    FileName = WithDefaultExtension(*chosen);
    return true;
}

QStringList SaveFileDialog::NameFilters() const {
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps through description and pattern in pairs; a last part without a partner is dropped, so
    // "A|*.a|B" gives only "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString& pattern = parts[i + 1];
        filters << (description.contains(QLatin1Char('('))
                        ? description
                        : QStringLiteral("%1 (%2)").arg(description, pattern));
    }
    return filters;
}

QString SaveFileDialog::WithDefaultExtension(const QString& path) const {
    QString extension = DefaultExt;
    extension.remove(QLatin1Char('*'));
    if (extension.startsWith(QLatin1Char('.'))) {
        extension.remove(0, 1);
    }
    // A dot anywhere in the file name counts as an extension: "v1.2" stays as it is, while "table"
    // with "*.xlsx" becomes "table.xlsx". Dots in folder names do not count.
    if (extension.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
        return path;
    }
    return path + QLatin1Char('.') + extension;
}

SaveFileDialog::Chooser SaveFileDialog::SetChooser(Chooser chooser) {
    return std::exchange(CurrentChooser(), std::move(chooser));
}
