/*
 * Implements the recording handlers and event pumping that the window tests share. The handlers
 * note an event before they run the test's hook and answer, so a hook finds its own event already
 * recorded. FramedListBox joins frame, list and handler and handles the waiting events once before
 * a test goes on. The pump helpers drive the same loop for a bounded number of rounds, so a
 * condition that never comes true cannot hang a test.
 */
#include "WindowTestSupport.hpp"

#include <platform/IApplication.hpp>

#include <string>

bool RecordingDrawHandler::setItemSize(IListBoxSizeItemEvent& event) {
    ++sizeRequests;
    // Declining still counts as a request, but leaves the event without a size.
    if (!answers) return false;
    event.setItemSize(size);
    return true;
}

bool RecordingDrawHandler::drawItem(IListBoxDrawItemEvent& event) {
    draws.push_back({event.itemId(), event.itemRect(), event.window()});
    if (beforeDrawing) beforeDrawing(event.itemId());
    if (!answers) return false;
    HPS space = event.itemPresSpaceHandle();
    RECTL r = event.itemRect().asRECTL();
    // Puts the space into RGB mode, so the colours set below are taken as RGB values and not as
    // indexes into a colour table.
    if (fillRGB || edgeRGB) GpiCreateLogColorTable(space, 0, LCOLF_RGB, 0, 0, nullptr);
    if (fillRGB) {
        GpiSetBackColor(space, LONG(*fillRGB));
        // DT_TEXTATTRS takes the colours from the space, so the back colour set above counts and
        // the two zeros do not.
        WinDrawText(space, -1, "", &r, 0, 0, DT_ERASERECT | DT_TEXTATTRS);
    }
    if (edgeRGB) {
        GpiSetColor(space, LONG(*edgeRGB));
        // Right and top lie outside a RECTL: an item of 300 by 20 at the origin has its lines end
        // at (299, 0) and (0, 19).
        POINTL from{r.xLeft, r.yBottom}, along{r.xRight - 1, r.yBottom}, up{r.xLeft, r.yTop - 1};
        GpiMove(space, &from);
        GpiLine(space, &along);
        // GpiLine leaves the current position at the line's end, so the second line needs the
        // corner set again.
        GpiMove(space, &from);
        GpiLine(space, &up);
    }
    return true;
}

bool RecordingSelectHandler::selectionChanged(IListBoxSelectEvent& event) {
    selections.push_back(event.index());
    windows.push_back(event.window());
    if (during) during();
    return answers;
}

bool RecordingSelectHandler::itemActivated(IListBoxSelectEvent& event) {
    activations.push_back(event.index());
    windows.push_back(event.window());
    if (during) during();
    return answers;
}

bool RecordingFrameHandler::closing(IFrameCloseEvent& event) {
    ++closings;
    windows.push_back(event.window());
    if (keepsOpen) event.keepOpen();
    if (during) during();
    return answers;
}

bool RecordingFrameHandler::sizeChanged(IFrameSizeEvent& event) {
    sizes.emplace_back(event.oldSize(), event.newSize());
    windows.push_back(event.window());
    if (during) during();
    return answers;
}

FramedListBox::FramedListBox() {
    list.setOwnerDraw();
    handler.handleEventsFor(&list);
    frame.setClient(&list);
    frame.moveSizeTo(IRectangle(100, 100, 300, 400));
    frame.show();
    IApplication::current().processEvents();
}

void FramedListBox::addItems(std::size_t n) {
    // Numbering starts at zero in each call, so a second call repeats the texts of the first.
    for (std::size_t i = 0; i < n; ++i) list.addItem(("item " + std::to_string(i)).c_str());
}

std::uint32_t rgbOf(const IColor& color) { return std::uint32_t(color.asRGBLong()); }

LONG drawnItemHeight(const RecordingDrawHandler& handler) {
    // -1 tells "never drawn" apart from an item of height zero.
    return handler.draws.empty() ? -1 : handler.draws.back().rect.height();
}

bool pumpUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 1000; ++round) {
        if (done()) return true;
        IApplication::current().processEvents();
    }
    // The last round may have been the one that made it true.
    return done();
}

void pumpRounds(int rounds) {
    for (int round = 0; round < rounds; ++round) IApplication::current().processEvents();
}
