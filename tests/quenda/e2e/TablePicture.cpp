/*
 * Finds the table's grid in a screenshot by colour alone. The most common colour is taken as the
 * background and the top left pixel as the border; a strip in any other single colour counts as a
 * line. The inset comes from the first horizontal line, and the search for the focus mark starts
 * from that inset. The image is held by reference, so it must outlive the TablePicture.
 */
#include "TablePicture.hpp"

#include <algorithm>
#include <map>

namespace {

// The image needs at least one pixel, since the result of max_element is dereferenced. In a tie
// the lowest colour value wins.
std::uint32_t mostCommonColour(const Image& image) {
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t pixel : image.pixels) ++counts[pixel];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

}  // namespace

TablePicture::TablePicture(const Image& image)
    : image_(image), background_(mostCommonColour(image)), border_(image.at(0, 0)) {}

std::optional<std::uint32_t> TablePicture::rowColour(int y, int left, int right) const {
    const std::uint32_t first = image_.at(left, y);
    for (int x = left; x <= right; ++x)
        if (image_.at(x, y) != first) return std::nullopt;
    return first;
}

std::vector<int> TablePicture::horizontalLines() const {
    std::vector<int> lines;
    for (int y = 0; y < image_.height; ++y) {
        // Only the middle three quarters count, x 25 to 175 in a window 200 wide, which keeps the
        // edges out. Text or a vertical line crossing the pixel row gives it a second colour and
        // rules it out.
        const auto colour = rowColour(y, image_.width / 8, image_.width * 7 / 8);
        if (colour && *colour != background_ && *colour != border_) lines.push_back(y);
    }
    return lines;
}

std::optional<int> TablePicture::inset() const {
    const std::vector<int> lines = horizontalLines();
    if (lines.empty()) return std::nullopt;
    const std::uint32_t line = image_.at(image_.width / 2, lines.front());
    for (int x = 0; x < image_.width; ++x)
        if (image_.at(x, lines.front()) == line) return x;
    return std::nullopt;
}

std::optional<std::uint32_t> TablePicture::colourOf(int x, int top, int bottom) const {
    const std::uint32_t first = image_.at(x, top);
    for (int y = top; y <= bottom; ++y)
        if (image_.at(x, y) != first) return std::nullopt;
    return first;
}

// A column must keep one colour through the whole band, so a letter's stroke shorter than the band
// is not taken for a line.
std::vector<int> TablePicture::verticalLines(int top, int bottom) const {
    std::vector<int> lines;
    for (int x = 0; x < image_.width; ++x) {
        const auto colour = colourOf(x, top, bottom);
        if (colour && *colour != background_ && *colour != border_) lines.push_back(x);
    }
    return lines;
}

// Each pixel must differ from the next and equal the one after: ABABA passes, AABB fails at its
// first step. Fewer than three pixels cannot show a pattern and give false.
bool TablePicture::dotted(int x, int y, int dx, int dy, int count) const {
    for (int i = 0; i + 2 < count; ++i) {
        const std::uint32_t here = image_.at(x + i * dx, y + i * dy);
        if (here == image_.at(x + (i + 1) * dx, y + (i + 1) * dy) || here != image_.at(x + (i + 2) * dx, y + (i + 2) * dy))
            return false;
    }
    return count >= 3;
}

// The frame's left, top and bottom edges; its right edge may lie out of the window.
bool TablePicture::hasFocusMark(int top, int bottom) const {
    const std::optional<int> left = inset();
    if (!left) return false;
    // With inset 1, width 200, top 1 and bottom 16, the edges run from x 2 to 99 and from y 2 to
    // 15, just above the grid line.
    const int x = *left + 1, across = image_.width / 2 - x, down = bottom - top - 1;
    return dotted(x, top + 1, 1, 0, across) && dotted(x, bottom - 1, 1, 0, across) && dotted(x, top + 1, 0, 1, down);
}
