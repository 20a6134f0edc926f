#include "qt/drawing/QtCanvas.hpp"

#include "qt/drawing/ShapedLine.hpp"

#include <QColor>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

QColor qtColor(ULONG rgb) { return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)); }

QRect qtRect(const PixelRect& r) { return QRect(r.left, r.top, r.width, r.height); }

bool shiftsByWholePixels(const QTransform& transform) {
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}

// Whether the painter shifts by whole logical pixels only, apart from the
// scaling by the device's pixel ratio that Qt includes in its transform. A
// rectangle then fills exactly the pixels that a cosmetic pen draws along it
// at a ratio of 1, and at any other ratio whole logical pixels, meeting the
// rectangles erased beside it without a gap.
bool movesByWholePixels(const QPainter& painter) {
    const QTransform transform = painter.combinedTransform();
    if (shiftsByWholePixels(transform)) return true;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
    return ratio != 1 && shiftsByWholePixels(transform * QTransform::fromScale(1 / ratio, 1 / ratio));
}

// The pixels of an upright or level line from one point to the other, both
// included, that lie within clip; none when no pixel does.
std::optional<QRect> clippedRun(PixelPoint from, PixelPoint to, const PixelRect& clip) {
    const std::int64_t left = std::max<std::int64_t>(std::min(from.x, to.x), clip.left);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t(std::max(from.x, to.x)) + 1, std::int64_t(clip.left) + clip.width);
    const std::int64_t top = std::max<std::int64_t>(std::min(from.y, to.y), clip.top);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(std::max(from.y, to.y)) + 1, std::int64_t(clip.top) + clip.height);
    if (right <= left || bottom <= top) return std::nullopt;
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, int areaHeight)
    : painter_(painter), areaHeight_(areaHeight), measurer_(painter.font(), painter.device()) {}

void QtCanvas::fill(const PixelRect& area, ULONG rgb) { painter_.fillRect(qtRect(area), qtColor(rgb)); }

void QtCanvas::fillAll(std::span<const PixelRect> areas, ULONG rgb) {
    QList<QRect> rects;
    rects.reserve(qsizetype(areas.size()));
    for (const PixelRect& area : areas) rects.append(qtRect(area));
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(qtColor(rgb));
    painter_.drawRects(rects);
    painter_.restore();
}

void QtCanvas::drawLine(PixelPoint from, PixelPoint to, const PixelRect& clip, ULONG rgb) {
    // An upright or level line is a rectangle one logical pixel wide: filled
    // once it is clipped here, it needs none of the painter's clipping and state.
    if ((from.x == to.x || from.y == to.y) && movesByWholePixels(painter_)) {
        if (const std::optional<QRect> pixels = clippedRun(from, to, clip)) painter_.fillRect(*pixels, qtColor(rgb));
        return;
    }
    painter_.save();
    painter_.setClipRect(qtRect(clip), Qt::IntersectClip);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(qtColor(rgb), 0);
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    if (from == to) painter_.drawPoint(QPoint(from.x, from.y));
    else painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    painter_.restore();
}

void QtCanvas::drawText(std::string_view text, double x, double baseline, const PixelRect& clip, ULONG rgb) {
    painter_.save();
    painter_.setClipRect(qtRect(clip), Qt::IntersectClip);
    painter_.setPen(qtColor(rgb));
    // As the text was measured, whatever the painter's device would choose.
    painter_.setLayoutDirection(Qt::LeftToRight);
    drawShapedLine(painter_, QPointF(x, baseline), QString::fromUtf8(text.data(), qsizetype(text.size())));
    painter_.restore();
}
