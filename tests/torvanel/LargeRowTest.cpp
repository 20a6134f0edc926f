#include "ControlFixture.hpp"
#include "CallLog.hpp"

#include "ViewerColumns.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class LargeRow : public ControlTest {};

// Only as much of a row is split as there are columns; the rest of a 50 MB
// row is never copied or scanned.
TEST_F(LargeRow, FiftyMegabyteRowDrawsItsFirstFields) {
    ColumnListBox::setDefaultDelimiter(',');
    std::string row = "alpha,beta,,gamma, delta ,epsilon,zeta,eta,";
    row.reserve(50u << 20);
    while (row.size() < (50u << 20)) row += "field,,more,";

    auto box = makeControl();
    configureViewerTable(*box);
    box->addItem(row.c_str());
    IListBoxDrawItemEvent event(&space, IRectangle(0, 0, 525, 32), 0, box.get());
    EXPECT_TRUE(box->drawItem(event));
    EXPECT_EQ(textsDrawn(space.calls()),
              (std::vector<std::string>{"", "alpha", "beta,gamma", "delta", "epsilon", "zeta", "eta", "field,more"}));
}

// A field of `size` bytes whose start, middle and end can be told apart.
std::string hugeField(char name, std::size_t size) {
    std::string field(size, name);
    for (std::size_t at = 90; at < size - 90; at += 97) field[at] = ' ';
    field.replace(1, 5, "start");
    field.replace(size / 2 - 3, 6, "middle");
    field.replace(size - 4, 3, "end");
    return field;
}

// A field longer than its drawing calls can show is handed to them only
// where they read it: its start for a left-aligned or wrapped column, its end
// for a right-aligned one, around its middle for a centred one. Each is then
// drawn as the whole field would be.
TEST_F(LargeRow, HugeFieldsAreHandedOutOnlyWhereTheyCanBeShown) {
    ColumnListBox::setDefaultDelimiter(',');
    constexpr std::size_t size = 300'000;
    std::vector<std::string> fields;
    std::string row;
    for (char name = 'a'; name < 'a' + 7; ++name) {
        fields.push_back(hugeField(name, size));
        row += (row.empty() ? "" : ",") + fields.back();
    }
    auto box = makeControl();
    configureViewerTable(*box);
    box->addItem(row.c_str());
    IListBoxDrawItemEvent event(&space, IRectangle(0, 0, 525, 32), 0, box.get());
    ASSERT_TRUE(box->drawItem(event));

    // What each column's first call gets, by the column's flags.
    const std::vector<LBColumnAttr> columns = box->columns();
    std::vector<std::string> expected{""};
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::size_t reach = WinDrawTextReach(columns[k].usWidth);
        const std::string& field = fields[k];
        const ULONG flags = columns[k].ulStyle;
        if (flags & DT_WORDBREAK) expected.push_back(field.substr(0, reach));
        else if (flags & DT_RIGHT) expected.push_back(field.substr(size - reach));
        else if (flags & DT_CENTER) expected.push_back(field.substr(size / 2 - reach, 2 * reach));
        else expected.push_back(field.substr(0, reach));
    }
    const std::vector<std::string> drawn = textsDrawn(space.calls());
    std::size_t longest = 0;
    for (const std::string& text : drawn) longest = std::max(longest, text.size());
    EXPECT_LE(longest, 2 * WinDrawTextReach(70)) << "a call was handed more than it can show";
    for (const std::string& text : expected) {
        if (text.empty()) continue;
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), text), drawn.end())
            << "no call was handed \"" << text.substr(0, 20) << "...\" (" << text.size() << " bytes)";
    }
}

// A field up to twice the reach is handed out whole, as a centred line reads
// the reach on either side of its middle; only a longer one is cut, where its
// line is read.
TEST_F(LargeRow, FieldsUpToTwiceTheReachAreHandedOutWholeAndLongerOnesWhereTheyAreRead) {
    const std::size_t reach = WinDrawTextReach(70);
    struct Part {
        std::size_t from, length;
    };
    const auto whole = [](std::size_t size) { return Part{0, size}; };
    const auto start = [&](std::size_t) { return Part{0, reach}; };
    const auto end = [&](std::size_t size) { return Part{size - reach, reach}; };
    const auto middle = [&](std::size_t size) { return Part{size / 2 - reach, 2 * reach}; };
    const struct {
        const char* shows;
        ULONG flags;
        std::size_t size;
        std::function<Part(std::size_t)> handed;
    } cases[] = {
        {"left, a byte past the reach", DT_LEFT, reach + 1, whole},
        {"left, twice the reach", DT_LEFT, 2 * reach, whole},
        {"left, longer: its start", DT_LEFT, 2 * reach + 1, start},
        {"right, a byte past the reach", DT_RIGHT, reach + 1, whole},
        {"right, twice the reach", DT_RIGHT, 2 * reach, whole},
        {"right, longer: its end", DT_RIGHT, 2 * reach + 1, end},
        {"centred, a byte past the reach", DT_CENTER, reach + 1, whole},
        {"centred, a byte short of twice the reach", DT_CENTER, 2 * reach - 1, whole},
        {"centred, twice the reach", DT_CENTER, 2 * reach, whole},
        {"centred, longer: around its middle", DT_CENTER, 2 * reach + 1, middle},
        {"centred, far longer", DT_CENTER, 10 * reach, middle},
        {"one broken line, twice the reach", DT_WORDBREAK | DT_VCENTER, 2 * reach, whole},
        {"one broken line, longer: its start", DT_WORDBREAK | DT_VCENTER, 2 * reach + 1, start},
        {"wrapped, a byte past the reach", DT_WORDBREAK, reach + 1, whole},
        {"wrapped, longer: its start", DT_WORDBREAK | DT_CENTER, 2 * reach + 1, start},
    };
    for (const auto& c : cases) {
        const std::string field = hugeField('f', c.size);
        auto box = makeControl();
        box->addColumn(0, 70, c.flags);
        box->addItem(field.c_str());
        space.clear();
        IListBoxDrawItemEvent event(&space, IRectangle(0, 0, 70, 16), 0, box.get());
        box->drawItem(event);
        const std::vector<std::string> texts = textsDrawn(space.calls());
        ASSERT_GE(texts.size(), 2u) << c.shows << ": the erasing call and the field's";
        const Part part = c.handed(c.size);
        EXPECT_EQ(texts[1], field.substr(part.from, part.length)) << c.shows;
    }
}

// Rows are cut once and then found again; an edit of the items cuts them anew.
TEST_F(LargeRow, EditedRowsAreCutAnew) {
    ColumnListBox::setDefaultDelimiter(',');
    auto box = makeControl();
    addColumns(*box, {{0, 100, DT_LEFT}, {100, 100, DT_LEFT}});
    box->addItem("one,first");
    auto drawnOf = [&](std::size_t item) {
        space.clear();
        IListBoxDrawItemEvent event(&space, IRectangle(0, 0, 200, 16), item, box.get());
        box->drawItem(event);
        std::vector<std::string> texts = textsDrawn(space.calls());
        texts.erase(texts.begin());  // the erasing call
        return texts;
    };
    EXPECT_EQ(drawnOf(0), (std::vector<std::string>{"one", "first"}));
    box->setItemText(0, "two,second");
    EXPECT_EQ(drawnOf(0), (std::vector<std::string>{"two", "second"})) << "a replaced row";
    box->insertItem(0, "zero,before");
    EXPECT_EQ(drawnOf(0), (std::vector<std::string>{"zero", "before"})) << "a row inserted before";
    EXPECT_EQ(drawnOf(1), (std::vector<std::string>{"two", "second"})) << "the row moved on";
    box->remove(0);
    EXPECT_EQ(drawnOf(0), (std::vector<std::string>{"two", "second"})) << "the row moved back";
    box->removeAll();
    box->addItem("three,third");
    EXPECT_EQ(drawnOf(0), (std::vector<std::string>{"three", "third"})) << "a row of a list emptied and filled again";
    ColumnListBox::setDefaultDelimiter(';');
    EXPECT_EQ(drawnOf(0), (std::vector<std::string>{"three,third", ""})) << "another delimiter";
}

}  // namespace
