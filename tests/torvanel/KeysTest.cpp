// The control as a person uses it from the keyboard: the copy key copies a
// row's own fields, and typing finds a row by its first field as drawn.
#include "ControlFixture.hpp"
#include "ShownControl.hpp"

#include "ViewerColumns.hpp"

#include <platform/testing/TestDriver.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// The viewer's table of seven columns, shown.
class Keys : public ControlTest {
protected:
    void add(char delimiter, const std::vector<std::string>& rows) {
        ColumnListBox::setDefaultDelimiter(delimiter);
        for (const std::string& row : rows) box->addItem(row.c_str());
        showAndGrab(frame, *box);
        box->setFocus();
    }
    std::string copied(std::size_t row) {
        box->select(row);
        TestDriver::pressKey(*box, TestDriver::Key::Copy);
        return TestDriver::clipboardText();
    }

    std::unique_ptr<ColumnListBox> box = [this] {
        auto made = makeControl();
        configureViewerTable(*made);
        return made;
    }();
};

struct CopyCase {
    const char* name;
    std::string row;
    std::string copied;
    friend void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }
};

const CopyCase copyCases[] = {
    {"SevenFieldsInTheirColumns", "1;2;3;4;5;6;7", "1\t2\t3\t4\t5\t6\t7"},
    // The fault it catches: a field past the seventh column was lost.
    {"AFieldPastTheLastColumnIsCopiedToo", "1;2;3;4;5;6;7;8", "1\t2\t3\t4\t5\t6\t7\t8"},
    // The fault it catches: each empty column past the row's last field added a TAB.
    {"AShortRowIsCopiedWithoutTheColumnsItHasNoFieldFor", "a;b", "a\tb"},
    {"FieldsAsTheyAreDrawn", "  Smith;; John ;42;;;x", "Smith; John\t42;\tx"},
    {"AnEmptyFieldKeepsItsPlace", "a; ;c", "a\t\tc"},
    {"OneFieldAsItIsDrawn", "  alone  ", "alone"},
    {"AFieldWithATabKeepsToItsCell", "a\tb;c", "a b\tc"},
};

class Copying : public Keys, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(Copying, CopiesTheRowsOwnFieldsJoinedByTabs) {
    add(';', {"first", GetParam().row});
    EXPECT_EQ(copied(1), GetParam().copied);
}

INSTANTIATE_TEST_SUITE_P(, Copying, ::testing::ValuesIn(copyCases),
                         [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

TEST_F(Keys, TypingFindsARowByItsFirstFieldAsDrawn) {
    add(';', {"zero", "  beta ;x", "dou;;ble;y", "alpha;z"});
    TestDriver::typeText(*box, "b");
    EXPECT_EQ(box->selection(), 1u) << "the blanks before the first field are not drawn";
    TestDriver::typeText(*box, "eta");
    EXPECT_EQ(box->selection(), 1u);
    std::this_thread::sleep_for(TestDriver::typingPause() + std::chrono::milliseconds(100));
    TestDriver::typeText(*box, "dou;b");
    EXPECT_EQ(box->selection(), 2u) << "a doubled delimiter is drawn as one";
}

// The fault it catches: a prefix longer than a row's first field was matched
// against the bytes after it, the next field's or the next row's.
TEST_F(Keys, APrefixLongerThanAFirstFieldDoesNotMatchIt) {
    add(';', {"zero", "ab", "cd", "ab;c", "abc"});
    TestDriver::typeText(*box, "abc");
    EXPECT_EQ(box->selection(), 4u);
}

}  // namespace
