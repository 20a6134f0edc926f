#include <torvanel/ColumnListBox.hpp>

#include "LineHeight.hpp"
#include "RowFields.hpp"
#include "WrappingArithmetic.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

bool wrapsWords(ULONG flags) { return (flags & DT_WORDBREAK) && !(flags & DT_VCENTER); }

LONG clampToLong(std::int64_t value) {
    return LONG(std::clamp<std::int64_t>(value, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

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
// Every call gets the rest of the field up to its first zero, so a field ends
// at a zero (a placeholder turned back into the delimiter 0): past it a call
// would only ever be handed empty text, line after line to the item's bottom.
void drawWrapped(HPS hps, const IString& field, const RECTL& columnRect, LONG lineHeight, ULONG flags) {
    RECTL lineRect = columnRect;
    std::int64_t top = lineRect.yTop;  // 64-bit, so stepping down cannot wrap round to the top
    const std::int64_t length = std::int64_t(std::strlen(field.text()));
    std::int64_t drawn = 0;
    while (drawn < length && top > lineRect.yBottom) {
        lineRect.yTop = clampToLong(top);
        RECTL callRect = lineRect;
        const LONG answered = WinDrawText(hps, -1, field.text() + drawn, &callRect, 0, 0, flags);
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
    const HPS hps = space.handle();
    RECTL columnRect = itemRect.asRECTL();
    const LONG itemLeft = columnRect.xLeft;
    const LONG lineHeight = lineHeightOf(*this);
    RowFields fields(text.view(), chDefDelim);

    for (const LBColumnAttr column : colList) {
        const IString field = fields.next();
        columnRect.xLeft = wrappingAdd(itemLeft, LONG(column.usOffset));
        columnRect.xRight = wrappingAdd(columnRect.xLeft, LONG(column.usWidth));
        const ULONG flags = column.ulStyle | DT_TEXTATTRS;

        if (wrapsWords(flags)) {
            drawWrapped(hps, field, columnRect, lineHeight, flags);
        } else {
            RECTL callRect = columnRect;
            WinDrawText(hps, -1, field.text(), &callRect, 0, 0, flags);
        }

        if (currGridStyle & vertLines) {
            const LONG x = wrappingAdd(itemLeft, LONG(column.usLinePos));
            const POINTL from{x, wrappingSubtract(columnRect.yTop, 1)};
            const POINTL to{x, columnRect.yBottom};
            GpiMove(hps, &from);
            GpiLine(hps, &to);
        }
    }
}
