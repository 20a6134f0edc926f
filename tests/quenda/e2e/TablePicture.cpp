#include "TablePicture.hpp"

#include <algorithm>
#include <map>

namespace {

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

std::vector<int> TablePicture::verticalLines(int top, int bottom) const {
    std::vector<int> lines;
    for (int x = 0; x < image_.width; ++x) {
        const auto colour = colourOf(x, top, bottom);
        if (colour && *colour != background_ && *colour != border_) lines.push_back(x);
    }
    return lines;
}
