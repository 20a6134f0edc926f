#include <torvanel/ColumnListBox.hpp>

#include "DrawnFields.hpp"
#include "FieldText.hpp"
#include "LineHeight.hpp"
#include "RowFields.hpp"
#include "WrappingArithmetic.hpp"

#include <algorithm>
#include <cstdint>

namespace {

bool wrapsWords(ULONG flags) { return (flags & DT_WORDBREAK) && !(flags & DT_VCENTER); }

// One line per call, each a line height below the one before, until the field
// is drawn or the item has no room left. The count a call answers is added to
// the characters drawn, so a negative one steps back in the field, and one
// that takes the count below the field's start ends the field: read without
// sign, a negative count lies past any field's end. The count is held to what
// is left of the field, so a space that answers nonsense cannot read past it.
// A line height of zero or less never runs out of room, so there a call that
// takes nothing, or steps back, ends the field too: every further call would
// have to move on, and the loop stays finite.
//
// A call reads its text up to the first zero, so it is handed the rest of the
// field up to there; the lines are counted against the whole field all the
// same, so past a zero (a placeholder turned back into the delimiter 0 among
// them) each further line of the item gets a call with the empty text, as
// for any field not yet drawn to its end.
void drawWrapped(HPS hps, FieldText& field, const RECTL& columnRect, LONG lineHeight, ULONG flags) {
    RECTL lineRect = columnRect;
    std::int64_t top = lineRect.yTop;  // 64-bit, so stepping down cannot wrap round to the top
    const std::int64_t length = std::int64_t(field.length());
    std::int64_t drawn = 0;
    while (drawn < length && top > lineRect.yBottom) {
        lineRect.yTop = clampToLong(top);
        RECTL callRect = lineRect;
        const LONG answered = WinDrawText(hps, -1, field.from(std::size_t(drawn)), &callRect, 0, 0, flags);
        if (drawn + answered < 0) break;
        if (answered <= 0 && lineHeight <= 0) break;
        drawn = std::min(drawn + answered, length);
        top -= lineHeight;
    }
}

}  // namespace

// Fields go to the columns in the order they were added, each placed from the
// item's left edge; fields beyond the last column are never cut off the text.
void ColumnListBox::drawItemText(const IPresSpaceHandle& space, const IRectangle& itemRect, const IString& text) {
    RowFields cutter(text.view(), chDefDelim);
    std::vector<FieldSpan> fields(colList.size());
    for (FieldSpan& field : fields) field = cutter.nextSpan();
    drawFields(*this, space.handle(), itemRect, text.view(), fields);
}

// Each field is handed to its drawing calls in no more than they can show of it.
void drawFields(const ColumnListBox& box, HPS hps, const IRectangle& itemRect, std::string_view text,
                const std::vector<FieldSpan>& fields) {
    RECTL columnRect = itemRect.asRECTL();
    const LONG itemLeft = columnRect.xLeft;
    const LONG lineHeight = lineHeightOf(box);
    const RowFields row(text, ColumnListBox::chDefDelim);
    const std::vector<LBColumnAttr> columns = box.columns();
    const bool vertical = box.gridStyle() & ColumnListBox::vertLines;

    for (std::size_t k = 0; k < columns.size(); ++k) {
        const LBColumnAttr column = columns[k];
        columnRect.xLeft = wrappingAdd(itemLeft, LONG(column.usOffset));
        columnRect.xRight = wrappingAdd(columnRect.xLeft, LONG(column.usWidth));
        const ULONG flags = column.ulStyle | DT_TEXTATTRS;
        FieldText field(row, text, fields[k], WinDrawTextReach(LONG(column.usWidth)));

        if (wrapsWords(flags)) {
            drawWrapped(hps, field, columnRect, lineHeight, flags);
        } else {
            RECTL callRect = columnRect;
            WinDrawText(hps, -1, field.forLine(flags), &callRect, 0, 0, flags);
        }

        if (vertical) {
            const LONG x = wrappingAdd(itemLeft, LONG(column.usLinePos));
            const POINTL from{x, wrappingSubtract(columnRect.yTop, 1)};
            const POINTL to{x, columnRect.yBottom};
            GpiMove(hps, &from);
            GpiLine(hps, &to);
        }
    }
}
