// What assistive tools are told, and when: the core decides, the backend's
// bridge only passes it on.
#include "HeadlessWindows.hpp"
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = AccessibleChange::Kind;
using Key = TestDriver::Key;

AccessibleChange change(Kind kind, std::size_t row, std::size_t count = 1) { return AccessibleChange{kind, row, count}; }

class Announcements : public testing::Test {
protected:
    void SetUp() override {
        box.addItems(10);
        box.list.setFocus();
        TestDriver::pumpEvents();
        heard().clear();
    }
    std::vector<AccessibleChange>& heard() { return peerOf(box.list).announced(); }

    FramedListBox box;
};

TEST_F(Announcements, AKeyTellsOfTheSelectionAndThenOfTheRowWithTheKeyboard) {
    box.list.select(3);
    heard().clear();
    TestDriver::pressKey(box.list, Key::Down);
    EXPECT_EQ(heard(), (std::vector{change(Kind::deselected, 3), change(Kind::selected, 4), change(Kind::focused, 4)}));
}

// The fault it catches: a screen reader's focus jumped to a list the program
// selected in while the keyboard was elsewhere.
TEST_F(Announcements, AProgramSelectingWhileTheKeyboardIsElsewhereMovesNoFocus) {
    TestDriver::moveFocusAway(box.list);
    heard().clear();
    box.list.select(6);
    EXPECT_EQ(heard(), (std::vector{change(Kind::selected, 6)}));
}

TEST_F(Announcements, TheListGettingTheKeyboardBackTellsOfItsRow) {
    box.list.select(2);
    TestDriver::moveFocusAway(box.list);
    heard().clear();
    box.list.setFocus();
    TestDriver::pumpEvents();
    EXPECT_EQ(heard(), (std::vector{change(Kind::focused, 2)}));
}

TEST_F(Announcements, EditsTellWhichRowsMovedOrChanged) {
    box.list.insertItem(4, "new");
    box.list.setItemText(0, "changed");
    box.list.remove(7);
    box.list.addItem("appended");
    box.list.addItem("appended too");
    TestDriver::pumpEvents();
    EXPECT_EQ(heard(), (std::vector{change(Kind::rowsInserted, 4), change(Kind::rowChanged, 0), change(Kind::rowsRemoved, 7),
                                    change(Kind::rowsInserted, 10, 2)}))
        << "appends are told together, once laid out";
}

// The fault it catches: the keyboard's row went to the top when the row it
// was on went, and tools heard nothing of it.
TEST_F(Announcements, RemovingTheRowWithTheKeyboardTellsOfTheRowTakingItsPlace) {
    box.list.select(9);
    heard().clear();
    box.list.remove(9);
    EXPECT_EQ(heard(), (std::vector{change(Kind::rowsRemoved, 9), change(Kind::focused, 8)}));
}

// A row or two changing is told row by row, the deselected first; more at
// once are told as one change within the list, which a tool reads again.
TEST_F(Announcements, ManyRowsChangingAtOnceAreToldAsOneChange) {
    box.list.setSelectionStyle(IListBox::SelectionStyle::extended);
    TestDriver::click(box.list, {10, 20 * 2 + 5});
    heard().clear();
    TestDriver::click(box.list, {10, 20 * 6 + 5}, TestDriver::shift);
    EXPECT_EQ(heard(), (std::vector{change(Kind::selectionWithin, 0, 0), change(Kind::focused, 6)}));
    heard().clear();
    TestDriver::click(box.list, {10, 20 * 8 + 5}, TestDriver::control);
    EXPECT_EQ(heard(), (std::vector{change(Kind::selected, 8), change(Kind::focused, 8)}));
    heard().clear();
    box.list.selectAll();
    box.list.deselectAll();
    EXPECT_EQ(heard(), (std::vector{change(Kind::selectionWithin, 0, 0), change(Kind::selectionWithin, 0, 0)}));
}

// In the multiple style the keys move the keyboard's row and select nothing.
TEST_F(Announcements, AKeyThatSelectsNothingTellsOnlyOfTheRowWithTheKeyboard) {
    box.list.setSelectionStyle(IListBox::SelectionStyle::multiple);
    box.list.setSelected(3);
    heard().clear();
    TestDriver::pressKey(box.list, Key::Down);
    TestDriver::pressKey(box.list, Key::Space);
    EXPECT_EQ(heard(), (std::vector{change(Kind::focused, 1), change(Kind::selected, 1)}));
}

}  // namespace
