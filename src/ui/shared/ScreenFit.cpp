#include "ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QRect FitOuter(const QRect& outer, const QRect& available) {
    if (available.isEmpty()) {
        return outer;
    }
    const QSize size = outer.size().boundedTo(available.size());
    const int left =
        std::clamp(outer.left(), available.left(), available.right() + 1 - size.width());
    const int top =
        std::clamp(outer.top(), available.top(), available.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

QRect InnerOf(const QRect& outer, const QMargins& frame) {
    return outer.marginsRemoved(frame);
}

QSize RoomOnScreen(const QWidget* window) {
    const QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    return screen->availableGeometry().size() - (window->frameGeometry().size() - window->size());
}

namespace {

// Watches the window's showing and the window manager's frame: the frame
// is known only once the window is mapped, and it comes with a move.
class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget* window, const QRect& outer)
        : QObject(window), m_window(window), m_outer(outer) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window &&
            (event->type() == QEvent::Show || event->type() == QEvent::Move ||
             event->type() == QEvent::Resize)) {
            Fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit() {
        const QMargins frame(m_window->geometry().left() - m_window->frameGeometry().left(),
                             m_window->geometry().top() - m_window->frameGeometry().top(),
                             m_window->frameGeometry().right() - m_window->geometry().right(),
                             m_window->frameGeometry().bottom() - m_window->geometry().bottom());
        // Once for each frame: the user's own moves and sizes stand.
        if (m_fitted && frame == m_frame) {
            return;
        }
        const QScreen* screen =
            m_window->screen() != nullptr ? m_window->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return;
        }
        // First at the place asked for; once the frame changes, where the
        // window then is.
        const QRect asked = m_outer.isEmpty() ? m_window->frameGeometry()
                            : m_fitted ? QRect(m_window->frameGeometry().topLeft(), m_outer.size())
                                       : m_outer;
        m_fitted = true;
        m_frame = frame;
        const QRect outer = FitOuter(asked, screen->availableGeometry());
        const QRect inner = InnerOf(outer, frame);
        if (m_outer.isEmpty()) {
            m_window->setMinimumSize(m_window->minimumSize().boundedTo(inner.size()));
            m_window->resize(inner.size());
        } else {
            m_window->setFixedSize(inner.size());
        }
        m_window->move(outer.topLeft());
    }

    QWidget* m_window;
    QRect m_outer;
    QMargins m_frame;
    bool m_fitted = false;
};

} // namespace

void KeepOnScreen(QWidget* window, const QRect& outer) {
    new ScreenKeeper(window, outer);
}
