#include "qt/QtPresentationSpace.hpp"

#include "qt/ShapedLine.hpp"
#include "qt/TextPlacement.hpp"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

QColor qtColor(ULONG rgb) { return QColor(int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)); }

RECTL intersection(const RECTL& a, const RECTL& b) {
    return {std::max(a.xLeft, b.xLeft), std::max(a.yBottom, b.yBottom), std::min(a.xRight, b.xRight),
            std::min(a.yTop, b.yTop)};
}

bool isEmpty(const RECTL& r) { return r.xRight <= r.xLeft || r.yTop <= r.yBottom; }

LONG wholeLength(LONG length, const char* text) { return length >= 0 ? length : LONG(std::strlen(text)); }

constexpr std::int64_t farOff = 1 << 24;

// Keeps far-off coordinates within what Qt's fixed-point painting can take.
int qtCoordinate(std::int64_t value) { return int(std::clamp<std::int64_t>(value, -farOff, farOff)); }

// Whether the painter shifts by whole pixels only, so that a rectangle fills
// exactly the pixels that a cosmetic pen draws along it.
bool movesByWholePixels(const QPainter& painter) {
    const QTransform transform = painter.combinedTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}

// The pixels of an upright or level line from one point to the other, both
// included, that lie within clip; none when no pixel does.
std::optional<RECTL> clippedRun(const POINTL& from, const POINTL& to, const RECTL& clip) {
    const std::int64_t left = std::max<std::int64_t>(std::min(from.x, to.x), clip.xLeft);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t(std::max(from.x, to.x)) + 1, clip.xRight);
    const std::int64_t bottom = std::max<std::int64_t>(std::min(from.y, to.y), clip.yBottom);
    const std::int64_t top = std::min<std::int64_t>(std::int64_t(std::max(from.y, to.y)) + 1, clip.yTop);
    if (right <= left || top <= bottom) return std::nullopt;
    return RECTL{LONG(left), LONG(bottom), LONG(right), LONG(top)};
}

}  // namespace

QtPresentationSpace::QtPresentationSpace(QPainter& painter, int areaHeight, const RECTL& clip)
    : painter_(painter), areaHeight_(areaHeight), clip_(clip) {}

QRect QtPresentationSpace::qtRect(const RECTL& r) const {
    const int left = qtCoordinate(r.xLeft), right = qtCoordinate(r.xRight);
    const int top = qtCoordinate(std::int64_t(areaHeight_) - r.yTop);
    const int bottom = qtCoordinate(std::int64_t(areaHeight_) - r.yBottom);
    return QRect(left, top, right - left, bottom - top);
}

QPoint QtPresentationSpace::qtPoint(const POINTL& p) const {
    return QPoint(qtCoordinate(p.x), qtCoordinate(std::int64_t(areaHeight_) - 1 - p.y));
}

LONG QtPresentationSpace::drawText(LONG length, const char* text, RECTL& rect, LONG fore, LONG back, ULONG flags) {
    if (!text) text = "";
    const bool currentColours = flags & DT_TEXTATTRS;
    const RECTL visible = intersection(rect, clip_);
    const bool seen = !isEmpty(visible);

    if (seen && (flags & DT_ERASERECT))
        painter_.fillRect(qtRect(visible), qtColor(currentColours ? backgroundRGB() : resolve(back)));
    // A line that cannot be seen still tells a broken text how far it got.
    if (!seen && !(flags & DT_WORDBREAK)) return wholeLength(length, text);

    const std::int64_t width = std::int64_t(rect.xRight) - rect.xLeft;
    const PlacedText placed = placeText(length, text, width, flags, painter_.font(), painter_.device());
    if (!seen || placed.shown.isEmpty()) return placed.taken;

    const QFontMetrics metrics(painter_.font(), painter_.device());
    const double top = double(areaHeight_) - rect.yTop;
    const double height = double(rect.yTop) - rect.yBottom;
    const double lineTop = flags & DT_VCENTER ? top + std::floor((height - metrics.height()) / 2) : top;
    const QPointF origin(rect.xLeft + placed.x, lineTop + metrics.ascent());
    // A line that starts that far off lies wholly outside any area it could be
    // clipped to, and Qt's fixed-point text positions would wrap.
    if (std::abs(origin.x()) > farOff || std::abs(origin.y()) > farOff) return placed.taken;

    painter_.save();
    painter_.setClipRect(qtRect(visible), Qt::IntersectClip);
    painter_.setPen(qtColor(currentColours ? foregroundRGB() : resolve(fore)));
    drawShapedLine(painter_, origin, placed.shown);
    painter_.restore();
    return placed.taken;
}

bool QtPresentationSpace::line(const POINTL& to) {
    const POINTL from = currentPosition();
    setCurrentPosition(to);
    if (isEmpty(clip_)) return true;

    // An upright or level line is a one-pixel-wide rectangle: filled once it
    // is clipped here, it needs none of the painter's clipping and state.
    if ((from.x == to.x || from.y == to.y) && movesByWholePixels(painter_)) {
        if (const std::optional<RECTL> pixels = clippedRun(from, to, clip_))
            painter_.fillRect(qtRect(*pixels), qtColor(foregroundRGB()));
        return true;
    }

    painter_.save();
    painter_.setClipRect(qtRect(clip_), Qt::IntersectClip);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(qtColor(foregroundRGB()), 0);
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    if (from == to) painter_.drawPoint(qtPoint(to));
    else painter_.drawLine(qtPoint(from), qtPoint(to));
    painter_.restore();
    return true;
}
