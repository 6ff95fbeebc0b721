/*
 * Gives buttons extra keys through event filters. A filter passes plain key presses to its
 * handler: true stops the event there, false lets the button treat it as usual. One handler clicks
 * the button, the other sends it a sideways arrow in place of a vertical one.
 */
#include "KeyboardNavigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <functional>

namespace {

// Hands the plain key presses (keypad or not, no other modifier) a button
// gets to `handle`, which says whether it took the key.
class PlainKeys : public QObject {
public:
    using Handler = std::function<bool(QAbstractButton*, const QKeyEvent*)>;

    // The button is the filter's parent and deletes it, so callers keep no pointer.
    PlainKeys(QAbstractButton* button, Handler handle)
        : QObject(button), m_handle(std::move(handle)) {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // With the keypad flag masked out, keypad Enter passes, while Ctrl+Enter goes on to the
        // button.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        return m_handle(static_cast<QAbstractButton*>(watched), key);
    }

private:
    Handler m_handle;
};

} // namespace

void ActivateOnEnter(QAbstractButton* button) {
    new PlainKeys(button, [](QAbstractButton* target, const QKeyEvent* key) {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        target->click();
        return true;
    });
}

void ArrowsAlongRow(QAbstractButton* button) {
    new PlainKeys(button, [](QAbstractButton* target, const QKeyEvent* key) {
        if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) {
            return false;
        }
        QKeyEvent sideways(QEvent::KeyPress,
                           key->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                           key->modifiers());
        // The sent key meets this filter again, but Left and Right are declined there, so it
        // cannot loop.
        QApplication::sendEvent(target, &sideways);
        return true;
    });
}
