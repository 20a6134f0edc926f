// What the control tells assistive tools: each row's fields as the cells of
// its columns, exactly as they are drawn, and the columns where they are drawn.
#include "ControlFixture.hpp"

#include <string>
#include <vector>

namespace {

// One row of text and what a reader should get from it; the cells hold all three columns, empty
// ones included.
struct TextCase {
    const char* name;
    char delimiter;
    std::string row;
    std::vector<std::string> cells;  // one per column of three
    std::string text;
    // GoogleTest finds this through the argument's type and prints the case by name instead of
    // dumping its bytes.
    friend void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }
};

// The text joins the cells with a comma and a blank but leaves out empty ones: "alpha", "" and
// "beta" read as "alpha, beta". In "a;;b;c" the pair gives a literal semicolon and the single one
// ends the field, so the third cell stays empty.
const TextCase textCases[] = {
    {"FieldsInTheirColumns", ';', "alpha;beta;gamma", {"alpha", "beta", "gamma"}, "alpha, beta, gamma"},
    {"BlanksAroundFieldsAreNotRead", '\t', "  alpha \t \tbeta\r", {"alpha", "", "beta"}, "alpha, beta"},
    {"ADoubledDelimiterIsOneInsideItsField", ';', "a;;b;c", {"a;b", "c", ""}, "a;b, c"},
    {"ThePlaceholderReadsAsTheDelimiter", '|', "x\x7Fy|z", {"x|y", "z", ""}, "x|y, z"},
    {"FieldsBeyondTheLastColumnAreNotRead", ';', "1;2;3;4;5", {"1", "2", "3"}, "1, 2, 3"},
    {"MissingFieldsAreEmptyCells", ';', "only", {"only", "", ""}, "only"},
    {"AnEmptyRowHasEmptyCells", ';', "", {"", "", ""}, ""},
};

class AccessibleText : public ControlTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(AccessibleText, CellsAreTheFieldsAsDrawn) {
    const TextCase& c = GetParam();
    auto box = makeControl();
    addColumns(*box, {{0, 50, DT_LEFT}, {60, 50, DT_WORDBREAK}, {120, 50, DT_RIGHT}});
    ColumnListBox::setDefaultDelimiter(c.delimiter);
    // With a row in front, the row under test has index 1, and an answer for the wrong item shows.
    box->addItem("first");
    box->addItem(c.row.c_str());
    IListBoxItemTextEvent event(1, box.get());
    ASSERT_TRUE(box->queryItemText(event));
    std::vector<std::string> cells;
    for (const IString& cell : event.cells()) cells.emplace_back(cell.view());
    EXPECT_EQ(cells, c.cells);
    EXPECT_EQ(std::string(event.text().view()), c.text);
}

// The empty prefix leaves the case name alone after the slash. GoogleTest needs these names to be
// unique and free of blanks and punctuation, hence the run-together words in the table.
INSTANTIATE_TEST_SUITE_P(, AccessibleText, ::testing::ValuesIn(textCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// Both queries return false while no column is defined, even for an item that contains a
// semicolon.
TEST_F(ControlTest, WithoutColumnsTheListBoxAnswersForItsItems) {
    auto box = makeControl();
    box->addItem("a;b");
    IListBoxItemTextEvent item(0, box.get());
    IListBoxColumnsEvent columns(box.get());
    EXPECT_FALSE(box->queryItemText(item));
    EXPECT_FALSE(box->queryColumns(columns));
}

TEST_F(ControlTest, ColumnsLieWhereTheyAreDrawnAndHaveNoHeadings) {
    auto box = makeControl();
    // The third column lies between the first two, so an answer sorted by position instead of by
    // order of definition fails.
    addColumns(*box, {{0, 65, DT_WORDBREAK}, {100, 40, DT_RIGHT}, {20, 10, DT_LEFT}});
    IListBoxColumnsEvent event(box.get());
    ASSERT_TRUE(box->queryColumns(event));
    const std::vector<LBColumnAttr> defined = box->columns();
    // Must stop the test on a mismatch, since the loop uses one index for both vectors.
    ASSERT_EQ(event.columns().size(), defined.size());
    for (std::size_t k = 0; k < event.columns().size(); ++k) {
        EXPECT_EQ(event.columns()[k].left, defined[k].usOffset) << "column " << k;
        EXPECT_EQ(event.columns()[k].width, defined[k].usWidth) << "column " << k;
        EXPECT_TRUE(event.columns()[k].heading.empty()) << "column " << k;
    }
}

}  // namespace
