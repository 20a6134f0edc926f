#include "qt/YUpGeometry.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The y of the bottom edge of the area that widget is placed in, in Qt's coordinates.
int bottomOfArea(const QWidget& widget) {
    if (!widget.isWindow() && widget.parentWidget()) return widget.parentWidget()->height();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().top() + screen->geometry().height() : 0;
}

}  // namespace

QRect qtGeometry(const QWidget& widget, const IRectangle& rect) {
    int bottom = bottomOfArea(widget);
    // Qt sizes are never negative; an inverted rectangle becomes empty.
    return QRect(rect.left(), bottom - rect.top(), std::max<LONG>(0, rect.width()), std::max<LONG>(0, rect.height()));
}

IRectangle yUpGeometry(const QWidget& widget) { return yUpGeometry(widget, widget.geometry()); }

IRectangle yUpGeometry(const QWidget& widget, const QRect& g) {
    int bottom = bottomOfArea(widget);
    return IRectangle(g.left(), bottom - (g.top() + g.height()), g.left() + g.width(), bottom - g.top());
}
