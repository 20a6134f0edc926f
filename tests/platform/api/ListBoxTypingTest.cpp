// Finding a row by typing the start of its text, as a person types.
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class Typing : public testing::Test {
protected:
    void add(const std::vector<const char*>& texts) {
        for (const char* text : texts) box.list.addItem(text);
        box.list.setFocus();
        grabItems(box.list);
    }
    void type(std::string_view text) { TestDriver::typeText(box.list, text); }
    void pause() { std::this_thread::sleep_for(TestDriver::typingPause() + std::chrono::milliseconds(100)); }

    FramedListBox box;
};

TEST_F(Typing, KeysTypedTogetherFindTheRowThatStartsWithThemAll) {
    add({"apple", "Banana", "blueberry", "cherry"});
    type("b");
    EXPECT_EQ(box.list.selection(), 1u);
    type("L");
    EXPECT_EQ(box.list.selection(), 2u) << "the keys did not make one prefix, 'bl'";
}

TEST_F(Typing, AfterAPauseTheSearchStartsAnewAfterTheCurrentRowAndWraps) {
    add({"apple", "banana", "avocado", "cherry"});
    type("c");
    EXPECT_EQ(box.list.selection(), 3u);
    pause();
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
        type("b");
        selected.push_back(box.list.selection());
    }
    EXPECT_EQ(selected, (std::vector<std::size_t>{2, 3, 0, 2}));
}

TEST_F(Typing, FindsLettersOfOtherScriptsInEitherCase) {
    add({"Zoe", "\xC3\x89mile", "\xD0\x96\xD1\x83\xD0\xBA"});  // Émile, Жук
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
    pause();
    TestDriver::pressKey(box.list, TestDriver::Key::Space);
    EXPECT_EQ(box.list.selection(), 1u) << "a space moved the selection";
}

TEST_F(Typing, TheRowFoundIsBroughtIntoView) {
    std::vector<std::string> texts;
    for (int i = 0; i < 500; ++i) texts.push_back("row " + std::to_string(i));
    texts.back() = "zebra";
    for (const std::string& text : texts) box.list.addItem(text.c_str());
    grabItems(box.list);
    type("z");
    ASSERT_EQ(box.list.selection(), 499u);
    const std::size_t shown = TestDriver::areaSize(box.list).height / box.handler.size.height;
    EXPECT_LE(box.list.top(), 499u);
    EXPECT_LT(499u, box.list.top() + shown) << "the row found is out of sight";
}

}  // namespace
