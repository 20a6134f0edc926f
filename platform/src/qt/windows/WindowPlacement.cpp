/*
 * Keeps the wanted outer rectangle in whole_ and derives the client area by taking off the
 * decorations. An event filter on the widget, and on its native window once shown, fits again when
 * the decorations change and otherwise takes a move or resize as the new placement. Until place is
 * called, events change no geometry.
 */
#include "qt/windows/WindowPlacement.hpp"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

WindowPlacement::WindowPlacement(QWidget& window, bool fixedSize) : QObject(&window), window_(window), fixedSize_(fixedSize) {
    window.installEventFilter(this);
}

void WindowPlacement::place(const QRect& whole) {
    whole_ = whole;
    fitClientArea();
}

QMargins WindowPlacement::decorations() const {
    const QWindow* handle = window_.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void WindowPlacement::fitClientArea() {
    // Set before setGeometry, whose move and resize events come back to eventFilter and would fit
    // again if they found other margins here.
    fittedTo_ = decorations();
    // A whole of 400 by 300 at (100, 100), with margins of 24 above and 4 on the other sides,
    // leaves 392 by 272 at (104, 124).
    const QRect client = whole_->marginsRemoved(fittedTo_);
    const QRect fitted(client.topLeft(), QSize(std::max(0, client.width()), std::max(0, client.height())));
    if (fixedSize_) {
        // The old fixed size would otherwise hold setGeometry to it.
        window_.setMinimumSize(0, 0);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    window_.setGeometry(fitted);
    if (fixedSize_) window_.setFixedSize(fitted.size());
}

// The decorations are known once the window is exposed or activated at the
// latest; a move or a resize can also bring new ones.
bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    QWindow* handle = window_.windowHandle();
    if (watched == &window_ && type == QEvent::Show && handle) handle->installEventFilter(this);
    const bool mayTell = (watched == handle && type == QEvent::Expose) ||
                         (watched == &window_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate));
    if (!whole_ || !mayTell) return false;
    if (decorations() != fittedTo_) {
        fitClientArea();
    } else if (watched == &window_ && type != QEvent::WindowActivate) {
        whole_ = window_.geometry().marginsAdded(fittedTo_);
    }
    return false;
}
