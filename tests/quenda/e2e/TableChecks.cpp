/*
 * Turns the lines and colours that a TablePicture finds into test expectations about rows,
 * columns, the keyboard's mark and the selection. Positions are measured from the inset and the
 * horizontal lines of the picture itself, so the checks do not depend on the font's height.
 * RowBands keeps the line positions of a picture taken before a selection and applies them to
 * later ones, so these must show the same window with its rows in the same places.
 */
#include "TableChecks.hpp"

#include <gtest/gtest.h>

namespace {

const int visibleColumnLines[] = {82, 150};

}  // namespace

// The first line gives the row height and the others must follow from it: with inset 1 and a first
// line at y 16, rows are 16 high and the next lines are due at 32 and 48.
void expectRows(const TablePicture& picture, std::size_t rows) {
    const std::vector<int> lines = picture.horizontalLines();
    ASSERT_EQ(lines.size(), rows) << "horizontal grid lines";
    // Without lines there is no inset, and value() below would throw.
    if (rows == 0) return;
    const int inset = picture.inset().value();
    EXPECT_LE(inset, 3) << "the table starts this far inside the window";
    const int rowHeight = lines[0] - inset + 1;
    EXPECT_GE(rowHeight, 2 * 8) << "two lines of text do not fit";
    EXPECT_EQ(rowHeight % 2, 0) << "a row is not two equal text lines";
    for (std::size_t k = 0; k < rows; ++k) EXPECT_EQ(lines[k], inset + int(k + 1) * rowHeight - 1) << "line of row " << k + 1;
}

void expectReferenceColumns(const TablePicture& picture) {
    const std::vector<int> lines = picture.horizontalLines();
    ASSERT_FALSE(lines.empty()) << "no rows";
    const int inset = picture.inset().value();
    std::vector<int> expected;
    for (int x : visibleColumnLines) expected.push_back(inset + x);
    int top = inset;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        // The mark of the current row lies one pixel inside it, over the lines too.
        const bool marked = picture.hasFocusMark(top, lines[row]);
        const int first = marked ? top + 2 : top, last = marked ? lines[row] - 2 : lines[row] - 1;
        EXPECT_EQ(picture.verticalLines(first, last), expected) << "vertical grid lines of row " << row + 1;
        top = lines[row] + 1;
    }
    // This band is one row high and starts just under the last line, so the window must have room
    // for one more row.
    EXPECT_TRUE(picture.verticalLines(top, top + (lines[0] - inset)).empty()) << "grid lines below the last row";
}

std::vector<std::size_t> markedRows(const TablePicture& picture, const std::vector<int>& lines) {
    std::vector<std::size_t> marked;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const int top = row == 0 ? picture.inset().value() : lines[row - 1] + 1;
        if (picture.hasFocusMark(top, lines[row])) marked.push_back(row);
    }
    return marked;
}

// A picture without lines has no marked rows and gives false, so this can be asked again and again
// while the window is still being painted.
bool firstRowMarked(const Image& image) {
    const TablePicture picture(image);
    return markedRows(picture, picture.horizontalLines()) == std::vector<std::size_t>{0};
}

RowBands::RowBands(const Image& unselected) : lines_(TablePicture(unselected).horizontalLines()) {
    const TablePicture picture(unselected);
    inset_ = picture.inset().value_or(0);
    lineColour_ = lines_.empty() ? 0 : unselected.at(inset_, lines_[0]);
}

// The row must be one of lines_, as the index is not checked. Two pixels are left out at the top,
// and the line and the pixel above it at the bottom.
std::optional<std::uint32_t> RowBands::band(const TablePicture& picture, std::size_t row) const {
    return picture.colourOf(inset_ + 75, (row == 0 ? inset_ : lines_[row - 1] + 1) + 2, lines_[row] - 2);
}

// A band of mixed colours gives no value, which also differs from the background;
// expectOnlySelected tells that case apart.
bool RowBands::isSelected(const Image& image, std::size_t row) const {
    const TablePicture picture(image);
    return band(picture, row) != picture.background();
}

void RowBands::expectOnlySelected(const Image& image, std::size_t selected) const {
    const TablePicture picture(image);
    const auto highlight = band(picture, selected);
    ASSERT_TRUE(highlight.has_value()) << "row " << selected + 1 << "'s band is not one colour";
    EXPECT_NE(*highlight, picture.background()) << "row " << selected + 1 << " is not in the highlight colour";
    EXPECT_NE(*highlight, lineColour_) << "the highlight is the colour of the lines";
    for (std::size_t row = 0; row < lines_.size(); ++row)
        if (row != selected) EXPECT_EQ(band(picture, row), picture.background()) << "row " << row + 1;
    EXPECT_EQ(markedRows(picture, lines_), std::vector<std::size_t>{selected}) << "the keyboard is not shown on row "
                                                                              << selected + 1;
}
