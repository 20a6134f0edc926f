/*
 * Draws each line twice on a white image, once through the presentation space and once with a
 * plain Qt pen, and compares the two images pixel by pixel. Both drawings get the same transform,
 * end points and clip, given in space coordinates with y upward. The pen's side turns them into
 * Qt's rows itself, so it does not lean on the canvas it is compared with.
 */
#include "core/drawing/PaintingPresentationSpace.hpp"
#include "qt/drawing/QtCanvas.hpp"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

constexpr int width = 40;
constexpr int height = 30;

QImage blank() {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// What a line must look like: a one-pixel cosmetic pen from end to end, both
// ends included, clipped to the space's clip, under the painter's transform.
QImage penLine(const QTransform& transform, const POINTL& from, const POINTL& to, const RECTL& clip) {
    QImage image = blank();
    QPainter painter(&image);
    painter.setTransform(transform);
    // Edges turn over as height - y: a clip from 0 to 15 becomes the rows 15 to 29. Set after the
    // transform, since the painter reads a clip in its current logical coordinates.
    painter.setClipRect(QRect(clip.xLeft, height - clip.yTop, clip.xRight - clip.xLeft, clip.yTop - clip.yBottom));
    // Width 0 makes the pen cosmetic: one device pixel wide even under the scaling transform.
    QPen pen(Qt::red, 0);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    // End points name pixels, not edges, hence the further - 1: y 7 is row 22, and y 0 the last
    // row, 29.
    painter.drawLine(QPoint(from.x, height - 1 - from.y), QPoint(to.x, height - 1 - to.y));
    return image;
}

QImage spaceLine(const QTransform& transform, const POINTL& from, const POINTL& to, const RECTL& clip) {
    QImage image = blank();
    QPainter painter(&image);
    painter.setTransform(transform);
    QtCanvas canvas(painter, height);
    PaintingPresentationSpace space(canvas, clip);
    // In RGB mode 0xFF0000 below is a colour value and not an index into a colour table.
    space.createLogColorTable(0, LCOLF_RGB, 0, 0, nullptr);
    space.setColor(0xFF0000);
    space.move(from);
    space.line(to);
    return image;
}

// Upright and level lines are filled as rectangles; whatever the painter's
// transform, they must cover the pixels the pen would.
TEST(PaintingSpaceLine, CoversThePensPixelsUnderAnyTransform) {
    const struct {
        const char* shows;
        QTransform transform;
    } transforms[] = {
        {"no transform", QTransform()},
        {"shifted by whole pixels", QTransform::fromTranslate(3, -2)},
        {"shifted by part of a pixel", QTransform::fromTranslate(0.5, 0.25)},
        {"scaled", QTransform::fromScale(2, 1.5)},
    };
    const struct {
        const char* shows;
        POINTL from, to;
        RECTL clip;
    } lines[] = {
        {"upright", {5, 2}, {5, 20}, {0, 0, width, height}},
        {"level", {1, 7}, {30, 7}, {0, 0, width, height}},
        {"level, clipped on both sides", {0, 12}, {39, 12}, {10, 0, 20, height}},
        {"upright, clipped at the top", {8, 0}, {8, 29}, {0, 0, width, 15}},
    };
    for (const auto& t : transforms)
        for (const auto& l : lines)
            EXPECT_EQ(spaceLine(t.transform, l.from, l.to, l.clip), penLine(t.transform, l.from, l.to, l.clip))
                << l.shows << ", " << t.shows;
}

}  // namespace
