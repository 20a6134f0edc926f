// What a person sees: the viewer's table in a real window, grabbed as pixels.
#include "ControlFixture.hpp"
#include "ShownControl.hpp"
#include "ViewerColumns.hpp"

#include <platform/IFont.hpp>
#include <platform/testing/TestDriver.hpp>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Every vertical position in the tests derives from this: item n covers rows 32n to 32n + 31, and
// its last row is the grid line, so item 1 has text and fill in 32 to 62 and its line at 63.
constexpr int itemHeight = 32;  // two lines of 16
// Each line stands midway between one column's end and the next one's start, rounded down: column
// 1 ends at 65 and column 2 starts at 100, giving 82. The last has no column after it and stands 5
// past 520.
constexpr int gridLines[] = {82, 150, 225, 315, 405, 475, 525};

// Where the ink of one colour lies within an area of the image.
struct InkBounds {
    // The starting values are inverted, so the first inked pixel replaces all four and an area
    // without ink stays recognisable by left > right. Right and bottom are the last inked pixels,
    // not one past them.
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    bool found() const { return left <= right; }
    // Meaningful only once found() holds: for an empty area the two extremes sum to -1 and the
    // result is 0, which looks like a real position.
    int centreX() const { return (left + right) / 2; }
};

class Pixels : public ControlTest {
protected:
    // The picture is taken last, so the selection has to be made before it; changing the box
    // afterwards does not change the image. A failed size assertion here keeps the test body from
    // running and reading past the picture.
    void SetUp() override {
        ColumnListBox::setDefaultDelimiter(',');
        box = makeControl();
        configureViewerTable(*box);
        // Column 5 centred, column 6 wrapped, column 7 right-aligned.
        box->addItem(" , , , ,ab,mmm mmm mmm,ii");  // blank fields: doubled commas would be literal
        box->addItem("selected");
        box->addItem("");
        box->select(1);
        image = showAndGrab(frame, *box);
        ASSERT_GE(image.width, 600);
        ASSERT_GE(image.height, 3 * itemHeight);
    }

    LONG at(int x, int y) const { return LONG(image.at(x, y)); }
    // Holds only while the list is unscrolled, with item 0 at the top of the picture.
    int itemTop(int item) const { return item * itemHeight; }

    // Pixels that are not the background, within x [left, right) and y [top, bottom).
    InkBounds ink(int left, int right, int top, int bottom, LONG background) const {
        // A grid line differs from the background too and would count as ink, so callers pass
        // areas that lie between the vertical lines and stop above the item's bottom row.
        InkBounds bounds;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (at(x, y) != background) {
                    bounds.left = std::min(bounds.left, x);
                    bounds.right = std::max(bounds.right, x);
                    bounds.top = std::min(bounds.top, y);
                    bounds.bottom = std::max(bounds.bottom, y);
                }
        return bounds;
    }

    // Filled by SetUp, which a derived fixture replaces to show other rows; the helpers above then
    // read that fixture's picture.
    std::unique_ptr<ColumnListBox> box;
    TestDriver::Picture image;
};

TEST_F(Pixels, GridLinesRunDownEveryItemAfterEveryColumnAndAlongItsBottomRow) {
    const LONG normalForeground = box->foregroundColor().asRGBLong();
    const LONG normalBackground = box->backgroundColor().asRGBLong();
    const LONG hiliteForeground = box->hiliteForegroundColor().asRGBLong();
    const LONG hiliteBackground = box->hiliteBackgroundColor().asRGBLong();
    // Item 1 is the selected one and item 2 has an empty text, so the lines are also checked under
    // the highlight and where there are no fields to draw.
    for (int item = 0; item < 3; ++item) {
        const bool selected = item == 1;
        const LONG foreground = selected ? hiliteForeground : normalForeground;
        const LONG background = selected ? hiliteBackground : normalBackground;
        const int top = itemTop(item), bottom = top + itemHeight - 1;
        for (int x : gridLines) {
            for (int y = top; y <= bottom; ++y) ASSERT_EQ(at(x, y), foreground) << "item " << item << ", line at x " << x << ", y " << y;
            EXPECT_EQ(at(x - 1, top + 5), background) << "item " << item << ": the line at " << x << " is one pixel wide";
            EXPECT_EQ(at(x + 1, top + 5), background) << "item " << item << ": the line at " << x << " is one pixel wide";
        }
        for (int x = 0; x <= 525; ++x) ASSERT_EQ(at(x, bottom), foreground) << "item " << item << ": bottom row at x " << x;
        EXPECT_EQ(at(90, bottom - 1), background) << "item " << item << ": only the bottom row is lined";
        // x 90 lies between the line at 82 and column 2's start at 100, where no text can hide the
        // fill. For item 1 this reads row 32, just below item 0's line at 31.
        EXPECT_EQ(at(90, top), background) << "item " << item << ": the item above ends one row higher";
    }
}

TEST_F(Pixels, TheSelectedItemIsFilledWithTheHighlightBackground) {
    const LONG hiliteBackground = box->hiliteBackgroundColor().asRGBLong();
    // With equal colours the checks below would pass even if no highlight were painted.
    ASSERT_NE(hiliteBackground, box->backgroundColor().asRGBLong());
    for (int x : {1, 90, 300, 522}) {
        EXPECT_EQ(at(x, itemTop(1) + 3), hiliteBackground) << "x " << x;
        EXPECT_EQ(at(x, itemTop(0) + 3), box->backgroundColor().asRGBLong()) << "x " << x;
        EXPECT_EQ(at(x, itemTop(2) + 3), box->backgroundColor().asRGBLong()) << "x " << x;
    }
    int textPixels = 0;
    // The bottom row is left out because its line has the highlight foreground as well and would
    // make the count positive without any text. Stopping at x 65 keeps clear of the line at 82
    // likewise.
    for (int y = itemTop(1); y < itemTop(1) + itemHeight - 1; ++y)
        for (int x = 0; x < 65; ++x) textPixels += at(x, y) == box->hiliteForegroundColor().asRGBLong();
    EXPECT_GT(textPixels, 0) << "the selected item's text is drawn in the highlight foreground";
}

TEST_F(Pixels, FieldsLieInTheirColumnsAsTheirFlagsPlaceThem) {
    const LONG background = box->backgroundColor().asRGBLong();
    // itemEnd is exclusive and equals the row of the grid line, so searches up to it cover rows 0
    // to 30 of the item.
    const int top = itemTop(0), firstLineEnd = top + 16, itemEnd = top + itemHeight - 1;

    const InkBounds centred = ink(331, 405, top, itemEnd, background);
    ASSERT_TRUE(centred.found());
    EXPECT_NEAR(centred.centreX(), 330 + 35, 3) << "column 5 centres its field";
    EXPECT_LT(centred.bottom, firstLineEnd) << "and keeps it at the top";

    const InkBounds right = ink(476, 525, top, itemEnd, background);
    ASSERT_TRUE(right.found());
    EXPECT_LE(right.right, 519) << "column 7 ends at 520";
    EXPECT_GE(right.right, 514) << "and its field is right-aligned";
    // The field is two narrow letters, so its ink fits in the right half of the column, 500 to
    // 519; a centred field would reach left of that.
    EXPECT_GT(right.left, 500);

    const InkBounds firstLine = ink(406, 475, top, firstLineEnd, background);
    const InkBounds secondLine = ink(406, 475, firstLineEnd, itemEnd, background);
    ASSERT_TRUE(firstLine.found());
    ASSERT_TRUE(secondLine.found()) << "column 6 wraps its field onto the second line";
    EXPECT_GE(firstLine.left, 410);
    EXPECT_GE(secondLine.left, 410);
    EXPECT_LT(firstLine.right, 470);
    EXPECT_LT(secondLine.right, 470);
}

// Fields of Hebrew, Arabic and both directions with Latin, in every kind of
// column: each lies inside its column, where its flags put a field of its width.
class BidiPixels : public Pixels {
protected:
    // Does not call the base version, so the comma rows and the selection of Pixels are absent and
    // every item here has the normal background.
    void SetUp() override {
        ColumnListBox::setDefaultDelimiter(',');
        box = makeControl();
        configureViewerTable(*box);
        // The wrapped columns 1, 3 and 6 get fields of two lines.
        for (const Row& row : rows) {
            const std::string s(row.shortField), l(row.longField);
            // Seven fields in column order: long, short, long, short, short, long, short. The
            // texts themselves must hold no comma, or the later fields would move one column on.
            box->addItem((l + "," + s + "," + l + "," + s + "," + s + "," + l + "," + s).c_str());
        }
        image = showAndGrab(frame, *box);
        ASSERT_GE(image.width, 600);
        ASSERT_GE(image.height, int(std::size(rows)) * itemHeight);
    }

    struct Row {
        const char* shows;
        const char* shortField;
        const char* longField;
    };
    // The order is the order of the items, so the test uses one index for both the row's name and
    // its place in the picture.
    static constexpr Row rows[] = {
        {"Hebrew", "שלום", "שלום עולם ומלואו"},
        {"Arabic", "سلام", "السلام عليكم ورحمة"},
        {"mixed", "ab שלום", "ab שלום cd עולם"},
    };
};

TEST_F(BidiPixels, FieldsLieInTheirColumnsAsTheirFlagsPlaceThem) {
    enum Placing { left, centred, right };
    // The expected geometry in logical order of the columns, stated apart from the control; it has
    // to agree with what configureViewerTable sets up and with gridLines.
    const struct {
        int left, width;
        Placing placing;
        bool wrapped, verticallyCentred;
    } columns[] = {
        {0, 65, centred, true, false}, {100, 40, left, false, true}, {160, 60, right, true, false},
        {230, 70, left, false, false}, {330, 70, centred, false, false}, {410, 60, left, true, false},
        {480, 40, right, false, false},
    };
    const LONG background = box->backgroundColor().asRGBLong();
    for (std::size_t item = 0; item < std::size(rows); ++item) {
        const int top = itemTop(int(item)), firstLineEnd = top + 16, itemEnd = top + itemHeight - 1;
        for (std::size_t column = 0; column < std::size(columns); ++column) {
            const auto& c = columns[column];
            const std::string where = std::string(rows[item].shows) + ", column " + std::to_string(column + 1);
            // The whole cell between its grid lines is searched.
            const int cellLeft = column == 0 ? 0 : gridLines[column - 1] + 1, cellRight = gridLines[column];
            // The this-> is needed: the new variable already hides the method of the same name
            // within its own initialiser.
            const InkBounds ink = this->ink(cellLeft, cellRight, top, itemEnd, background);
            ASSERT_TRUE(ink.found()) << where << ": no ink";
            EXPECT_GE(ink.left, c.left) << where;
            EXPECT_LT(ink.right, c.left + c.width) << where;
            switch (c.placing) {
            // The few pixels of slack allow for the blank margin a glyph may have at its side.
            // Column 2 must start its ink at 100 to 103, and column 3 must end it at 216 to 219.
            case left: EXPECT_LE(ink.left, c.left + 3) << where << ": left-aligned"; break;
            case right: EXPECT_GE(ink.right, c.left + c.width - 4) << where << ": right-aligned"; break;
            case centred: EXPECT_NEAR(ink.centreX(), c.left + c.width / 2, 3) << where << ": centred"; break;
            }
            if (c.wrapped) {
                // Each half is searched on its own, since one box around the whole field could not
                // tell two lines from a single line.
                EXPECT_TRUE(this->ink(c.left, c.left + c.width, top, firstLineEnd, background).found()) << where;
                EXPECT_TRUE(this->ink(c.left, c.left + c.width, firstLineEnd, itemEnd, background).found())
                    << where << ": the field goes on to the second line";
            } else if (c.verticallyCentred) {
                // For item 0 the middle of the ink must fall within rows 12 to 20, whereas a field
                // kept at the top has all its ink above row 16.
                EXPECT_NEAR((ink.top + ink.bottom) / 2, top + itemHeight / 2, 4) << where << ": vertically centred";
            } else {
                EXPECT_LT(ink.bottom, firstLineEnd) << where << ": at the top";
            }
        }
    }
}

}  // namespace
