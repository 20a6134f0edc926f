// Draws an arbitrary row into arbitrary columns on a recording space and holds
// the columns' grid-line positions and every call against the references: the
// fields of the row format, where each lands, its flags, the word-wrapped lines
// and the grid lines.
//
// Input: delimiter (1 byte), column count (1, mod 9), per column offset and
// width (2 bytes each) and style (4), grid style words (4 + 4), the font's
// ascender and descender (4 + 4), the item rectangle (4 x 4), the count of
// scripted DrawText answers (1, mod 9) and the answers (4 each); the rest is
// the item's text.
#include "FuzzCheck.hpp"
#include "FuzzInput.hpp"
#include "reference/ColumnCalls.hpp"
#include "reference/RowFormat.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <platform/IFont.hpp>
#include <platform/IFrameWindow.hpp>

#include <cstdlib>

namespace {

// More calls than are worth recording: only a tall item whose wrapped field
// holds a zero, each line past it a call with the empty text, needs more.
constexpr std::size_t callLimit = 200'000;

// Kept for the whole run, and reachable, so the leak check at exit is quiet.
IFrameWindow* frame = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    frame = new IFrameWindow(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const char delimiter = input.take<char>();
    ColumnListBox box(100, frame, frame, IRectangle(0, 0, 0, 0), IListBox::defaultStyle());
    std::vector<LBColumnAttr> added(input.take<std::uint8_t>() % 9);
    for (LBColumnAttr& column : added) {
        column.usOffset = input.take<USHORT>();
        column.usWidth = input.take<USHORT>();
        column.ulStyle = input.take<ULONG>();
        box.addColumn(column.usOffset, column.usWidth, column.ulStyle);
    }
    const auto gridFlags = input.take<ULONG>();
    box.setGridStyle(ColumnListBox::GridStyle(gridFlags, input.take<ULONG>()));
    const auto ascender = input.take<LONG>();
    const auto descender = input.take<LONG>();
    box.setFont(IFont::withMetrics(ascender, descender));
    RECTL item;
    item.xLeft = input.take<LONG>();
    item.yBottom = input.take<LONG>();
    item.xRight = input.take<LONG>();
    item.yTop = input.take<LONG>();
    std::deque<LONG> answers(input.take<std::uint8_t>() % 9);
    for (LONG& answer : answers) answer = input.take<LONG>();
    const std::string_view text = input.rest();

    const std::vector<LBColumnAttr> columns = columnsAdded(added);
    fuzzCheck(box.columns() == columns, "the columns' grid lines are not where adding them puts them");
    const LONG lineHeight = LONG(std::uint32_t(ascender) + std::uint32_t(descender));
    const bool verticalLines = (gridFlags & ColumnListBox::vertLines.flags()) != 0;
    const ExpectedDrawing expected =
        expectedColumnDrawing(rowFormatFields(text, delimiter, columns.size()),
                              rowFormatFieldsAsStored(text, delimiter, columns.size()), columns, verticalLines,
                              lineHeight, item, answers, callLimit);
    // Every line of the item is a call there, up to millions of them: not drawn.
    if (!expected.ends) return 0;

    ColumnListBox::setDefaultDelimiter(delimiter);
    RecordingPresentationSpace space;
    for (LONG answer : answers) space.scriptDrawTextResult(answer);
    const IString itemText(text);
    box.drawItemText(IPresSpaceHandle(&space), IRectangle(item.xLeft, item.yBottom, item.xRight, item.yTop), itemText);
    fuzzCheck(itemText.view() == text, "drawing changed the item's text");
    const std::string difference = firstDifference(space.calls(), expected.calls);
    fuzzCheck(difference.empty(), difference);
    return 0;
}
