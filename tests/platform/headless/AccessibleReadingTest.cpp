// What assistive tools read of a list box and what they may do, as the core
// answers every backend's bridge.
#include "HeadlessWindows.hpp"
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Three columns; each item answers fewer cells than that when its text says so.
class ColumnOwner : public RecordingDrawHandler {
public:
    bool queryColumns(IListBoxColumnsEvent& event) override {
        event.addColumn({IString("A"), 0, 100}).addColumn({IString("B"), 100, 100}).addColumn({IString("C"), 250, 100});
        return true;
    }
    bool queryItemText(IListBoxItemTextEvent& event) override {
        const std::size_t cells = event.itemId() % 4;
        for (std::size_t c = 0; c < cells; ++c) event.addCell(IString("cell " + std::to_string(c)));
        event.setText(IString("row " + std::to_string(event.itemId())));
        return true;
    }
};

class AccessibleReading : public testing::Test {
protected:
    void SetUp() override {
        owner.handleEventsFor(&box.list);
        box.addItems(40);
        box.list.setFocus();
        TestDriver::pumpEvents();
    }
    ListBoxOwner& tool() { return peerOf(box.list).owner(); }

    FramedListBox box;  // 200 by 300, rows 20 high
    ColumnOwner owner;
};

// The fault it catches: every cell of the current row reported the focus.
TEST_F(AccessibleReading, OnlyTheFirstCellOfTheRowWithTheKeyboardIsFocused) {
    box.list.select(2);
    EXPECT_TRUE(tool().accessibleCellState(2, 0).focused);
    EXPECT_FALSE(tool().accessibleCellState(2, 1).focused);
    EXPECT_FALSE(tool().accessibleCellState(1, 0).focused);
    EXPECT_TRUE(tool().accessibleCellState(2, 2).selected) << "the whole row is selected";
}

// The fault it catches: a cell that showed in part was reported off screen.
TEST_F(AccessibleReading, ACellIsShownWhileAnyOfItShows) {
    // 150 by 290: the second column and the fifteenth row are cut by the edges.
    box.frame.moveSizeTo(IRectangle(100, 100, 250, 390));
    TestDriver::pumpEvents();
    ASSERT_EQ(peerOf(box.list).areaSize(), (ISize{150, 290}));
    EXPECT_TRUE(tool().accessibleCellState(0, 1).shown) << "the second column, cut by the list's right edge";
    EXPECT_FALSE(tool().accessibleCellState(0, 2).shown) << "the third column, wholly right of it";
    EXPECT_TRUE(tool().accessibleCellState(14, 0).shown) << "the row cut by the bottom edge";
    EXPECT_FALSE(tool().accessibleCellState(15, 0).shown);
    box.list.setTop(20);
    EXPECT_FALSE(tool().accessibleCellState(0, 0).shown);
    EXPECT_TRUE(tool().accessibleCellState(20, 0).shown);
}

// The fault it catches: an item that answered fewer cells than there are
// columns was read past its cells.
TEST_F(AccessibleReading, ACellTheOwnerDidNotAnswerReadsEmpty) {
    EXPECT_EQ(tool().accessibleColumnCount(), 3u);
    EXPECT_EQ(tool().accessibleCellText(1, 0), "cell 0");
    EXPECT_EQ(tool().accessibleCellText(1, 1), "");
    EXPECT_EQ(tool().accessibleCellText(4, 2), "");
    EXPECT_EQ(tool().accessibleCellText(3, 2), "cell 2");
    EXPECT_EQ(tool().accessibleRowText(3), "row 3");
}

TEST_F(AccessibleReading, ACellIsFoundWhereItLies) {
    EXPECT_EQ(tool().accessibleCellAt({150, 45}), (std::pair<std::size_t, std::size_t>{2, 1}));
    EXPECT_EQ(tool().accessibleCellAt({220, 45}), std::nullopt) << "between the second and third columns";
    EXPECT_EQ(tool().accessibleCellRect(2, 1), (PixelRect{100, 40, 100, 20}));
}

// Three columns, whose items are fields between bars that the owner cuts as
// they lie; it notes what it was asked for.
class FieldOwner : public ColumnOwner {
public:
    struct Asked {
        std::size_t first, most, bytes;
        friend bool operator==(const Asked&, const Asked&) = default;
    };
    bool queryItemFields(IListBoxItemFieldsEvent& event) override {
        asked.push_back({event.firstField(), event.maxFields(), event.maxBytes()});
        const std::string_view bytes = event.itemBytes();
        for (std::size_t field = 0, from = 0;; ++field) {
            const std::size_t to = std::min(bytes.find('|', from), bytes.size());
            if (field >= event.firstField()) event.addField(bytes.substr(from, to - from), bytes.substr(to, 3) == "|..");
            if (to == bytes.size()) return true;
            from = to + 1;
        }
    }
    std::vector<Asked> asked;
};

class ReadingFields : public testing::Test {
protected:
    void SetUp() override {
        owner.handleEventsFor(&box.list);
        box.list.setFocus();
    }
    ListBoxOwner& tool() { return peerOf(box.list).owner(); }

    FramedListBox box;
    FieldOwner owner;
};

constexpr const char* ellipsis = "\xE2\x80\xA6";

TEST_F(ReadingFields, ACellIsTheFieldOfItsColumnAskedForAlone) {
    box.list.addItem("a|b b|");
    EXPECT_EQ(tool().accessibleCellText(0, 1), "b b");
    EXPECT_EQ(owner.asked, (std::vector<FieldOwner::Asked>{{1, 1, 4096}})) << "more than the one field, or all of it, was asked for";
    EXPECT_EQ(tool().accessibleCellText(0, 2), "");
    EXPECT_EQ(tool().accessibleCellText(0, 0), "a");
    EXPECT_EQ(tool().accessibleRowText(0), "row 0") << "the row reads as the owner's text";
}

TEST_F(ReadingFields, AHugeFieldIsReadAsItsStartCutAtACharacterWithAMark) {
    std::string huge = "x";
    for (int k = 0; k < 50'000; ++k) huge += "\xC3\xA9";  // é: byte 4096 lies inside one
    box.list.addItem(("short|" + huge).c_str());
    std::string expected = "x";
    for (int k = 0; k < 2047; ++k) expected += "\xC3\xA9";
    EXPECT_EQ(tool().accessibleCellText(0, 1), expected + ellipsis);
    EXPECT_EQ(tool().accessibleCellText(0, 0), "short");
}

TEST_F(ReadingFields, AFieldTheOwnerSaysGoesOnEndsInTheMark) {
    box.list.addItem("start|..");
    EXPECT_EQ(tool().accessibleCellText(0, 0), std::string("start") + ellipsis);
}

TEST(Reading, AHugeItemOfAListIsReadAsItsStartWithAMark) {
    FramedListBox box;
    box.list.setOwnerDraw(false);
    box.list.addItem(std::string(100'000, 'y').c_str());
    EXPECT_EQ(peerOf(box.list).owner().accessibleCellText(0, 0), std::string(4096, 'y') + ellipsis);
    EXPECT_EQ(peerOf(box.list).owner().accessibleRowText(0), std::string(4096, 'y') + ellipsis);
}

class Reverting : public RecordingSelectHandler {
public:
    explicit Reverting(IListBox& list) : list_(list) {}
    bool selectionChanged(IListBoxSelectEvent& event) override {
        if (event.index() == 5) list_.select(IListBox::notFound);
        return true;
    }

private:
    IListBox& list_;
};

// The fault it catches: a tool's selectRow reported success and selected nothing.
TEST_F(AccessibleReading, SelectingAndDeselectingAnswerWhatCameOfIt) {
    EXPECT_TRUE(tool().accessibleSelect(3));
    EXPECT_EQ(box.list.selection(), 3u);
    EXPECT_FALSE(tool().accessibleSelect(40)) << "past the end";
    EXPECT_FALSE(tool().accessibleDeselect(2)) << "a row that is not selected";
    EXPECT_TRUE(tool().accessibleDeselect(3));
    EXPECT_EQ(box.list.selection(), IListBox::notFound);

    Reverting program(box.list);
    program.handleEventsFor(&box.list);
    EXPECT_FALSE(tool().accessibleSelect(5)) << "the program took the selection back";
    EXPECT_EQ(box.list.selection(), IListBox::notFound);
}

// Tools see the same rows selected as the program, and where several may
// be selected, a tool's selection adds a row as Ctrl+click does.
TEST_F(AccessibleReading, ToolsSeeAndChangeSeveralSelectedRows) {
    EXPECT_FALSE(tool().isAccessibleMultiSelectable());
    box.list.setSelectionStyle(IListBox::SelectionStyle::extended);
    EXPECT_TRUE(tool().isAccessibleMultiSelectable());
    box.list.setSelected(2).setSelected(9);
    EXPECT_EQ(tool().accessibleSelectedRows(), (std::vector<std::size_t>{2, 9}));
    EXPECT_EQ(tool().accessibleSelectedCount(), 2u);
    EXPECT_TRUE(tool().accessibleCellState(9, 1).selected) << "every cell of a selected row";

    EXPECT_TRUE(tool().accessibleSelect(5));
    EXPECT_EQ(box.list.selectedItems(), (std::vector<std::size_t>{2, 5, 9}));
    EXPECT_EQ(tool().accessibleCurrentRow(), 5u);
    EXPECT_TRUE(tool().accessibleDeselect(2));
    EXPECT_EQ(box.list.selectedItems(), (std::vector<std::size_t>{5, 9}));

    box.list.selectAll();
    EXPECT_EQ(tool().accessibleSelectedCount(), 40u);
}

}  // namespace
