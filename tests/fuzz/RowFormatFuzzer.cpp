// Draws an arbitrary row into arbitrary columns on a recording space and holds
// the columns' grid-line positions and every call against the references: the
// fields of the row format, where each lands, its flags, the word-wrapped lines
// and the grid lines. Then asks the control for the row's own fields, all of
// them and the starts of some, and holds them against the row format too.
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

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// More calls than are worth recording: only a tall item whose wrapped field
// holds a zero, each line past it a call with the empty text, needs more.
constexpr std::size_t callLimit = 200'000;

// Kept for the whole run, and reachable, so the leak check at exit is quiet.
IFrameWindow* frame = nullptr;

struct Field {
    std::string text;
    bool goesOn = false;
};

class FieldsTaken final : public IListBoxItemFieldsEvent {
public:
    using IListBoxItemFieldsEvent::IListBoxItemFieldsEvent;
    std::vector<Field> fields;

private:
    void take(std::string_view text, bool goesOn) override { fields.push_back({std::string(text), goesOn}); }
};

// The row's own fields as the copy key asks for them, and the start of some
// as typing and assistive tools ask for it: each at least as long as asked
// for or whole, and going on exactly when it is not whole.
void checkOwnFields(ColumnListBox& box, std::string_view text, char delimiter, std::size_t columns) {
    constexpr std::size_t all = IListBoxItemFieldsEvent::all;
    const std::vector<std::string> own = rowFormatOwnFields(text, delimiter);
    FieldsTaken every(0, text, 0, all, all);
    box.queryItemFields(every);
    fuzzCheck(every.fields.size() == own.size(), "the control answers another count of the row's own fields");
    for (std::size_t k = 0; k < own.size(); ++k)
        fuzzCheck(every.fields[k].text == own[k] && !every.fields[k].goesOn, "a field of the row is not as the row format gives it");
    for (const std::size_t k : {std::size_t(0), std::size_t(1), own.size() - 1, own.size(), columns - 1}) {
        // A column's field that the row lacks is drawn, and answered, empty.
        const std::string whole = k < own.size() ? own[k] : std::string();
        for (const std::size_t most : {0, 1, 3, 16}) {
            FieldsTaken part(0, text, k, 1, most);
            box.queryItemFields(part);
            fuzzCheck(part.fields.size() == (k < std::max(own.size(), columns) ? 1u : 0u),
                      "a field asked for in part was answered or not in error");
            if (part.fields.empty()) continue;
            const Field& start = part.fields.front();
            fuzzCheck(whole.starts_with(start.text), "the start of a field is not the start of the field");
            fuzzCheck(start.text.size() >= std::min(most, whole.size()), "the start of a field is shorter than asked for");
            fuzzCheck(start.goesOn == (start.text.size() < whole.size()), "the start of a field does not say rightly that it goes on");
        }
    }
}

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
    if (!columns.empty()) checkOwnFields(box, text, delimiter, columns.size());
    return 0;
}
