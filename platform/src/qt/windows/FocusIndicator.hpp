#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The mark of the current row while its list box has the focus: a dotted
// frame one pixel inside the part of the row that is shown, drawn over what
// the row's owner drew. Its pixels alternate between dots and gaps, starting
// with a dot at the top left; in two colours that differ from each other,
// the frame shows on whatever the row is drawn in.
void drawFocusIndicator(QPainter& painter, const QRect& shownRow, const QColor& dots, const QColor& gaps);
