// The value a program keeps with each item: it moves with its item through
// every edit, as a parallel vector the program mends by hand would.
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Reads the value of every item in order, so one comparison checks both the values and the number
// of items.
std::vector<std::uintptr_t> dataOf(const IListBox& list) {
    std::vector<std::uintptr_t> data;
    for (std::size_t i = 0; i < list.count(); ++i) data.push_back(list.itemData(i));
    return data;
}

struct EditCase {
    const char* shows;
    std::function<void(IListBox&)> edit;  // on four items whose values are 10, 11, 12, 13
    // One value for each item left after the edit. A wrong count fails as well as a wrong value.
    std::vector<std::uintptr_t> expected;
    friend void PrintTo(const EditCase& c, std::ostream* out) { *out << c.shows; }
};

class ItemDataFollowsItsItem : public testing::TestWithParam<EditCase> {};

TEST_P(ItemDataFollowsItsItem, AcrossAnEdit) {
    FramedListBox box;
    box.addItems(4);
    // None of the values is zero, so that an old item's value can be told from the zero a new item
    // starts with.
    for (std::size_t i = 0; i < 4; ++i) box.list.setItemData(i, 10 + i);
    GetParam().edit(box.list);
    EXPECT_EQ(dataOf(box.list), GetParam().expected);
}

// An insert shifts the values behind it and leaves zero in the gap, a remove closes the gap, and a
// new text leaves the value alone. The last case makes sure that 10 does not come back for an item
// added after removeAll.
INSTANTIATE_TEST_SUITE_P(
    Edits, ItemDataFollowsItsItem,
    testing::Values(EditCase{"insertAtTheFrontStartsAtZero", [](IListBox& l) { l.insertItem(0, "new"); }, {0, 10, 11, 12, 13}},
                    EditCase{"insertInTheMiddle", [](IListBox& l) { l.insertItem(2, "new"); }, {10, 11, 0, 12, 13}},
                    EditCase{"appendStartsAtZero", [](IListBox& l) { l.addItem("new"); }, {10, 11, 12, 13, 0}},
                    EditCase{"removeTheFirst", [](IListBox& l) { l.remove(0); }, {11, 12, 13}},
                    EditCase{"removeInTheMiddle", [](IListBox& l) { l.remove(2); }, {10, 11, 13}},
                    EditCase{"removeTheLast", [](IListBox& l) { l.remove(3); }, {10, 11, 12}},
                    EditCase{"replacingTheTextKeepsIt", [](IListBox& l) { l.setItemText(1, "new text"); }, {10, 11, 12, 13}},
                    EditCase{"setAgain", [](IListBox& l) { l.setItemData(2, 0).setItemData(3, 99); }, {10, 11, 0, 99}},
                    EditCase{"removeAllThenAddStartsAtZero", [](IListBox& l) { l.removeAll().addItem("again"); }, {0}}),
    [](const auto& info) { return std::string(info.param.shows); });

// The fault it catches: a value stored past the ones set so far, or after a
// run of items that never had one, landing on the wrong item.
TEST(ItemData, AValueSetFarBeyondTheOthersStaysWithItsItem) {
    FramedListBox box;
    box.addItems(1000);
    // The far value is set first, with no value before it, and the near one afterwards.
    box.list.setItemData(700, 7);
    box.list.setItemData(3, 3);
    // Both values move down, to 699 and 2. The insert at 500 then pushes only the far one back up
    // to 700, and the list has a thousand items again.
    box.list.remove(0);
    box.list.insertItem(500, "new");
    std::vector<std::uintptr_t> expected(1000, 0);
    expected[2] = 3;
    expected[700] = 7;
    EXPECT_EQ(dataOf(box.list), expected);
}

// The values at the ends of what a program may store: the address of an object and the largest
// number, both of which must come back unchanged.
TEST(ItemData, HoldsAnyValueOfPointerSize) {
    FramedListBox box;
    box.addItems(2);
    int target = 0;
    box.list.setItemData(0, reinterpret_cast<std::uintptr_t>(&target));
    box.list.setItemData(1, std::numeric_limits<std::uintptr_t>::max());
    EXPECT_EQ(reinterpret_cast<int*>(box.list.itemData(0)), &target);
    EXPECT_EQ(box.list.itemData(1), std::numeric_limits<std::uintptr_t>::max());
    // Reading outside the list answers zero, where setting throws. Zero alone therefore does not
    // tell whether the item exists.
    EXPECT_EQ(box.list.itemData(2), 0u) << "outside the list";
    EXPECT_EQ(box.list.itemData(IListBox::notFound), 0u);
}

TEST(ItemData, SettingItOutsideTheListThrowsAndChangesNothing) {
    FramedListBox box;
    box.addItems(2);
    // Gives the list a value to lose. Item 0 never had one and must still read as zero after the
    // two refused calls.
    box.list.setItemData(1, 5);
    EXPECT_THROW(box.list.setItemData(2, 1), std::out_of_range);
    EXPECT_THROW(box.list.setItemData(IListBox::notFound, 1), std::out_of_range);
    EXPECT_EQ(dataOf(box.list), (std::vector<std::uintptr_t>{0, 5}));
}

TEST(ItemData, OfAListWhoseWindowIsGoneIsRefusedAndReadsAsZero) {
    auto frame = std::make_unique<IFrameWindow>(1);
    IListBox list(5, frame.get(), frame.get(), IRectangle(), IListBox::defaultStyle());
    list.addItem("kept");
    // Not zero, so that the zero read at the end can only mean that the window is gone.
    list.setItemData(0, 42);
    frame.reset();
    EXPECT_THROW(list.setItemData(0, 1), std::logic_error);
    EXPECT_EQ(list.itemData(0), 0u);
}

TEST(ItemData, DoesNotChangeTheItemsGeneration) {
    FramedListBox box;
    box.addItems(3);
    // Taken after the items were added, since only the effect of setItemData is in question. Code
    // that watches this number is not told of a new value.
    const std::uint64_t generation = box.list.itemsGeneration();
    box.list.setItemData(1, 9);
    EXPECT_EQ(box.list.itemsGeneration(), generation) << "a program's value is no change of what the items read as";
}

}  // namespace
