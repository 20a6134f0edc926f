#include "qt/windows/FocusIndicator.hpp"

#include <QList>
#include <QPainter>

namespace {

// Every other pixel of a line of length pixels from (x, y), the first one at offset.
void addDots(QList<QRect>& dots, int x, int y, int dx, int dy, int length, int offset) {
    for (int i = offset; i < length; i += 2) dots.append(QRect(x + i * dx, y + i * dy, 1, 1));
}

}  // namespace

void drawFocusIndicator(QPainter& painter, const QRect& shownRow, const QColor& dots, const QColor& gaps) {
    // A row too low or narrow for a frame inside it has the frame on its edge.
    const QRect frame = shownRow.width() > 2 && shownRow.height() > 2 ? shownRow.adjusted(1, 1, -1, -1) : shownRow;
    if (frame.isEmpty()) return;
    const int width = frame.width(), height = frame.height();
    painter.save();
    painter.fillRect(QRect(frame.left(), frame.top(), width, 1), gaps);
    painter.fillRect(QRect(frame.left(), frame.bottom(), width, 1), gaps);
    painter.fillRect(QRect(frame.left(), frame.top(), 1, height), gaps);
    painter.fillRect(QRect(frame.right(), frame.top(), 1, height), gaps);
    // A pixel is a dot when its distance from the top left, across plus down, is even.
    QList<QRect> marks;
    addDots(marks, frame.left(), frame.top(), 1, 0, width, 0);
    addDots(marks, frame.left(), frame.bottom(), 1, 0, width, (height - 1) % 2);
    addDots(marks, frame.left(), frame.top(), 0, 1, height, 0);
    addDots(marks, frame.right(), frame.top(), 0, 1, height, (width - 1) % 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dots);
    painter.drawRects(marks);
    painter.restore();
}
