#include "ExampleWindow.hpp"

#include "ChildProcess.hpp"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

std::string titleOnceItIs(VirtualDisplay& display, unsigned long window, const std::string& expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        std::string title =
            runCommand({"xdotool", "getwindowname", std::to_string(window)}, {{"DISPLAY", display.name()}}).output;
        if (title.ends_with('\n')) title.pop_back();
        if (title == expected || std::chrono::steady_clock::now() >= deadline) return title;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::optional<std::string> clipboardOnceItIs(VirtualDisplay& display, const std::string& expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        std::optional<std::string> text = display.clipboardText();
        if (text == expected || std::chrono::steady_clock::now() >= deadline) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// A row's pixel rows run from its top to its grid line. The mark of the
// keyboard's row lies on the second of them and on the last above the line,
// and on the pixel column right of the table's left edge.

TableCells::TableCells(Image image) : image_(std::move(image)) {
    left_ = picture_.inset().value_or(0);
    int top = left_;
    for (int line : picture_.horizontalLines()) {
        rows_.push_back({top, line - 1});
        top = line + 1;
    }
    if (rows_.empty()) return;
    for (int x = left_ + 1; x < image_.width - left_ - 1; ++x)
        if (isGridLine(x, rows_[0])) lines_.push_back(x);
}

// A grid line runs through the whole row, also through its first pixel row,
// which text leaves free.
bool TableCells::isGridLine(int x, const Row& row) const {
    const std::uint32_t colour = image_.at(x, row.top);
    if (colour == picture_.background()) return false;
    for (int y = row.top + 2; y < row.bottom; ++y)
        if (image_.at(x, y) != colour) return false;
    return true;
}

std::vector<std::uint32_t> TableCells::cell(std::size_t row, std::size_t column) const {
    const Row& band = rows_.at(row);
    const int left = (column == 0 ? left_ : lines_.at(column - 1)) + 2, right = lines_.at(column) - 2;
    std::vector<std::uint32_t> pixels;
    for (int y = band.top + 2; y < band.bottom; ++y)
        for (int x = left; x <= right; ++x) pixels.push_back(image_.at(x, y));
    return pixels;
}

bool TableCells::hasText(std::size_t row, std::size_t column) const {
    const std::vector<std::uint32_t> pixels = cell(row, column);
    return std::ranges::any_of(pixels, [this](std::uint32_t pixel) { return pixel != picture_.background(); });
}

std::string TableCells::textPattern(std::size_t row) const {
    std::string pattern;
    for (std::size_t column = 0; column < columns(); ++column) pattern += hasText(row, column) ? '1' : '0';
    return pattern;
}
