/*
 * Works out from field texts and column definitions alone which drawing calls a row should
 * produce, and describes where a recorded list departs from them. columnsAdded fills in the grid
 * line positions that expectedColumnDrawing reads. That function walks the columns in order and
 * sends its calls through one Expectation, which records them and gives the answers; in a wrapped
 * column each answer decides where the next line starts. firstDifference compares two finished
 * lists.
 */
#include "ColumnCalls.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>

namespace {

// Keeps the low 32 bits, so a sum past the largest LONG turns negative: 2147483647 + 1 gives
// -2147483648.
LONG wrapped(std::int64_t value) { return LONG(std::uint32_t(value)); }

LONG clampedToLong(std::int64_t value) {
    return LONG(std::clamp<std::int64_t>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

// A DrawText passes length -1: the space sees the text up to its first zero.
std::string upToZero(const std::string& text, std::size_t from) { return std::string(text.c_str() + from); }

// What a call drawing a whole field on one line is handed of it.
std::string oneLineOf(const std::string& field, bool cut, std::size_t reach, ULONG flags) {
    // A cut field is longer than twice the reach, so neither subtraction below goes under zero.
    // With 12 characters, counted from 0, and a reach of 3, DT_RIGHT gives characters 9 to 11 and
    // DT_CENTER 3 to 8. DT_WORDBREAK is tested first and so wins over both.
    if (!cut) return field;
    if (flags & DT_WORDBREAK) return field.substr(0, reach);
    if (flags & DT_RIGHT) return field.substr(field.size() - reach);
    if (flags & DT_CENTER) return field.substr(field.size() / 2 - reach, 2 * reach);
    return field.substr(0, reach);
}

class Expectation {
public:
    Expectation(std::deque<LONG> answers, std::size_t callLimit) : answers_(std::move(answers)), limit_(callLimit) {}

    LONG drawText(std::string text, const RECTL& rect, ULONG flags) {
        // The size has to be read before the text is moved into the recorded call.
        const LONG answer = answers_.empty() ? LONG(text.size()) : answers_.front();
        if (!answers_.empty()) answers_.pop_front();
        drawing_.calls.push_back(DrawTextCall{std::move(text), -1, rect, 0, 0, flags, answer});
        return answer;
    }

    void gridLine(LONG x, LONG top, LONG bottom) {
        drawing_.calls.push_back(MoveCall{{x, top}});
        drawing_.calls.push_back(LineCall{{x, bottom}});
    }

    bool withinLimit() {
        if (drawing_.calls.size() < limit_) return true;
        drawing_.ends = false;
        return false;
    }

    ExpectedDrawing take() { return std::move(drawing_); }

private:
    std::deque<LONG> answers_;
    std::size_t limit_;
    ExpectedDrawing drawing_;
};

}  // namespace

std::vector<LBColumnAttr> columnsAdded(const std::vector<LBColumnAttr>& added) {
    std::vector<LBColumnAttr> columns;
    for (LBColumnAttr column : added) {
        const std::int32_t end = std::int32_t(column.usOffset) + column.usWidth;
        if (columns.empty()) {
            column.usLinePos = USHORT(end + 10);
        } else {
            LBColumnAttr& last = columns.back();
            const std::int32_t lastEnd = std::int32_t(last.usOffset) + last.usWidth;
            // The division truncates toward zero, also when columns overlap: after a column ending
            // at 50, one starting at 61 gives 5 and a line at 55, one starting at 45 gives -2 and
            // a line at 48.
            const std::int32_t half = (std::int32_t(column.usOffset) - lastEnd) / 2;
            last.usLinePos = USHORT(USHORT(lastEnd) + half);
            column.usLinePos = USHORT(USHORT(end) + half);
        }
        columns.push_back(column);
    }
    return columns;
}

ExpectedDrawing expectedColumnDrawing(const std::vector<std::string>& fields, const std::vector<bool>& asStored,
                                      const std::vector<LBColumnAttr>& columns, bool verticalLines, LONG lineHeight,
                                      const RECTL& item, std::deque<LONG> answers, std::size_t callLimit) {
    Expectation expect(std::move(answers), callLimit);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const LBColumnAttr& column = columns[i];
        const std::string field = upToZero(fields[i], 0);
        const std::size_t reach = WinDrawTextReach(LONG(column.usWidth));
        const bool cut = asStored[i] && field.size() > 2 * reach;
        RECTL rect = item;
        rect.xLeft = wrapped(std::int64_t(item.xLeft) + column.usOffset);
        rect.xRight = wrapped(std::int64_t(rect.xLeft) + column.usWidth);
        const ULONG flags = column.ulStyle | DT_TEXTATTRS;

        if ((flags & DT_WORDBREAK) && !(flags & DT_VCENTER)) {
            // This counts the bytes behind a zero too, though field stops there. For "red", a zero
            // and "green" it is 9, so with the default answers 3, 0 and 0 an item 48 high with
            // lines of 16 gets "red" and two empty texts.
            const std::int64_t length = std::int64_t(fields[i].size());
            // Below zero the count is past the field's end, as it reads without sign.
            std::int64_t drawn = 0;
            for (std::int64_t top = item.yTop; drawn >= 0 && drawn < length && top > item.yBottom; top -= lineHeight) {
                if (!expect.withinLimit()) return expect.take();
                RECTL line = rect;
                line.yTop = clampedToLong(top);
                // The answers may have taken drawn past the end of field, and substr throws for a
                // start beyond the size.
                const std::string rest = field.substr(std::min(std::size_t(drawn), field.size()));
                const LONG answer = expect.drawText(cut ? rest.substr(0, reach) : rest, line, flags);
                // Here neither drawn nor top moves towards its end. A positive answer would still
                // advance drawn, and a positive line height would still lower top.
                if (answer <= 0 && lineHeight <= 0) break;
                drawn += answer;
            }
        } else {
            expect.drawText(oneLineOf(field, cut, reach, flags), rect, flags);
        }
        if (verticalLines) {
            const LONG x = wrapped(std::int64_t(item.xLeft) + column.usLinePos);
            expect.gridLine(x, wrapped(std::int64_t(item.yTop) - 1), item.yBottom);
        }
    }
    return expect.take();
}

std::string firstDifference(const std::vector<DrawCall>& recorded, const std::vector<DrawCall>& expected) {
    const auto described = [](const std::vector<DrawCall>& calls, std::size_t i) {
        std::ostringstream out;
        if (i < calls.size()) out << calls[i];
        else out << "none";
        return out.str();
    };
    std::size_t i = 0;
    while (i < recorded.size() && i < expected.size() && recorded[i] == expected[i]) ++i;
    if (i == recorded.size() && i == expected.size()) return {};
    // When one list is the start of the other, i is the shorter one's size and that side reads
    // "none".
    return "call " + std::to_string(i) + ": made " + described(recorded, i) + ", expected " + described(expected, i);
}
