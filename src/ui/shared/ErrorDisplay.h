#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

// The application's one place where errors reach the user: a modal box with
// the error icon, one OK button and the application's title as caption.
class ErrorDisplay {
public:
    using Presenter = std::function<void(const QString& caption, const QString& text)>;

    static void Show(const QString& message);
    static void ShowCurrentException();

    // The message as shown: see ErrorText.
    static QString TextFor(const QString& message);

    // Lets tests watch what would be shown instead of blocking on a box.
    // Returns the previous presenter; an empty one restores the message box.
    static Presenter SetPresenter(Presenter presenter);
};

// Wraps a handler so that whatever it throws ends at the error display
// instead of unwinding through Qt's event loop. Used for every connection.
template <typename Handler> auto Guarded(Handler handler) {
    return [handler = std::move(handler)]() {
        try {
            handler();
        } catch (...) {
            ErrorDisplay::ShowCurrentException();
        }
    };
}
