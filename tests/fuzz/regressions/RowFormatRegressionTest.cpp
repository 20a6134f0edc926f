#include <torvanel/ColumnListBox.hpp>

#include <platform/IFont.hpp>
#include <platform/IFrameWindow.hpp>
#include <platform/RecordingPresentationSpace.hpp>

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

std::vector<std::string> textsDrawn(const RecordingPresentationSpace& space) {
    std::vector<std::string> texts;
    for (const DrawCall& call : space.calls())
        if (const auto* text = std::get_if<DrawTextCall>(&call)) texts.push_back(text->text);
    return texts;
}

// With 0 as the delimiter a placeholder in the text turns into a zero inside
// the field. The lines of a word-wrapped column are counted against the whole
// field, so each line past that zero gets a call with the empty text, down to
// the item's bottom: no call may be handed the text behind the zero, and none
// may stop short of the item's lines.
TEST(FuzzRegression, WrappedFieldGoesOnPastAZeroThatAPlaceholderBecomesWithEmptyLines) {
    const char savedDelimiter = ColumnListBox::defaultDelimiter();
    IFrameWindow frame(1);
    ColumnListBox box(100, &frame, &frame, IRectangle(0, 0, 0, 0), IListBox::defaultStyle());
    box.setFont(IFont::withMetrics(12, 4));
    box.addColumn(0, 65, DT_WORDBREAK);
    ColumnListBox::setDefaultDelimiter('\0');

    RecordingPresentationSpace space;
    box.drawItemText(IPresSpaceHandle(&space), IRectangle(0, 0, 100, 3 * 16), IString("red\x7Fgreen"));
    ColumnListBox::setDefaultDelimiter(savedDelimiter);

    EXPECT_EQ(textsDrawn(space), (std::vector<std::string>{"red", "", ""}));
}

}  // namespace
