// The terminal as a window system: its close keys, the bars of a list box,
// and a frame that fills the terminal and follows its size.
#include "WindowTestSupport.hpp"

#include "core/windows/NativeWindow.hpp"
#include "terminal/MemoryScreen.hpp"
#include "terminal/ScrollBars.hpp"
#include "terminal/TerminalListBox.hpp"

#include <platform/IApplication.hpp>

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays the person at the terminal: keys go straight into the desktop and presses into the list
// box's own terminal side, and the results are read from the platform's windows. The way there
// leads from the window's handle to its native window and that one's peer; the cast throws if the
// peer is of another kind. The desktop is a single object shared by the tests, so a test that
// changes the terminal's size has to set it again at its end. The thumb of a scroll bar is tested
// apart, as plain arithmetic.
TerminalListBox& peerOf(const IListBox& list) { return dynamic_cast<TerminalListBox&>(*list.handle().native()->peer()); }

TerminalDesktop& desktop() { return TerminalDesktop::get(); }

struct CloseCase {
    const char* shows;
    KeyInput key;
    // What the handler does when asked; `closes` is what must come of it.
    bool keepsOpen;
    bool closes;
    friend void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.shows; }
};

class CloseKey : public testing::TestWithParam<CloseCase> {};

TEST_P(CloseKey, ClosesTheFrameAsAPersonsCloseDoes) {
    FramedListBox box;
    box.addItems(3);
    RecordingFrameHandler handler;
    handler.keepsOpen = GetParam().keepsOpen;
    handler.handleEventsFor(&box.frame);
    box.frame.setFocus();
    TestDriver::pumpEvents();
    desktop().keyCame(GetParam().key);
    TestDriver::pumpEvents();
    EXPECT_EQ(box.frame.isVisible(), !GetParam().closes);
    // The handler is asked once whenever the key is a close key, even if it then keeps the frame
    // open: in the third case the frame stays visible and closings is still 1.
    EXPECT_EQ(handler.closings, GetParam().closes || GetParam().keepsOpen ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CloseKey,
    testing::Values(CloseCase{"q", KeyInput{KeyCode::character, 0, "q", U'q'}, false, true},
                    CloseCase{"Escape", KeyInput{KeyCode::escape}, false, true},
                    CloseCase{"qKeptOpenByTheHandler", KeyInput{KeyCode::character, 0, "q", U'q'}, true, false}),
    [](const auto& info) { return std::string(info.param.shows); });

TEST(CloseKey, ACapitalQTypesInstead) {
    FramedListBox box;
    box.list.setOwnerDraw(false);
    box.list.addItem("apple");
    box.list.addItem("quince");
    box.frame.setFocus();
    TestDriver::pumpEvents();
    // The character is the same U'q' as in the closing case; only the shift and the text "Q"
    // differ, and they must be enough to keep the frame open.
    desktop().keyCame(KeyInput{KeyCode::character, modifier::shift, "Q", U'q'});
    EXPECT_TRUE(box.frame.isVisible());
    // The typed letter selects "quince", whatever its case.
    EXPECT_EQ(box.list.selection(), 1u);
}

struct ThumbCase {
    const char* shows;
    int track;
    long double total, shown, at;
    // The first cell of the thumb and its length, in cells of the track.
    Thumb expected;
    friend void PrintTo(const ThumbCase& c, std::ostream* out) { *out << c.shows; }
};

class ScrollThumb : public testing::TestWithParam<ThumbCase> {};

TEST_P(ScrollThumb, LiesWhereTheShownPartLies) {
    const ThumbCase& c = GetParam();
    EXPECT_EQ(thumbOf(c.track, c.total, c.shown, c.at), c.expected);
}

// With 10 of 20 rows shown, the thumb takes 10 * 10 / 20 = 5 cells of a track of 10. With 10 of
// ten million on a track of 20 it would be far less than one cell, so it is kept at 1, and at the
// last rows it starts at 20 - 1 = 19. When more fits than there is, 10 against 5, it stops at the
// track's length.
INSTANTIATE_TEST_SUITE_P(Thumbs, ScrollThumb,
                         testing::Values(ThumbCase{"AllShownFillsTheTrack", 10, 5, 10, 0, {0, 10}},
                                         ThumbCase{"AHalfAtTheTop", 10, 20, 10, 0, {0, 5}},
                                         ThumbCase{"AHalfAtTheBottom", 10, 20, 10, 10, {5, 5}},
                                         ThumbCase{"TenMillionRowsKeepACell", 20, 1e7, 10, 5e6, {10, 1}},
                                         ThumbCase{"TheLastRowsAtTheBottom", 20, 1e7, 10, 1e7 - 10, {19, 1}}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(ScrollBar, APressOnItsTrackScrollsThere) {
    FramedListBox box;
    // One cell high, so a list box shows as many items as its area has rows.
    box.handler.size = {100, 16};
    box.addItems(1000);
    TestDriver::pumpEvents();
    TerminalListBox& peer = peerOf(box.list);
    // The area leaves out the bar, so the column just past its last one is the bar's.
    const int column = int(peer.area().columns()), rows = int(peer.area().rows());
    peer.pressed(column, rows - 1, PointerButton::left, 0, false);
    // The last page, not the last item, at the top: with 20 rows it would be 980.
    EXPECT_EQ(box.list.top(), 1000u - std::size_t(rows));
    peer.pressed(column, 0, PointerButton::left, 0, false);
    EXPECT_EQ(box.list.top(), 0u);
}

TEST(TerminalFrame, ItsClientFillsTheTerminalAndAResizeIsTheFramesNewSize) {
    FramedListBox box;
    RecordingFrameHandler handler;
    handler.handleEventsFor(&box.frame);
    TestDriver::pumpEvents();
    EXPECT_EQ(box.frame.rect(), IRectangle(100, 100, 300, 400)) << "the place the program gave is answered";
    // The client has the whole terminal, whatever size the program gave the frame.
    EXPECT_EQ(box.list.rect(), IRectangle(0, 0, desktop().columns() * cellWidth, desktop().rows() * cellHeight));
    TestDriver::resizeByHand(box.frame, {320, 160});
    TestDriver::pumpEvents();
    EXPECT_EQ(box.list.rect(), IRectangle(0, 0, 320, 160));
    // The upper left corner stays at (100, 400) and y counts upwards, so the bottom is 400 - 160 =
    // 240 and the right edge 100 + 320 = 420.
    EXPECT_EQ(box.frame.rect(), IRectangle(100, 240, 420, 400));
    // One event, whose old size is the 200 by 300 the program gave, not the terminal's.
    EXPECT_EQ(handler.sizes, (std::vector<std::pair<ISize, ISize>>{{{200, 300}, {320, 160}}}));
    // The bar of the rows takes the last column.
    EXPECT_EQ(TestDriver::areaSize(box.list), ISize(312, 160));
    // The terminal gets a size of 60 by 24 again, and the desktop has to be told, or later tests
    // would run on 40 by 10 cells.
    dynamic_cast<MemoryScreen&>(desktop().device()).resize(60, 24);
    desktop().screenResized();
}

}  // namespace
