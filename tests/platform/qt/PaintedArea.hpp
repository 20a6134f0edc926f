#pragma once

#include "core/drawing/PaintingPresentationSpace.hpp"
#include "qt/drawing/QtCanvas.hpp"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <optional>
#include <string_view>

// A white image painted through a presentation space on a Qt canvas in a crisp test font,
// read back in space coordinates (y up from the bottom row).
class PaintedArea {
public:
    static constexpr QRgb white = 0xFFFFFFFF;

    PaintedArea(int width, int height);
    PaintedArea(int width, int height, const RECTL& clip);

    PaintingPresentationSpace& space() noexcept { return space_; }

    // Ends painting on first use.
    QRgb pixel(LONG x, LONG y);
    // The smallest rectangle holding every pixel that is not white; none when
    // all are.
    std::optional<RECTL> inkBounds();
    // How many pixels inside rect have the colour, and how many are not white.
    int count(const RECTL& rect, QRgb colour);
    int inked(const RECTL& rect);

    // The advance of text in the test font on this image, decoded as it is
    // drawn (invalid bytes as U+FFFD, controls as blanks).
    double advance(std::string_view utf8) const;

private:
    const QImage& finished();

    QImage image_;
    QFont font_;
    QPainter painter_;
    QtCanvas canvas_;
    PaintingPresentationSpace space_;
};

inline QRgb opaque(ULONG rgb) { return 0xFF000000u | rgb; }
