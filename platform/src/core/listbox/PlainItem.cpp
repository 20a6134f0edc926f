/*
 * Paints one row in two calls on a presentation space: an empty text that erases the whole item,
 * then the text itself over it.
 */
#include "core/listbox/PlainItem.hpp"

#include "core/drawing/PaintingPresentationSpace.hpp"

#include <algorithm>
#include <limits>

void drawPlainItem(Canvas& canvas, const RECTL& item, std::string_view text, ULONG foreground, ULONG background) {
    PaintingPresentationSpace space(canvas, item);
    space.createLogColorTable(0, LCOLF_RGB, 0, 0, nullptr);
    space.setColor(LONG(foreground));
    space.setBackColor(LONG(background));
    RECTL erased = item;
    space.drawText(0, "", erased, 0, 0, DT_ERASERECT | DT_TEXTATTRS);
    RECTL line = item;
    // Close to the largest LONG the inset is dropped, since adding two would overflow.
    line.xLeft = item.xLeft > std::numeric_limits<LONG>::max() - 2 ? item.xLeft : item.xLeft + 2;
    const LONG length = LONG(std::min<std::size_t>(text.size(), std::numeric_limits<LONG>::max()));
    space.drawText(length, text.data() ? text.data() : "", line, 0, 0, DT_VCENTER | DT_TEXTATTRS);
}
