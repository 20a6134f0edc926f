#include <torvanel/ColumnListBox.hpp>

#include "DrawnFields.hpp"
#include "FieldText.hpp"
#include "KeptRowFields.hpp"
#include "WrappingArithmetic.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// Paints the item in the given colour pair and puts the space's own colour
// values back afterwards. The space stays in RGB mode: the values it had are
// then read as RGB, which is what the list box expects of its item spaces.
void paintInColours(ColumnListBox& box, IListBoxDrawItemEvent& event, IColor foreground, IColor background) {
    const HPS hps = event.itemPresSpaceHandle();
    const LONG savedBackground = GpiQueryBackColor(hps);
    const LONG savedForeground = GpiQueryColor(hps);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    GpiSetColor(hps, foreground.asRGBLong());
    GpiSetBackColor(hps, background.asRGBLong());
    box.paintItem(event);
    GpiSetBackColor(hps, savedBackground);
    GpiSetColor(hps, savedForeground);
    event.setHandled();
}

}  // namespace

bool ColumnListBox::drawItem(IListBoxDrawItemEvent& event) {
    if (isSelected(event.itemId()))
        selectItem(event);
    else
        deselectItem(event);
    event.setHandled();
    return true;
}

bool ColumnListBox::selectItem(IListBoxDrawItemEvent& event) {
    paintInColours(*this, event, hiliteForegroundColor(), hiliteBackgroundColor());
    return true;
}

bool ColumnListBox::deselectItem(IListBoxDrawItemEvent& event) {
    paintInColours(*this, event, foregroundColor(), backgroundColor());
    return true;
}

// Draws in whatever colours the space holds; the callers above set them.
void ColumnListBox::paintItem(IDrawItemEvent& event) {
    const HPS hps = event.itemPresSpaceHandle();
    const IRectangle itemRect = event.itemRect();
    const RECTL rect = itemRect.asRECTL();
    // The stored bytes themselves: no row is copied to be drawn.
    const std::string_view text = itemBytes(event.itemId());

    // Each call gets its own copy: a drawing call may write to its rectangle.
    RECTL eraseRect = rect;
    WinDrawText(hps, -1, "", &eraseRect, 0, 0, DT_ERASERECT | DT_TEXTATTRS);

    if (currGridStyle & horzLines) {
        const POINTL from{rect.xLeft, rect.yBottom};
        const POINTL to{rect.xRight, rect.yBottom};
        GpiMove(hps, &from);
        GpiLine(hps, &to);
    }

    if (!colList.empty()) {
        if (!keptRows) keptRows = std::make_unique<KeptRowFields>();
        drawFields(*this, hps, itemRect, text, keptRows->fields(*this, event.itemId(), chDefDelim, colList.size()));
    } else {
        // The whole text is one field, not stripped; it is drawn up to its first zero.
        const FieldSpan whole{0, text.size(), std::min(text.size(), text.find('\0')), true};
        const LONG width = clampToLong(std::int64_t(rect.xRight) - rect.xLeft);
        FieldText plain(RowFields(text, chDefDelim), text, whole, WinDrawTextReach(width));
        RECTL textRect = rect;
        WinDrawText(hps, -1, plain.forLine(DT_LEFT), &textRect, 0, 0, DT_TEXTATTRS);
    }
}
