/*
 * Turns a message, or the exception being handled, into display text and hands it to one
 * process-wide presenter, or to a modal box while that presenter is empty. Exceptions end in Show
 * as well, so a replaced presenter receives them too.
 */
#include "ErrorDisplay.h"

#include "errors/ErrorText.h"
#include "pictures/Pictures.h"

#include <QApplication>
#include <QMessageBox>

namespace {

ErrorDisplay::Presenter& CurrentPresenter() {
    static ErrorDisplay::Presenter presenter;
    return presenter;
}

void ShowMessageBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowIcon(DishAntennaIcon());
    box.exec();
}

} // namespace

void ErrorDisplay::Show(const QString& message) {
    const QString caption = QApplication::applicationName();
    const Presenter& presenter = CurrentPresenter();
    if (presenter) {
        presenter(caption, TextFor(message));
    } else {
        ShowMessageBox(caption, TextFor(message));
    }
}

void ErrorDisplay::ShowCurrentException() {
    try {
        // Rethrows the current exception to learn its type, so this must run while one is being
        // handled; otherwise the bare throw terminates the program.
        throw;
    } catch (const std::exception& error) {
        Show(QString::fromUtf8(error.what()));
    } catch (...) {
        Show(QString());
    }
}

QString ErrorDisplay::TextFor(const QString& message) {
    return QString::fromStdString(ErrorText(message.toStdString()));
}

ErrorDisplay::Presenter ErrorDisplay::SetPresenter(Presenter presenter) {
    return std::exchange(CurrentPresenter(), std::move(presenter));
}
