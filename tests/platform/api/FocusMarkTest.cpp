// The mark of the current row: where the keyboard is, shown while the list
// box has the focus, drawn over the owner's drawing and nowhere else.
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr std::uint32_t red = 0xFF0000;
constexpr int rowHeight = 20;
constexpr std::size_t rows = 10;

struct MarkCase {
    const char* shows;
    std::function<void(IListBox&)> steps;
    std::size_t markedRow;
    std::size_t selection;
    friend void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.shows; }
};

class FocusMark : public testing::TestWithParam<MarkCase> {
protected:
    void SetUp() override {
        box.handler.size = {300, rowHeight};
        box.handler.fillRGB = red;
        box.addItems(rows);
        box.list.setFocus();
        TestDriver::pumpEvents();
    }

    // The picture, and the requests the handler had, while painting it.
    Picture grabAndRecord(std::vector<RecordingDrawHandler::DrawRequest>& requests) {
        box.handler.draws.clear();
        TestDriver::repaintNow(box.list);
        requests = box.handler.draws;
        return grabItems(box.list);
    }

    FramedListBox box;
};

TEST_P(FocusMark, IsADottedFrameInsideTheCurrentRowOverTheOwnersDrawing) {
    if (TestDriver::showsCells()) GTEST_SKIP() << "a terminal shows nothing smaller than a cell";
    GetParam().steps(box.list);
    ASSERT_TRUE(box.list.hasFocus());
    std::vector<RecordingDrawHandler::DrawRequest> focusedRequests, unfocusedRequests;
    const Picture focused = grabAndRecord(focusedRequests);
    TestDriver::moveFocusAway(box.list);
    ASSERT_FALSE(box.list.hasFocus());
    const Picture unfocused = grabAndRecord(unfocusedRequests);
    EXPECT_EQ(box.list.selection(), GetParam().selection);

    // Without the focus, every row is as its owner drew it.
    for (int y = 0; y < int(rows) * rowHeight; ++y)
        for (int x = 0; x < unfocused.width; ++x) ASSERT_EQ(unfocused.at(x, y), red) << "at " << x << ", " << y;
    // With it, the frame one pixel inside the marked row is dotted in the
    // list's text colour on its background colour, from its top left on.
    const std::uint32_t dot = rgbOf(box.list.foregroundColor()), gap = rgbOf(box.list.backgroundColor());
    const int left = 1, right = focused.width - 2;
    const int top = int(GetParam().markedRow) * rowHeight + 1, bottom = top + rowHeight - 3;
    for (int y = 0; y < focused.height; ++y)
        for (int x = 0; x < focused.width; ++x) {
            const bool inside = x >= left && x <= right && y >= top && y <= bottom;
            const bool onFrame = inside && (x == left || x == right || y == top || y == bottom);
            const std::uint32_t expected = !onFrame ? unfocused.at(x, y) : (x - left + y - top) % 2 == 0 ? dot : gap;
            ASSERT_EQ(focused.at(x, y), expected) << "at " << x << ", " << y << (onFrame ? " on the frame" : "");
        }
    // The owner is asked to draw exactly as it is without the mark.
    ASSERT_EQ(focusedRequests.size(), unfocusedRequests.size());
    for (std::size_t i = 0; i < focusedRequests.size(); ++i) {
        EXPECT_EQ(focusedRequests[i].item, unfocusedRequests[i].item);
        EXPECT_EQ(focusedRequests[i].rect, unfocusedRequests[i].rect);
    }
}

using Key = TestDriver::Key;

INSTANTIATE_TEST_SUITE_P(
    , FocusMark,
    testing::Values(MarkCase{"OnTheFirstRowBeforeAnyIsSelected", [](IListBox&) {}, 0, IListBox::notFound},
                    MarkCase{"MovedAndSelectedByTheFirstDown", [](IListBox& list) { TestDriver::pressKey(list, Key::Down); }, 1, 1},
                    MarkCase{"OnTheSelectedRow", [](IListBox& list) { list.select(6); }, 6, 6},
                    MarkCase{"StaysWhenCtrlSpaceDeselects",
                             [](IListBox& list) {
                                 list.select(3);
                                 TestDriver::pressKey(list, Key::Space, TestDriver::control);
                             },
                             3, IListBox::notFound},
                    MarkCase{"OnTheClickedRow", [](IListBox& list) { TestDriver::click(list, {10, 4 * rowHeight + 5}); }, 4, 4}),
    [](const auto& info) { return std::string(info.param.shows); });

}  // namespace
