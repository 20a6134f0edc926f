// Painting on an image with a device pixel ratio, as a list box on a scaled
// screen paints: a line or an erased rectangle covers whole logical pixels,
// so rows and the lines between them meet without a gap.
#include "core/drawing/PaintingPresentationSpace.hpp"
#include "qt/drawing/QtCanvas.hpp"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int width = 40;
constexpr int rowHeight = 16;
constexpr int rows = 3;
constexpr int height = rows * rowHeight;
constexpr LONG gridX = 20;

constexpr QRgb unpainted = 0xFFFF00FF;
constexpr ULONG lineColour = 0xFF0000, fillColour = 0xFFFFFF;
constexpr ULONG bandLineColour = 0xFFFF00, bandFillColour = 0x0000FF;

// Three rows drawn as a list box draws them, the middle one selected: each
// erased, lined along its bottom row and cut by one upright grid line.
QImage paintedRows(qreal ratio) {
    QImage image(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(unpainted);
    QPainter painter(&image);
    QtCanvas canvas(painter, height);
    PaintingPresentationSpace space(canvas, {0, 0, width, height});
    space.createLogColorTable(0, LCOLF_RGB, 0, 0, nullptr);
    for (int row = 0; row < rows; ++row) {
        const bool band = row == 1;
        RECTL rect{0, height - (row + 1) * rowHeight, width, height - row * rowHeight};
        space.setColor(LONG(band ? bandLineColour : lineColour));
        space.setBackColor(LONG(band ? bandFillColour : fillColour));
        space.drawText(-1, "", rect, 0, 0, DT_ERASERECT | DT_TEXTATTRS);
        space.move({rect.xLeft, rect.yBottom});
        space.line({rect.xRight, rect.yBottom});
        space.move({gridX, rect.yTop - 1});
        space.line({gridX, rect.yBottom});
    }
    return image;
}

struct ColourRun {
    QRgb colour;
    int start, length;
};

template <class At>
std::vector<ColourRun> runs(int count, At at) {
    std::vector<ColourRun> found;
    for (int i = 0; i < count; ++i) {
        if (found.empty() || found.back().colour != at(i)) found.push_back({at(i), i, 0});
        ++found.back().length;
    }
    return found;
}

// A line one logical pixel wide, at logical: exactly its device pixels at a
// whole ratio, one or two of them at its place at 1.5.
void expectLine(const ColourRun& run, int logical, qreal ratio, const std::string& where) {
    if (ratio == std::floor(ratio)) {
        EXPECT_EQ(run.start, int(logical * ratio)) << where;
        EXPECT_EQ(run.length, int(ratio)) << where;
    } else {
        EXPECT_NEAR(run.start, logical * ratio, 1) << where;
        EXPECT_GE(run.length, 1) << where;
        EXPECT_LE(run.length, int(std::ceil(ratio))) << where;
    }
}

QRgb opaque(ULONG rgb) { return 0xFF000000u | rgb; }

TEST(DevicePixelRatio, RowsLinesAndTheBandMeetWithoutGaps) {
    for (qreal ratio : {1.0, 1.5, 2.0}) {
        const QImage image = paintedRows(ratio);
        const std::string at = "ratio " + std::to_string(ratio);

        // Down a column beside the grid line: fill, line, band, band line, fill, line.
        const int x = int(5.5 * ratio);
        const std::vector<ColourRun> down = runs(image.height(), [&](int y) { return image.pixel(x, y); });
        const QRgb expected[] = {opaque(fillColour),     opaque(lineColour), opaque(bandFillColour),
                                 opaque(bandLineColour), opaque(fillColour), opaque(lineColour)};
        ASSERT_EQ(down.size(), std::size(expected)) << at << ": a strip between the rows";
        for (std::size_t i = 0; i < down.size(); ++i) EXPECT_EQ(down[i].colour, expected[i]) << at << ", run " << i;
        for (int row = 0; row < rows; ++row)
            expectLine(down[2 * row + 1], (row + 1) * rowHeight - 1, ratio, at + ", the line under row " + std::to_string(row));

        // Across the middle of each row: fill, the grid line, fill.
        for (int row = 0; row < rows; ++row) {
            const int y = int((row * rowHeight + 8.5) * ratio);
            const std::vector<ColourRun> across = runs(image.width(), [&](int x) { return image.pixel(x, y); });
            const std::string where = at + ", row " + std::to_string(row);
            ASSERT_EQ(across.size(), 3u) << where;
            EXPECT_EQ(across[0].colour, row == 1 ? opaque(bandFillColour) : opaque(fillColour)) << where;
            EXPECT_EQ(across[1].colour, row == 1 ? opaque(bandLineColour) : opaque(lineColour)) << where;
            expectLine(across[1], gridX, ratio, where + ", the grid line");
        }
    }
}

}  // namespace
