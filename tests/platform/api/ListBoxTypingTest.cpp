// Finding a row by typing the start of its text, as a person types.
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// A fixture with one framed list box, built afresh for each test. Tests fill it with add, type
// into it, and call pause where the next key is to begin a new prefix.
class Typing : public testing::Test {
protected:
    void add(const std::vector<const char*>& texts) {
        for (const char* text : texts) box.list.addItem(text);
        box.list.setFocus();
        grabItems(box.list);
    }
    void type(std::string_view text) { TestDriver::typeText(box.list, text); }
    // The 100 ms beyond the typing pause make sure it has run out; otherwise the next key could
    // still join the prefix before it.
    void pause() { std::this_thread::sleep_for(TestDriver::typingPause() + std::chrono::milliseconds(100)); }

    FramedListBox box;
};

TEST_F(Typing, KeysTypedTogetherFindTheRowThatStartsWithThemAll) {
    add({"apple", "Banana", "blueberry", "cherry"});
    type("b");
    EXPECT_EQ(box.list.selection(), 1u);
    // Without a pause this makes 'bl': Banana, selected by 'b', no longer fits and the search
    // moves on to row 2. The capital shows that case does not count.
    type("L");
    EXPECT_EQ(box.list.selection(), 2u) << "the keys did not make one prefix, 'bl'";
}

TEST_F(Typing, AfterAPauseTheSearchStartsAnewAfterTheCurrentRowAndWraps) {
    add({"apple", "banana", "avocado", "cherry"});
    type("c");
    EXPECT_EQ(box.list.selection(), 3u);
    pause();
    // The search starts after row 3, the last, and so wraps to row 0. The 'a' after the next pause
    // starts behind row 0, passes banana and stops at avocado, row 2.
    type("a");
    EXPECT_EQ(box.list.selection(), 0u) << "'ca' is no prefix; after the pause 'a' wraps round to the first row";
    pause();
    type("a");
    EXPECT_EQ(box.list.selection(), 2u);
}

TEST_F(Typing, OneLetterTypedAgainStepsThroughItsRows) {
    add({"b1", "a", "b2", "b3"});
    std::vector<std::size_t> selected;
    for (int i = 0; i < 4; ++i) {
        // No pause lies between the keys, yet no row has to start with 'bb': the same letter again
        // means the next row that has it. The first answer is 2, not 0, because the search starts
        // after row 0, which is current before anything is selected.
        type("b");
        selected.push_back(box.list.selection());
    }
    EXPECT_EQ(selected, (std::vector<std::size_t>{2, 3, 0, 2}));
}

TEST_F(Typing, FindsLettersOfOtherScriptsInEitherCase) {
    add({"Zoe", "\xC3\x89mile", "\xD0\x96\xD1\x83\xD0\xBA"});  // Émile, Жук
    // The stored and the typed letter differ in their second byte, 89 against A9, so comparing
    // bytes or folding ASCII letters alone would not find the row.
    type("\xC3\xA9");                                            // é
    EXPECT_EQ(box.list.selection(), 1u);
    pause();
    type("\xD0\xB6");  // ж
    EXPECT_EQ(box.list.selection(), 2u);
}

TEST_F(Typing, WhatNoRowStartsWithChangesNothing) {
    add({"apple", "banana"});
    box.list.select(1);
    type("z");
    EXPECT_EQ(box.list.selection(), 1u);
    // The pause drops the 'z', so that the space stands alone as the start of a new prefix.
    pause();
    TestDriver::pressKey(box.list, TestDriver::Key::Space);
    EXPECT_EQ(box.list.selection(), 1u) << "a space moved the selection";
}

// The fault it catches: a prefix longer than a row was matched against the
// bytes after it, which are the next row's.
TEST_F(Typing, APrefixLongerThanARowDoesNotMatchIt) {
    add({"zero", "ab", "cd", "abc"});
    // The first two keys stop at row 1, 'ab'. Once 'c' is added, that row read on into 'cd' would
    // give 'abcd' and seem to match; the right answer is row 3.
    type("abc");
    EXPECT_EQ(box.list.selection(), 3u);
}

TEST_F(Typing, TheRowFoundIsBroughtIntoView) {
    std::vector<std::string> texts;
    for (int i = 0; i < 500; ++i) texts.push_back("row " + std::to_string(i));
    texts.back() = "zebra";
    for (const std::string& text : texts) box.list.addItem(text.c_str());
    grabItems(box.list);
    type("z");
    ASSERT_EQ(box.list.selection(), 499u);
    // The division counts only rows that fit whole. In an area 290 high with items 20 high, shown
    // is 14, and the list must have scrolled to a top of at least 486 for row 499 to be in sight.
    const std::size_t shown = TestDriver::areaSize(box.list).height / box.handler.size.height;
    EXPECT_LE(box.list.top(), 499u);
    EXPECT_LT(499u, box.list.top() + shown) << "the row found is out of sight";
}

// An owner whose items are each one field, their stored text, that takes
// some 20 microseconds to cut: a search by typing looks through a thousand
// of them or so a step. It counts the items it is asked about.
class SlowFields : public IListBoxDrawItemHandler {
public:
    bool queryItemFields(IListBoxItemFieldsEvent& event) override {
        ++asked;
        // A busy wait, since a sleep this short can last many times longer and would make the
        // length of a search step unpredictable.
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(20);
             std::chrono::steady_clock::now() < until;) {
        }
        // One field takes in the whole text, so a question that starts at a later field gets none
        // added.
        if (event.firstField() == 0) event.addField(event.itemBytes());
        return true;
    }
    std::size_t asked = 0;
};

// Rows that take a search several steps, the last alone starting with "z".
class LongSearch : public Typing {
protected:
    // At 20 microseconds or more a row, going through them takes at least 80 ms.
    static constexpr std::size_t rows = 4000;
    void SetUp() override {
        owner.handleEventsFor(&box.list);
        for (std::size_t row = 0; row + 1 < rows; ++row) box.list.addItem(("row " + std::to_string(row)).c_str());
        box.list.addItem("zebra");
        box.list.setFocus();
        grabItems(box.list);
    }
    SlowFields owner;
};

TEST_F(LongSearch, OneKeyGoesOnLookingByItselfUntilItFindsTheRow) {
    type("z");
    EXPECT_EQ(box.list.selection(), IListBox::notFound) << "the key itself looked through every row";
    EXPECT_LT(owner.asked, rows);
    ASSERT_TRUE(pumpUntil([&] { return box.list.selection() == rows - 1; })) << "the search stopped short";
    EXPECT_LE(owner.asked, rows) << "a row was looked at twice";
    const std::size_t shown = TestDriver::areaSize(box.list).height / box.handler.size.height;
    EXPECT_LT(rows - 1, box.list.top() + shown) << "the row found is out of sight";
}

TEST_F(LongSearch, AKeyPressedMeanwhileIsAnsweredAndEndsTheSearch) {
    type("z");
    // Down moves from row 0, still current while the search runs, to row 1. Had the search
    // survived the key, the rounds pumped below would let it reach 'zebra' and take the selection
    // away.
    TestDriver::pressKey(box.list, TestDriver::Key::Down);
    EXPECT_EQ(box.list.selection(), 1u);
    pumpRounds(20);
    EXPECT_EQ(box.list.selection(), 1u) << "the search went on after the person had moved on";
}

TEST_F(LongSearch, ALongerPrefixGoesOnWithTheSameSearch) {
    type("z");
    // Rows already passed did not start with 'z' and so cannot start with 'ze'; the search can go
    // on from where it is instead of beginning again.
    type("e");
    ASSERT_TRUE(pumpUntil([&] { return box.list.selection() == rows - 1; }));
    EXPECT_LE(owner.asked, rows + 1) << "beside the current row checked for 'ze', every row once";
}

// The fault it catches: rows inserted while a search went on were not looked
// at when they lay before where it had got to.
TEST_F(LongSearch, RowsInsertedMeanwhileStartTheSearchAgainFromTheCurrentRow) {
    type("z");
    // The new row lies behind the point the first step reached. A search that merely went on would
    // miss it and select 'zebra', now at index 4000.
    box.list.insertItem(1, "zulu");
    ASSERT_TRUE(pumpUntil([&] { return box.list.selection() != IListBox::notFound; }));
    EXPECT_EQ(box.list.selection(), 1u);
}

TEST_F(LongSearch, RowsAppendedMeanwhileAreLookedAt) {
    type("y");
    box.list.addItem("yak");
    ASSERT_TRUE(pumpUntil([&] { return box.list.selection() != IListBox::notFound; }));
    EXPECT_EQ(box.list.selection(), rows);
}

class FailingFields : public IListBoxDrawItemHandler {
public:
    bool queryItemFields(IListBoxItemFieldsEvent& event) override {
        // Rows before this one get false, which hands the question on to the handler attached
        // earlier, owner.
        if (event.itemId() == 3) throw std::runtime_error("no fields today");
        return false;
    }
};

TEST_F(LongSearch, AnOwnerThatFailsEndsTheSearchAndSaysSoOnce) {
    FailingFields failing;
    failing.handleEventsFor(&box.list);
    testing::internal::CaptureStderr();
    type("z");
    pumpRounds(20);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(box.list.selection(), IListBox::notFound);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("queryItemFields: no fields today"), std::string::npos) << said;
    // The search starts after row 0, so owner sees at most rows 1 and 2 before row 3 throws.
    EXPECT_LE(owner.asked, 2u) << "rows were looked at after the one that could not be read";
}

TEST_F(LongSearch, RemovingEveryRowEndsTheSearch) {
    type("z");
    box.list.removeAll();
    pumpRounds(20);
    EXPECT_EQ(box.list.selection(), IListBox::notFound);
    // A row that 'z' would match: a search still alive after removeAll would select it.
    box.list.addItem("zoo");
    pumpRounds(20);
    EXPECT_EQ(box.list.selection(), IListBox::notFound) << "the search went on over the new rows";
}

}  // namespace
