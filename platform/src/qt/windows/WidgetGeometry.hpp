#pragma once

#include <platform/IGeometry.hpp>

#include <QRect>

class QWidget;

// Converts between Qt's y-down widget geometry and rectangles whose y grows
// upward from the bottom of the parent (the screen for a top-level window).
QRect qtGeometry(const QWidget& widget, const IRectangle& rect);
IRectangle yUpGeometry(const QWidget& widget);
// The same for a rectangle given in the widget's own parent coordinates.
IRectangle yUpGeometry(const QWidget& widget, const QRect& geometry);
// The same for a rectangle in an area height pixels high.
RECTL yUpRect(const QRect& rect, int areaHeight);
