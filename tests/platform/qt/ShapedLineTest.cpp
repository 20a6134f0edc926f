/*
 * Compares drawShapedLine with QPainter's own drawText, pixel for pixel. Each text is painted on a
 * fresh white image by both calls, so the expected picture comes from the same fonts in the same
 * run and no reference images are stored. What drawShapedLine keeps between calls outlives each
 * image, which makes the order of the calls part of the tests: one repeats a line at once, the
 * other puts similar lines between two drawings of the same one.
 */
#include "qt/drawing/ShapedLine.hpp"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

QFont fontOf(const char* family, int pixels, QFont::StyleStrategy strategy, bool bold = false, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setStyleStrategy(strategy);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

struct Line {
    const char* shows;
    const char* utf8;
    QPointF origin;
    QFont font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

// Font, layout direction and pen are set before draw runs, so two images of one Line can differ
// only through the drawing call passed in.
QImage painted(const Line& line, const std::function<void(QPainter&, const QString&)>& draw) {
    QImage image(240, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(line.font);
    painter.setLayoutDirection(line.direction);
    painter.setPen(Qt::black);
    draw(painter, QString::fromUtf8(line.utf8));
    return image;
}

// Drawn from kept glyphs, a text must look exactly as the painter draws it,
// the first time and every time after.
TEST(ShapedLine, PaintsThePixelsOfThePaintersOwnDrawText) {
    const QFont sans = fontOf("DejaVu Sans", 14, QFont::PreferDefault);
    // The accents row splits its literal before "dz" because a hex escape takes every hex digit
    // after it: "\xB3dz" would read the d as part of the escape.
    const Line lines[] = {
        {"plain words", "red green blue", {3, 25}, sans},
        {"a fractional origin", "Cape Town", {7.75, 24.5}, sans},
        {"kerned pairs and ligatures", "AVA To WAVE fi ffl", {0.5, 25}, sans},
        {"accents, precomposed and combining", "\xC5\x81\xC3\xB3" "dz e\xCC\x81 n\xCC\x83", {2, 25}, sans},
        {"right-to-left script", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 abc", {4, 25}, sans},
        {"a right-to-left painter", "abc \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 42", {4, 25}, sans, Qt::RightToLeft},
        {"glyphs the font lacks", "\xE6\xBC\xA2\xE5\xAD\x97 x", {2, 25}, sans},
        {"without antialiasing", "2024-03-17", {10, 20}, fontOf("DejaVu Sans", 14, QFont::NoAntialias)},
        {"bold italic serif", "Smith, John", {1.25, 26}, fontOf("DejaVu Serif", 17, QFont::PreferDefault, true, true)},
        {"a baseline near the top", "quiet", {5, 9}, fontOf("DejaVu Sans Mono", 12, QFont::PreferDefault)},
    };
    // The returned function holds its own copy of the point, so it does not depend on the
    // reference passed in here.
    const auto drawText = [&](const QPointF& at) {
        return [at](QPainter& painter, const QString& text) { painter.drawText(at, text); };
    };
    const auto drawShaped = [&](const QPointF& at) {
        return [at](QPainter& painter, const QString& text) { drawShapedLine(painter, at, text); };
    };
    for (const Line& line : lines) {
        const QImage expected = painted(line, drawText(line.origin));
        // This must come before the repeat below: the second call has the same font, direction,
        // origin and text, so it can draw from what this one left behind.
        EXPECT_EQ(painted(line, drawShaped(line.origin)), expected) << line.shows << ", shaped anew";
        EXPECT_EQ(painted(line, drawShaped(line.origin)), expected) << line.shows << ", from kept glyphs";
    }
}

// What is kept for one font, direction or text must never be drawn for another.
TEST(ShapedLine, KeepsTheGlyphsOfEachFontAndTextApart) {
    // Each variant changes one thing: 18 pixels instead of 14, another family, or one more letter
    // at the end of the same words.
    Line first{"", "New York", {2, 25}, fontOf("DejaVu Sans", 14, QFont::PreferDefault)};
    Line larger = first;
    larger.font.setPixelSize(18);
    Line serif = first;
    serif.font.setFamily("DejaVu Serif");
    Line otherText = first;
    otherText.utf8 = "New Yorks";
    // The first line comes round again at the end, to show that the three drawn in between have
    // not replaced or altered what was kept for it.
    for (const Line* line : {&first, &larger, &serif, &otherText, &first}) {
        const QImage expected = painted(*line, [&](QPainter& p, const QString& t) { p.drawText(line->origin, t); });
        EXPECT_EQ(painted(*line, [&](QPainter& p, const QString& t) { drawShapedLine(p, line->origin, t); }), expected)
            << line->utf8 << " at " << line->font.pixelSize() << " px in " << line->font.family().toStdString();
    }
}

}  // namespace
