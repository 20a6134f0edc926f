#include "qt/drawing/ShapedLine.hpp"

#include "qt/drawing/KeptUntilApplicationEnds.hpp"

#include <platform/RecentCache.hpp>

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

namespace {

struct Shaped {
    QList<QGlyphRun> runs;
    qreal ascent = 0;  // of the line: the baseline lies this far below its top
};

struct ShapeKey {
    QFont font;
    int dpiX;
    int dpiY;
    Qt::LayoutDirection direction;
    QString text;
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

struct ShapeKeyHash {
    std::size_t operator()(const ShapeKey& key) const noexcept {
        return qHashMulti(0, key.font, key.dpiX, key.dpiY, int(key.direction), key.text);
    }
};

using ShapeCache = RecentCache<ShapeKey, Shaped, ShapeKeyHash>;

// A screen of rows holds a few hundred texts.
constexpr std::size_t textsPerGeneration = 2048;

ShapeCache& recentShapes() { return keptUntilApplicationEnds<ShapeCache>(textsPerGeneration); }

// As QPainter::drawText lays a text out: one unbroken line in the painter's direction.
Shaped shape(const ShapeKey& key, QPaintDevice* device) {
    QTextLayout layout(key.text, key.font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(key.direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(key.text.size()));
    layout.endLayout();
    return {layout.glyphRuns(), line.ascent()};
}

}  // namespace

void drawShapedLine(QPainter& painter, const QPointF& origin, const QString& text) {
    if (text.isEmpty()) return;
    QPaintDevice* device = painter.device();
    const ShapeKey key{painter.font(), device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0,
                       painter.layoutDirection(), text};
    // The text kept with its glyphs owns its characters; the one drawn may borrow them.
    const auto keep = [&] { return ShapeKey{key.font, key.dpiX, key.dpiY, key.direction, QString(text.data(), text.size())}; };
    const Shaped& shaped = recentShapes().get(key, keep, [&] { return shape(key, device); });
    const QPointF lineTop(origin.x(), origin.y() - shaped.ascent);
    for (const QGlyphRun& run : shaped.runs) painter.drawGlyphRun(lineTop, run);
}
