// A canvas's shared drawings, made of its fills.
#include "core/backend/Canvas.hpp"

#include <vector>

namespace {

// Every other pixel of a line of length pixels from (x, y), the first one at offset.
void addDots(std::vector<PixelRect>& dots, int x, int y, int dx, int dy, int length, int offset) {
    for (int i = offset; i < length; i += 2) dots.push_back(PixelRect{x + i * dx, y + i * dy, 1, 1});
}

}  // namespace

void Canvas::fillAll(std::span<const PixelRect> areas, ULONG rgb) {
    for (const PixelRect& area : areas) fill(area, rgb);
}

void Canvas::drawFocusFrame(const PixelRect& frame, ULONG dots, ULONG gaps) {
    const int width = frame.width, height = frame.height;
    if (width <= 0 || height <= 0) return;
    const int right = frame.left + width - 1, bottom = frame.top + height - 1;
    const PixelRect edges[] = {{frame.left, frame.top, width, 1}, {frame.left, bottom, width, 1},
                               {frame.left, frame.top, 1, height}, {right, frame.top, 1, height}};
    fillAll(edges, gaps);
    // A pixel is a dot when its distance from the top left, across plus down, is even.
    std::vector<PixelRect> marks;
    addDots(marks, frame.left, frame.top, 1, 0, width, 0);
    addDots(marks, frame.left, bottom, 1, 0, width, (height - 1) % 2);
    addDots(marks, frame.left, frame.top, 0, 1, height, 0);
    addDots(marks, right, frame.top, 0, 1, height, (width - 1) % 2);
    fillAll(marks, dots);
}
