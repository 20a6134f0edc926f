/*
 * Backs the painting tests with an image that is first drawn on and then read. Drawing goes from
 * the space through the canvas and the painter into the image. The first reading ends the painter,
 * so a test does its drawing before it asks for pixels. Readers take y upward from the bottom row
 * and turn it into the image's rows.
 */
#include "PaintedArea.hpp"

#include "core/text/DecodedText.hpp"

#include <QFontMetricsF>

#include <algorithm>

namespace {

// A size in pixels keeps the glyphs independent of the screen's resolution.
QFont testFont() {
    QFont font("DejaVu Sans");
    font.setPixelSize(14);
    // Without antialiasing every inked pixel has exactly the text's colour.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QImage whiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(PaintedArea::white);
    return image;
}

}  // namespace

PaintedArea::PaintedArea(int width, int height) : PaintedArea(width, height, RECTL{0, 0, width, height}) {}

// Members are built in the order of their declaration, which matters here: the painter needs the
// image, the canvas the painter, and the space the canvas. Destruction runs backwards, so the
// painter goes before its image.
PaintedArea::PaintedArea(int width, int height, const RECTL& clip)
    : image_(whiteImage(width, height)), font_(testFont()), painter_(&image_), canvas_(painter_, height), space_(canvas_, clip) {
    painter_.setFont(font_);
}

const QImage& PaintedArea::finished() {
    if (painter_.isActive()) painter_.end();
    return image_;
}

// In an image 10 high, y 0 is row 9 and y 9 is row 0.
QRgb PaintedArea::pixel(LONG x, LONG y) { return finished().pixel(x, image_.height() - 1 - y); }

std::optional<RECTL> PaintedArea::inkBounds() {
    const QImage& image = finished();
    std::optional<RECTL> bounds;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column) {
            if (image.pixel(column, row) == white) continue;
            const LONG y = image.height() - 1 - row;
            // The first inked pixel starts a box of one pixel, which later ones widen. Right and
            // top are exclusive, so a lone pixel at 3,3 gives 3 to 4 both ways.
            if (!bounds) bounds = RECTL{column, y, column + 1, y + 1};
            bounds->xLeft = std::min(bounds->xLeft, column);
            bounds->xRight = std::max(bounds->xRight, column + 1);
            bounds->yBottom = std::min(bounds->yBottom, y);
            bounds->yTop = std::max(bounds->yTop, y + 1);
        }
    return bounds;
}

// The rectangle must lie within the image, since each of its pixels is read.
int PaintedArea::count(const RECTL& rect, QRgb colour) {
    int n = 0;
    for (LONG y = rect.yBottom; y < rect.yTop; ++y)
        for (LONG x = rect.xLeft; x < rect.xRight; ++x) n += pixel(x, y) == colour;
    return n;
}

int PaintedArea::inked(const RECTL& rect) {
    return (rect.xRight - rect.xLeft) * (rect.yTop - rect.yBottom) - count(rect, white);
}

// Measured on the image, as the painter's device, so that the metrics match the drawing.
double PaintedArea::advance(std::string_view utf8) const {
    const std::string text = DecodedText(utf8, 0, utf8.size()).text();
    return QFontMetricsF(font_, &image_).horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
}
