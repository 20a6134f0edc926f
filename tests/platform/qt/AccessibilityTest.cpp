// What assistive tools read of list boxes and frames, through Qt's
// accessibility interfaces, as a platform's bridge to the tools reads them.
#include "QtWindows.hpp"
#include "WindowTestSupport.hpp"

#include <QAccessible>
#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

QAccessibleInterface* accessible(const IWindow& window) { return QAccessible::queryAccessibleInterface(&widgetOf(window)); }

std::string name(QAccessibleInterface* interface) { return interface->text(QAccessible::Name).toStdString(); }

// Offscreen there is no bridge to a tool, so no events are sent: the viewer's
// test over AT-SPI hears them.
class Accessibility : public testing::Test {};

// Answers two columns, each item's text and cells, and counts the items it is asked about.
class TwoColumnOwner : public RecordingDrawHandler {
public:
    bool queryColumns(IListBoxColumnsEvent& event) override {
        event.addColumn({IString("Name"), 0, 100}).addColumn({IString("Year"), 120, 60});
        return true;
    }
    bool queryItemText(IListBoxItemTextEvent& event) override {
        asked.insert(event.itemId());
        const std::string row = std::to_string(event.itemId());
        event.setText(IString("row " + row)).addCell(IString("name " + row)).addCell(IString("year " + row));
        return true;
    }
    std::set<std::size_t> asked;
};

TEST_F(Accessibility, APlainListBoxIsAListOfItsItemsNamedAfterItsFrame) {
    FramedListBox box;
    box.list.setOwnerDraw(false);
    box.addItems(3);
    pumpEvents();
    QAccessibleInterface* frame = accessible(box.frame);
    QAccessibleInterface* list = accessible(box.list);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(name(frame), QGuiApplication::applicationDisplayName().toStdString()) << "a frame without a title";
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(name(list), name(frame));
    ASSERT_EQ(list->childCount(), 3);
    QAccessibleInterface* item = list->child(2);
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(name(item), "item 2");
    EXPECT_EQ(item->parent(), list);
    EXPECT_EQ(list->indexOfChild(item), 2);
    EXPECT_EQ(list->child(2), item) << "a cell keeps its identity";
    EXPECT_FALSE(item->state().selected);
    box.list.select(2);
    EXPECT_TRUE(item->state().selected);
    EXPECT_TRUE(item->state().focused);
    EXPECT_EQ(list->focusChild(), item);
}

TEST_F(Accessibility, AnOwnerThatAnswersColumnsMakesATableOfCells) {
    FramedListBox box;
    TwoColumnOwner owner;
    owner.handleEventsFor(&box.list);
    box.addItems(4);
    pumpEvents();
    QAccessibleInterface* list = accessible(box.list);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(list->role(), QAccessible::Table);
    EXPECT_EQ((std::pair{table->rowCount(), table->columnCount()}), (std::pair{4, 2}));
    EXPECT_EQ(list->childCount(), 8);
    EXPECT_EQ(table->columnDescription(1).toStdString(), "Year");
    EXPECT_EQ(table->rowDescription(3).toStdString(), "row 3");
    QAccessibleInterface* cell = list->child(7);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(name(cell), "year 3");
    EXPECT_EQ(table->cellAt(3, 1), cell);
    EXPECT_EQ(cell->tableCellInterface()->table(), list);
    // The second column lies where the owner said, inside the row.
    const QRect row = table->cellAt(3, 0)->rect();
    EXPECT_EQ(cell->rect().left() - row.left(), 120);
    EXPECT_EQ(cell->rect().width(), 60);
    EXPECT_EQ(list->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
}

// A tool that reads one row of a huge list, and the focus and selection it
// asks about, make the list box read those rows alone.
TEST_F(Accessibility, OnlyTheRowsAToolAsksAboutAreRead) {
    FramedListBox box;
    TwoColumnOwner owner;
    owner.handleEventsFor(&box.list);
    constexpr int rows = 2'000'000;
    box.addItems(rows);
    box.frame.setFocus();
    box.list.select(10);
    pumpEvents();
    QAccessibleInterface* list = accessible(box.list);
    EXPECT_EQ(list->childCount(), 2 * rows);
    EXPECT_EQ(list->tableInterface()->selectedRows(), QList<int>{10});
    EXPECT_EQ(name(list->child(2 * rows - 1)), "year " + std::to_string(rows - 1));
    box.list.select(11);
    EXPECT_EQ(name(list->focusChild()), "name 11");
    EXPECT_TRUE(owner.asked.contains(rows - 1));
    for (std::size_t row : owner.asked) EXPECT_TRUE(row == 10 || row == 11 || row == rows - 1) << "read row " << row;
}

// A tool learns that it may select several rows, counts them without
// listing them all, and adds one to them by selectRow.
TEST_F(Accessibility, AListOfSeveralSelectedRowsTellsSoAndAddsTheRowsAToolSelects) {
    FramedListBox box;
    TwoColumnOwner owner;
    owner.handleEventsFor(&box.list);
    box.addItems(1000);
    pumpEvents();
    QAccessibleInterface* list = accessible(box.list);
    QAccessibleTableInterface* table = list->tableInterface();
    EXPECT_FALSE(list->state().multiSelectable);
    box.list.setSelectionStyle(IListBox::SelectionStyle::multiple);
    EXPECT_TRUE(list->state().multiSelectable);
    box.list.selectAll();
    EXPECT_EQ(table->selectedRowCount(), 1000);
    EXPECT_EQ(table->selectedCellCount(), 2000);
    box.list.deselectAll().setSelected(4);
    EXPECT_TRUE(table->selectRow(7));
    EXPECT_EQ(table->selectedRows(), (QList<int>{4, 7}));
    EXPECT_TRUE(table->unselectRow(4));
    EXPECT_EQ(box.list.selectedItems(), std::vector<std::size_t>{7});
}

class FailingOwner : public RecordingDrawHandler {
public:
    bool queryItemText(IListBoxItemTextEvent&) override { throw std::runtime_error("no text today"); }
};

TEST_F(Accessibility, AnOwnerThatFailsLeavesTheStoredText) {
    FramedListBox box;
    FailingOwner owner;
    owner.handleEventsFor(&box.list);
    box.addItems(2);
    pumpEvents();
    testing::internal::CaptureStderr();
    const std::string read = name(accessible(box.list)->child(1));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read, "item 1");
    EXPECT_NE(said.find("queryItemText: no text today"), std::string::npos) << said;
}

TEST_F(Accessibility, AHugeItemIsReadOnlyAsFarAsANameCarries) {
    FramedListBox box;
    box.list.setOwnerDraw(false);
    std::string text;
    for (int k = 0; k < 50'000; ++k) text += "\xC3\xA9";  // 100,000 bytes of two-byte characters
    box.list.addItem(text.c_str());
    pumpEvents();
    const QString read = accessible(box.list)->child(0)->text(QAccessible::Name);
    ASSERT_EQ(read.size(), 4 * 1024 / 2 + 1);
    EXPECT_EQ(read.chopped(1), QString(read.size() - 1, QChar(0xE9))) << "a character was cut";
    EXPECT_EQ(read.back(), QChar(0x2026)) << "no mark that the item goes on";
}

// The fault it catches: a tool that held the cell of a row kept reading it
// after the row was gone, now naming the row behind it.
TEST_F(Accessibility, CellsFromARemovedRowOnAreNewAndThoseBeforeItStay) {
    FramedListBox box;
    box.list.setOwnerDraw(false);
    box.addItems(6);
    pumpEvents();
    QAccessibleInterface* list = accessible(box.list);
    QAccessibleInterface* before = list->child(1);
    const QAccessible::Id removedId = QAccessible::uniqueId(list->child(3));
    const QAccessible::Id afterId = QAccessible::uniqueId(list->child(4));
    box.list.remove(3);
    // What the bridge hears when a tool listens; offscreen none does, so it is handed over here.
    QAccessibleTableModelChangeEvent change(list, QAccessibleTableModelChangeEvent::RowsRemoved);
    change.setFirstRow(3);
    change.setLastRow(3);
    list->tableInterface()->modelChange(&change);
    EXPECT_EQ(list->child(1), before);
    EXPECT_EQ(name(list->child(3)), "item 4");
    EXPECT_EQ(QAccessible::accessibleInterface(removedId), nullptr) << "the removed row's cell lives on";
    EXPECT_EQ(QAccessible::accessibleInterface(afterId), nullptr) << "a cell kept the row it named before";
}

}  // namespace
