// What the core has the backend paint: only what changed, plain items through
// the same canvas as owner-drawn ones, the mark of the current row.
#include "HeadlessWindows.hpp"
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Kind = PaintedCall::Kind;

// Returns copies in the order painted, so a later paint cannot change a list already taken.
std::vector<std::string> textsPainted(const IListBox& list) {
    std::vector<std::string> texts;
    for (const PaintedCall& call : peerOf(list).painted())
        if (call.kind == Kind::text) texts.push_back(call.text);
    return texts;
}

class Painting : public testing::Test {
protected:
    // Owner drawing is off, so the items' own texts are painted. Pumping finishes the first paint
    // here; otherwise it would mix with what a test changes. Sixty items are meant to overfill the
    // box, leaving item 59 out of sight.
    void SetUp() override {
        box.list.setOwnerDraw(false);
        box.addItems(60);
        TestDriver::pumpEvents();
    }

    FramedListBox box;
};

// The fault it catches: a new text showed only once something else repainted the row.
TEST_F(Painting, ANewTextRepaintsItsRowAndNothingElse) {
    box.list.setItemText(3, "renamed");
    TestDriver::pumpEvents();
    // The comparison is exact: it also fails if texts from the first paint are still in the
    // record.
    EXPECT_EQ(textsPainted(box.list), std::vector<std::string>{"renamed"});
}

TEST_F(Painting, ATextChangedOutOfSightPaintsNothing) {
    const std::size_t before = peerOf(box.list).paintCount();
    box.list.setItemText(59, "far below");
    TestDriver::pumpEvents();
    EXPECT_EQ(peerOf(box.list).paintCount(), before);
}

TEST_F(Painting, PlainItemsAreDrawnThroughTheCanvasInTheirColours) {
    box.list.select(1);
    // Paints at once, without waiting for events; the checks below need rows the selection did not
    // touch, such as item 0.
    TestDriver::repaintNow(box.list);
    const std::vector<std::string> texts = textsPainted(box.list);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "item 0");
    const auto selected = std::find_if(peerOf(box.list).painted().begin(), peerOf(box.list).painted().end(),
                                       [](const PaintedCall& call) { return call.kind == Kind::text && call.text == "item 1"; });
    // Must stop the test on failure, as the next line dereferences the iterator.
    ASSERT_NE(selected, peerOf(box.list).painted().end());
    EXPECT_EQ(selected->rgb, ULONG(box.list.hiliteForegroundColor().asRGBLong()));
}

TEST_F(Painting, TheSelectionMovingRepaintsTheRowsItLeftAndReached) {
    box.list.select(2);
    // Lets the first selection be painted by itself, so that item 2 has to be painted again for
    // losing the selection.
    TestDriver::pumpEvents();
    box.list.select(5);
    TestDriver::pumpEvents();
    const std::vector<std::string> texts = textsPainted(box.list);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "item 2"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "item 5"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "item 9"), texts.end()) << "a row that did not change was painted";
}

}  // namespace
