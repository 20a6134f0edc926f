// A row's own fields as the control answers them: all of them for copying,
// the first as far as a typed prefix needs, a column's field for a cell,
// each as it is drawn and, where it is the row's bytes, without a copy.
#include "ControlFixture.hpp"

#include <string>
#include <vector>

namespace {

constexpr std::size_t all = IListBoxItemFieldsEvent::all;

struct Field {
    std::string text;
    bool goesOn = false;
    friend bool operator==(const Field&, const Field&) = default;
    friend void PrintTo(const Field& f, std::ostream* out) { *out << '"' << f.text << '"' << (f.goesOn ? "..." : ""); }
};

// Takes the fields as the list box takes them, noting which lay in the row.
class FieldsTaken final : public IListBoxItemFieldsEvent {
public:
    using IListBoxItemFieldsEvent::IListBoxItemFieldsEvent;
    std::vector<Field> fields;
    std::vector<bool> inRow;

private:
    void take(std::string_view text, bool goesOn) override {
        fields.push_back({std::string(text), goesOn});
        const std::string_view row = itemBytes();
        inRow.push_back(!text.empty() && text.data() >= row.data() && text.data() + text.size() <= row.data() + row.size());
    }
};

struct FieldsCase {
    const char* name;
    char delimiter;
    std::string row;
    std::size_t first, most, bytes;
    std::vector<Field> expected;
    friend void PrintTo(const FieldsCase& c, std::ostream* out) { *out << c.name; }
};

const FieldsCase fieldsCases[] = {
    // The copy key asks for every field, whole.
    {"EveryFieldNotOnlyThoseOfTheColumns", ';', "a;b;c;d;e", 0, all, all, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}},
    {"AsManyAsTheRowHas", ';', "only", 0, all, all, {{"only"}}},
    {"ADelimiterAtTheVeryEndChangesNothing", ';', "a;b;", 0, all, all, {{"a"}, {"b"}}},
    {"AnEmptyFieldAtTheEndIsAField", ';', "a;b; ", 0, all, all, {{"a"}, {"b"}, {""}}},
    {"AnEmptyRowIsOneEmptyField", ';', "", 0, all, all, {{""}}},
    {"FieldsAsTheyAreDrawn", ';', "  x \t;a;;b;c\x7F;;;", 0, all, all, {{"x"}, {"a;b"}, {"c;;"}}},
    {"FromAFieldOn", ';', "a;b;c;d", 2, all, all, {{"c"}, {"d"}}},
    {"AtMostSoMany", ';', "a;b;c;d", 1, 2, all, {{"b"}, {"c"}}},
    {"NonePastTheLast", ';', "a;b", 5, all, all, {}},
    {"ADrawnFieldEndsAtAZero", '\0', "ab\x7F" "cd", 0, all, all, {{"ab"}}},
    // Typing asks for the start of the first field.
    {"TheFirstFieldAsFarAsAsked", ';', "abcdefghij;k", 0, 1, 4, {{"abcd", true}}},
    {"AStartEndsInNoWhiteSpace", ';', "ab   cd   efgh;x", 0, 1, 3, {{"ab   c", true}}},
    {"AShortFirstFieldEndsAtItsDelimiter", ';', "ab;cd", 0, 1, 12, {{"ab"}}},
    {"AShortFirstFieldLosesItsBlanks", ';', "  ab  ;cd", 0, 1, 12, {{"ab"}}},
    {"AnEmptyFirstField", '\t', "\tcd", 0, 1, 4, {{""}}},
    {"AFirstFieldWithDoubledDelimitersAsFarAsAsked", ';', ";;a;;b;;c;d", 0, 1, 2, {{";a", true}}},
    {"AFirstFieldWithDoubledDelimitersThatEnds", ';', " x;;y ;z", 0, 1, 10, {{"x;y"}}},
    {"DoubledDelimitersThatAreWhiteSpaceAreStrippedToo", '\t', "\t\t\tx", 0, 1, 10, {{""}}},
    // A tool asks for the field of a column.
    {"AColumnsField", ';', "a;bcdef;g", 1, 1, 2, {{"bcdef"}}},
    {"AColumnsFieldWithDoubledDelimitersAsFarAsAsked", ';', "a;b;;cdef;g", 1, 1, 2, {{"b;", true}}},
    {"AMissingColumnFieldIsEmpty", ';', "a", 2, 1, 10, {{""}}},
    {"AFieldPastTheColumnsInPart", ';', "a;b;c;d;e", 4, 1, 10, {{"e"}}},
};

class ItemFields : public ControlTest, public ::testing::WithParamInterface<FieldsCase> {};

TEST_P(ItemFields, AreTheRowsOwnFieldsAsDrawn) {
    const FieldsCase& c = GetParam();
    auto box = makeControl();
    addColumns(*box, {{0, 50, DT_LEFT}, {60, 50, DT_WORDBREAK}, {120, 50, DT_RIGHT}});
    ColumnListBox::setDefaultDelimiter(c.delimiter);
    box->addItem("first");
    box->addItem(c.row.c_str());
    FieldsTaken event(1, box->itemBytes(1), c.first, c.most, c.bytes, box.get());
    ASSERT_TRUE(box->queryItemFields(event));
    EXPECT_EQ(event.fields, c.expected);
}

INSTANTIATE_TEST_SUITE_P(, ItemFields, ::testing::ValuesIn(fieldsCases),
                         [](const ::testing::TestParamInfo<FieldsCase>& info) { return std::string(info.param.name); });

TEST_F(ControlTest, FieldsThatAreTheRowsBytesAreAnsweredWithoutACopy) {
    auto box = makeControl();
    addColumns(*box, {{0, 50, DT_LEFT}, {60, 50, DT_LEFT}});
    ColumnListBox::setDefaultDelimiter(',');
    box->addItem(" plain , dou,,bled ,last");
    FieldsTaken every(0, box->itemBytes(0), 0, all, all, box.get());
    ASSERT_TRUE(box->queryItemFields(every));
    EXPECT_EQ(every.inRow, (std::vector<bool>{true, false, true}));
    FieldsTaken first(0, box->itemBytes(0), 0, 1, 3, box.get());
    ASSERT_TRUE(box->queryItemFields(first));
    EXPECT_EQ(first.inRow, std::vector<bool>{true});
}

// A column's field of a drawn row comes from where the drawing found it; a
// request that brings bytes of its own is cut from those, never from what
// was kept of the row it names.
TEST_F(ControlTest, AColumnsFieldIsCutFromTheBytesOfTheRequest) {
    auto box = makeControl();
    addColumns(*box, {{0, 50, DT_LEFT}, {60, 50, DT_LEFT}});
    ColumnListBox::setDefaultDelimiter(',');
    box->addItem("a,stored");
    IListBoxDrawItemEvent draw(&space, IRectangle(0, 0, 200, 16), 0, box.get());
    box->drawItem(draw);
    const std::string other = "xyz,other field";
    FieldsTaken event(0, other, 1, 1, 4, box.get());
    ASSERT_TRUE(box->queryItemFields(event));
    EXPECT_EQ(event.fields, std::vector<Field>{{"other field"}});
    const std::string shorter = "xyz";
    FieldsTaken missing(0, shorter, 1, 1, 4, box.get());
    ASSERT_TRUE(box->queryItemFields(missing));
    EXPECT_EQ(missing.fields, std::vector<Field>{{""}}) << "a column's field that the row lacks is drawn empty";
}

TEST_F(ControlTest, WithoutColumnsTheTextWholeIsTheOneField) {
    auto box = makeControl();
    ColumnListBox::setDefaultDelimiter(';');
    box->addItem(" a;b ");
    FieldsTaken every(0, box->itemBytes(0), 0, all, all, box.get());
    ASSERT_TRUE(box->queryItemFields(every));
    EXPECT_EQ(every.fields, std::vector<Field>{{" a;b "}});
    FieldsTaken second(0, box->itemBytes(0), 1, 1, 4, box.get());
    ASSERT_TRUE(box->queryItemFields(second));
    EXPECT_TRUE(second.fields.empty());
}

}  // namespace
