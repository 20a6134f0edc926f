// The copy key puts the selected items' text on the clipboard, one a line.
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>

namespace {

// Split in two because a hex escape takes in every hex digit that follows, and the "e" would be
// read as part of \x9F.
constexpr const char* tabbedText = "Gr\xC3\xBC\xC3\x9F" "e\tmit Tab";  // Grüße<TAB>mit Tab

// The parameter says whether the list is owner drawn; each test runs both ways and expects the
// same bytes.
class Copying : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        box.list.setOwnerDraw(GetParam());
        box.list.addItem("first");
        box.list.addItem(tabbedText);
        box.list.addItem("  spaced  ");
        // A known text that no item has, so that a copy that did nothing can be told from one that
        // did.
        TestDriver::setClipboardText("before");
    }
    void copy() { TestDriver::pressKey(box.list, TestDriver::Key::Copy); }

    FramedListBox box;
};

// The tab in the one item and the outer spaces in the other must arrive unchanged.
TEST_P(Copying, PutsTheSelectedItemsBytesOnTheClipboard) {
    box.list.select(1);
    copy();
    EXPECT_EQ(TestDriver::clipboardText(), tabbedText);
    box.list.select(2);
    copy();
    EXPECT_EQ(TestDriver::clipboardText(), "  spaced  ");
}

TEST_P(Copying, WithoutASelectionLeavesTheClipboardAlone) {
    copy();
    EXPECT_EQ(TestDriver::clipboardText(), "before") << "the current row is not the selection";
    box.list.select(0);
    // Control and Space take the selection off row 0 again while it stays the current row. The
    // assertion makes sure of that before the second copy.
    TestDriver::pressKey(box.list, TestDriver::Key::Space, TestDriver::control);
    ASSERT_EQ(box.list.selection(), IListBox::notFound);
    copy();
    EXPECT_EQ(TestDriver::clipboardText(), "before");
}

TEST_P(Copying, PutsEverySelectedItemOnALineOfItsOwnInTheListsOrder) {
    box.list.setSelectionStyle(IListBox::SelectionStyle::multiple);
    box.list.addItem("two\nlines");
    // Selected from the bottom up, yet copied as rows 0, 2 and 3. The line end inside row 3
    // becomes a space, so three rows give three lines, with none ending in an extra line break.
    box.list.setSelected(3).setSelected(2).setSelected(0);
    copy();
    EXPECT_EQ(TestDriver::clipboardText(), "first\n  spaced  \ntwo lines") << "a line end inside a row would part it in two";
    box.list.selectAll();
    copy();
    EXPECT_EQ(TestDriver::clipboardText(), std::string("first\n") + tabbedText + "\n  spaced  \ntwo lines");
}

INSTANTIATE_TEST_SUITE_P(, Copying, testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "ownerDrawn" : "plain"); });

// An owner whose items are fields between bars, each the item's own bytes; it can fail.
class BarFields : public IListBoxDrawItemHandler {
public:
    // Cuts the bytes at each bar: "a|b c|d" gives "a" up to the bar at 1, "b c" up to the one at
    // 5, then "d" up to the size, 7. A bar at the very end yields one more, empty field, and an
    // empty item yields a single empty one.
    bool queryItemFields(IListBoxItemFieldsEvent& event) override {
        if (fails) throw std::bad_alloc();
        const std::string_view bytes = event.itemBytes();
        for (std::size_t field = 0, from = 0;; ++field) {
            // find() answers npos when no bar is left, and min() turns that into the size, which
            // marks the last field.
            const std::size_t to = std::min(bytes.find('|', from), bytes.size());
            // Fields before firstField() are still counted, to keep the numbering right, but not
            // handed over.
            if (field >= event.firstField()) event.addField(bytes.substr(from, to - from));
            if (to == bytes.size()) return true;
            from = to + 1;
        }
    }
    bool fails = false;
};

class CopyingFields : public testing::Test {
protected:
    void SetUp() override {
        owner.handleEventsFor(&box.list);
        TestDriver::setClipboardText("before");
    }
    // Selects the row, presses the key and reads the clipboard at once, so it suits only copies
    // that are finished within the key press. A copy that did not happen gives back the text from
    // before.
    std::string copied(std::size_t row) {
        box.list.select(row);
        TestDriver::pressKey(box.list, TestDriver::Key::Copy);
        return TestDriver::clipboardText();
    }

    FramedListBox box;
    BarFields owner;
};

TEST_F(CopyingFields, AnOwnersFieldsAreCopiedJoinedByTabsEachInItsCell) {
    for (const char* item : {"a|b c|d", "one", "x\ty|two\nlines|", "tab\tkept"}) box.list.addItem(item);
    EXPECT_EQ(copied(0), "a\tb c\td");
    EXPECT_EQ(copied(1), "one");
    // The third item has a tab and a line end within its fields, which become spaces so as not to
    // start new cells or lines. Its closing bar leaves an empty third field, hence the tab at the
    // end.
    EXPECT_EQ(copied(2), "x y\ttwo lines\t");
    EXPECT_EQ(copied(3), "tab\tkept") << "one field is copied byte for byte";
}

TEST_F(CopyingFields, AnOwnerThatFailsLeavesTheClipboardAsItWasAndTheWindowGoesOn) {
    box.list.addItem("a|b");
    box.list.addItem("c");
    owner.fails = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(copied(0), "before");
    const std::string said = testing::internal::GetCapturedStderr();
    // Exactly one line is logged for the failure, and it has to name the function that threw.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("queryItemFields"), std::string::npos) << said;
    // Shows that the window still handles keys after the failure: the selection moves from row 0
    // to row 1.
    TestDriver::pressKey(box.list, TestDriver::Key::Down);
    EXPECT_EQ(box.list.selection(), 1u);
    owner.fails = false;
    EXPECT_EQ(copied(1), "c");
}

// A row of more bytes than a step of copying copies.
class CopyingAHugeRow : public testing::Test {
protected:
    void SetUp() override {
        box.list.addItem("first");
        box.list.addItem(huge.c_str());
        box.list.addItem("last");
        box.list.select(1);
        TestDriver::setClipboardText("before");
        // The key is pressed here, so each test begins with the copy under way and steps in before
        // the loop is pumped to its end.
        TestDriver::pressKey(box.list, TestDriver::Key::Copy);
    }
    // Whether the clipboard holds expected once the copy is done; its size otherwise.
    static testing::AssertionResult copiedOnceDone(const std::string& expected) {
        // The clipboard leaves "before" in a single change, which is the sign that the copy is
        // done. The failure message gives sizes alone, as the texts may be 20 MiB long.
        pumpUntil([] { return TestDriver::clipboardText() != "before"; });
        const std::string text = TestDriver::clipboardText();
        if (text == expected) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the clipboard holds " << text.size() << " bytes, not " << expected.size();
    }

    // 20 << 20 is 20,971,520 letters, and " end" makes 20,971,524 bytes. The different ending
    // would be missing from a copy cut short.
    const std::string huge = std::string(std::size_t(20) << 20, 'h') + " end";
    FramedListBox box;
};

TEST_F(CopyingAHugeRow, IsCopiedInStepsWhileTheWindowAnswersKeys) {
    EXPECT_EQ(TestDriver::clipboardText(), "before") << "the whole row was copied at the key";
    // Moves the selection to row 2 in the middle of the copy, which must go on with row 1,
    // selected when the key was pressed.
    TestDriver::pressKey(box.list, TestDriver::Key::Down);
    EXPECT_EQ(box.list.selection(), 2u);
    EXPECT_TRUE(copiedOnceDone(huge)) << "what was copied is not the row the key copied";
}

TEST_F(CopyingAHugeRow, RowsInsertedOrRemovedBeforeItLeaveWhatIsCopied) {
    // The huge row moves from 1 to 2 and 3 with the insertions, then back to 2 as "one" is
    // removed. A copy that held on to index 1 would end up with "first".
    box.list.insertItem(0, "one");
    box.list.insertItem(0, "two");
    box.list.remove(1);
    EXPECT_TRUE(copiedOnceDone(huge));
}

TEST_F(CopyingAHugeRow, ChangedMeanwhileItIsCopiedAsItIsNow) {
    // The new text is far shorter than what may already be copied, so going on from the old
    // position would not give "changed".
    box.list.setItemText(1, "changed");
    EXPECT_TRUE(copiedOnceDone("changed"));
}

TEST_F(CopyingAHugeRow, RemovedMeanwhileItIsNotCopied) {
    box.list.remove(1);
    // No change of the clipboard is expected that could be waited for, so a fixed number of rounds
    // gives a wrong copy the chance to appear.
    pumpRounds(20);
    EXPECT_EQ(TestDriver::clipboardText(), "before");
}

}  // namespace
