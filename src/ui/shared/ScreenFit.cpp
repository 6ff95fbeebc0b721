#include "ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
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

namespace {

// A window made to fit `room`, never below what its content needs: on a
// screen smaller than the windows were made for, the content stays whole.
QSize Smaller(const QWidget* window, const QSize& room) {
    return room.expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
}

} // namespace

void BringOnScreen(QWidget* window) {
    const QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr || window->windowHandle() == nullptr) {
        return;
    }
    const QMargins frame = window->windowHandle()->frameMargins();
    const QRect outer(window->geometry().topLeft() - QPoint(frame.left(), frame.top()),
                      window->size().grownBy(frame));
    const QRect placed = FitOuter(outer, screen->availableGeometry());
    if (placed == outer) {
        return;
    }
    window->resize(Smaller(window, InnerOf(placed, frame).size()));
    window->move(placed.topLeft());
}

namespace {

// Watches the window's showing and the window manager's frame: the frame
// is known only once the window is mapped, which its platform window hears
// as an expose, or as a move.
class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget* window, const QRect& outer)
        : QObject(window), m_window(window), m_outer(outer) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == m_window && type == QEvent::Show && m_window->windowHandle() != nullptr &&
            m_handle != m_window->windowHandle()) {
            m_handle = m_window->windowHandle();
            m_handle->installEventFilter(this);
        }
        if (watched == m_window && type == QEvent::Show) {
            // Some window managers tell the frame with no event the window
            // hears: asked again a little later.
            for (const int ms : {100, 400, 1500}) {
                QTimer::singleShot(ms, this, [this] { Fit(); });
            }
        }
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
            type == QEvent::Expose) {
            Fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit() {
        // The platform's own word on the frame: the widget's two rectangles
        // disagree for a moment while the window manager takes the window.
        const QWindow* handle = m_window->windowHandle();
        if (handle == nullptr) {
            return;
        }
        const QMargins frame = handle->frameMargins();
        // Once for each frame: the user's own moves and sizes stand.
        if (m_fitted && frame == m_frame) {
            return;
        }
        const QScreen* screen =
            m_window->screen() != nullptr ? m_window->screen() : QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            return;
        }
        // A window of a fixed outer size at its own place, whatever the
        // window manager chose before the frame was known; any other where
        // it is.
        const QRect asked =
            m_outer.isEmpty()
                ? QRect(m_window->geometry().topLeft() - QPoint(frame.left(), frame.top()),
                        m_window->size().grownBy(frame))
                : m_outer;
        m_fitted = true;
        m_frame = frame;
        const QRect outer = FitOuter(asked, screen->availableGeometry());
        const QRect inner = InnerOf(outer, frame);
        if (m_outer.isEmpty()) {
            m_window->resize(Smaller(m_window, inner.size()));
        } else {
            m_window->setFixedSize(inner.size());
        }
        m_window->move(outer.topLeft());
        // The widget's move goes by the frame as it last knew it; the
        // platform window by the frame it has now.
        if (handle->framePosition() != outer.topLeft()) {
            m_window->windowHandle()->setFramePosition(outer.topLeft());
        }
    }

    QWidget* m_window;
    QPointer<QWindow> m_handle;
    QRect m_outer;
    QMargins m_frame;
    bool m_fitted = false;
};

} // namespace

void KeepOnScreen(QWidget* window, const QRect& outer) {
    new ScreenKeeper(window, outer);
}
