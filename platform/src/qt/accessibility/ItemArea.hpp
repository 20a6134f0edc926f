#pragma once

#include "core/backend/Canvas.hpp"

#include <QPoint>
#include <QRect>

class QWidget;

// Between the screen and the item area of a list box widget, which the
// core's rectangles are in.
QRect onScreen(const QWidget& list, const PixelRect& area);
PixelPoint inItemArea(const QWidget& list, QPoint onScreen);
