#include "qt/windows/WidgetGeometry.hpp"

#include "core/drawing/YUp.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The height of the area that widget is placed in: its parent's, or the screen's.
int heightOfArea(const QWidget& widget) {
    if (!widget.isWindow() && widget.parentWidget()) return widget.parentWidget()->height();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().top() + screen->geometry().height() : 0;
}

}  // namespace

QRect qtGeometry(const QWidget& widget, const IRectangle& rect) {
    const PixelRect pixels = toPixels(rect.asRECTL(), heightOfArea(widget));
    // Qt sizes are never negative; an inverted rectangle becomes empty.
    return QRect(pixels.left, pixels.top, std::max(0, pixels.width), std::max(0, pixels.height));
}

IRectangle yUpGeometry(const QWidget& widget) { return yUpGeometry(widget, widget.geometry()); }

IRectangle yUpGeometry(const QWidget& widget, const QRect& geometry) {
    const RECTL r = yUpRect(geometry, heightOfArea(widget));
    return IRectangle(r.xLeft, r.yBottom, r.xRight, r.yTop);
}

RECTL yUpRect(const QRect& rect, int areaHeight) {
    return fromPixels(PixelRect{rect.left(), rect.top(), rect.width(), rect.height()}, areaHeight);
}
