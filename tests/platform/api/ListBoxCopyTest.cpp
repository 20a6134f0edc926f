// The copy key puts the selected items' text on the clipboard, one a line.
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* tabbedText = "Gr\xC3\xBC\xC3\x9F" "e\tmit Tab";  // Grüße<TAB>mit Tab

class Copying : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        box.list.setOwnerDraw(GetParam());
        box.list.addItem("first");
        box.list.addItem(tabbedText);
        box.list.addItem("  spaced  ");
        TestDriver::setClipboardText("before");
    }
    void copy() { TestDriver::pressKey(box.list, TestDriver::Key::Copy); }

    FramedListBox box;
};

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
    TestDriver::pressKey(box.list, TestDriver::Key::Space, TestDriver::control);
    ASSERT_EQ(box.list.selection(), IListBox::notFound);
    copy();
    EXPECT_EQ(TestDriver::clipboardText(), "before");
}

TEST_P(Copying, PutsEverySelectedItemOnALineOfItsOwnInTheListsOrder) {
    box.list.setSelectionStyle(IListBox::SelectionStyle::multiple);
    box.list.addItem("two\nlines");
    box.list.setSelected(3).setSelected(2).setSelected(0);
    copy();
    EXPECT_EQ(TestDriver::clipboardText(), "first\n  spaced  \ntwo lines") << "a line end inside a row would part it in two";
    box.list.selectAll();
    copy();
    EXPECT_EQ(TestDriver::clipboardText(), std::string("first\n") + tabbedText + "\n  spaced  \ntwo lines");
}

INSTANTIATE_TEST_SUITE_P(, Copying, testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "ownerDrawn" : "plain"); });

}  // namespace
