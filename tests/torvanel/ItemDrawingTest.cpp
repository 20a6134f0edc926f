/*
 * Records the drawing calls a control makes for an item and compares them with the expected
 * sequence. Control passes down three levels: drawItem looks at the selection and calls selectItem
 * or deselectItem, these set their colour pair and have the item painted, and paintItem erases,
 * draws the bottom line if the style asks for it, and then draws the text. Each level has its own
 * duties: paintItem touches neither the colours nor the handled flag, and the level above it saves
 * and restores the colours.
 */
#include "CallLog.hpp"
#include "ControlFixture.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

namespace {

const IRectangle itemRect(10, 100, 535, 132);
// The same rectangle as itemRect, in the form the recorded calls use. It is 525 wide and its
// bottom edge is y = 100.
constexpr RECTL itemRECTL{10, 100, 535, 132};

class ItemDrawing : public ControlTest {
protected:
    // A control with one left-aligned column and the items "first" and "second".
    std::unique_ptr<ColumnListBox> makeFilledControl() {
        auto box = makeControl();
        // The column covers 0 to 65 from the item's left edge at 10, so its text is expected
        // between x 10 and 75.
        box->addColumn(0, 65, DT_LEFT);
        box->addItem("first");
        box->addItem("second");
        return box;
    }
};

TEST_F(ItemDrawing, SelectAndDeselectPaintInTheirColourPairAndPutTheSpacesColoursBack) {
    auto box = makeFilledControl();
    box->setGridStyle(ColumnListBox::horzLines);
    ASSERT_NE(box->hiliteForegroundColor(), box->foregroundColor()) << "the pairs must differ for this test to show anything";
    ASSERT_NE(box->hiliteBackgroundColor(), box->backgroundColor());

    const struct {
        const char* shows;
        // A pointer to member lets one loop body check both entries.
        bool (ColumnListBox::*draw)(IListBoxDrawItemEvent&);
        IColor foreground;
        IColor background;
    } cases[] = {
        {"selectItem: the highlight pair", &ColumnListBox::selectItem, box->hiliteForegroundColor(), box->hiliteBackgroundColor()},
        {"deselectItem: the normal pair", &ColumnListBox::deselectItem, box->foregroundColor(), box->backgroundColor()},
    };
    for (const auto& c : cases) {
        RecordingPresentationSpace recording;
        GpiSetColor(&recording, CLR_BLUE);
        GpiSetBackColor(&recording, CLR_YELLOW);
        // Drops the two calls above from the record; the colours they set stay in the space and
        // are expected back at the end.
        recording.clear();
        IListBoxDrawItemEvent event(&recording, itemRect, 1, box.get());

        EXPECT_TRUE(((*box).*c.draw)(event)) << c.shows;
        EXPECT_TRUE(event.handled()) << c.shows;
        // The order matters: the old colours are read before anything changes, the space is
        // switched to RGB before RGB values are set, and painting lies between setting the pair
        // and putting the old colours back.
        EXPECT_EQ(describe(recording.calls()), describe({
                                                   QueryBackColorCall{},
                                                   QueryColorCall{},
                                                   CreateLogColorTableCall{0, LCOLF_RGB, 0, 0},
                                                   SetColorCall{c.foreground.asRGBLong()},
                                                   SetBackColorCall{c.background.asRGBLong()},
                                                   drawText("", itemRECTL, 0x8040),
                                                   MoveCall{{10, 100}},
                                                   LineCall{{535, 100}},
                                                   drawText("second", {10, 100, 75, 132}, 0x40),
                                                   SetBackColorCall{CLR_YELLOW},
                                                   SetColorCall{CLR_BLUE},
                                               }))
            << c.shows;
        EXPECT_TRUE(recording.isRGB()) << c.shows << ": the space stays in RGB mode";
        EXPECT_EQ(recording.foregroundRGB(), ULONG(CLR_BLUE)) << c.shows << ": the old value, now read as RGB";
        EXPECT_EQ(recording.backgroundRGB(), ULONG(CLR_YELLOW)) << c.shows;
    }
}

TEST_F(ItemDrawing, DrawItemPicksThePairByTheListBoxsSelection) {
    auto box = makeFilledControl();
    box->select(1);
    ASSERT_TRUE(box->isSelected(1));
    ASSERT_FALSE(box->isSelected(0));
    const struct {
        const char* shows;
        std::size_t index;
        IColor foreground;
        IColor background;
        const char* text;
    } cases[] = {
        {"the selected item", 1, box->hiliteForegroundColor(), box->hiliteBackgroundColor(), "second"},
        {"an item not selected", 0, box->foregroundColor(), box->backgroundColor(), "first"},
    };
    for (const auto& c : cases) {
        // A fresh recording for each item keeps the call positions used below counting from 0.
        RecordingPresentationSpace recording;
        IListBoxDrawItemEvent event(&recording, itemRect, c.index, box.get());
        EXPECT_TRUE(box->drawItem(event)) << c.shows;
        EXPECT_TRUE(event.handled()) << c.shows;
        const std::vector<DrawCall>& calls = recording.calls();
        // Two queries, the colour table, two colours set, the erasing call, the text and two
        // colours restored make nine. The grid style is the default without lines, so no MoveCall
        // or LineCall shifts the text away from position 6.
        ASSERT_EQ(calls.size(), 9u) << c.shows;
        EXPECT_EQ(describe(calls[3]), describe(SetColorCall{c.foreground.asRGBLong()})) << c.shows;
        EXPECT_EQ(describe(calls[4]), describe(SetBackColorCall{c.background.asRGBLong()})) << c.shows;
        EXPECT_EQ(describe(calls[6]), describe(drawText(c.text, {10, 100, 75, 132}, 0x40))) << c.shows;
    }
}

// Overrides both entries, draws nothing and answers false.
class RefusingBox : public ColumnListBox {
public:
    using ColumnListBox::ColumnListBox;
    bool selectItem(IListBoxDrawItemEvent&) override {
        ++selects;
        return false;
    }
    bool deselectItem(IListBoxDrawItemEvent&) override {
        ++deselects;
        return false;
    }
    int selects = 0;
    int deselects = 0;
};

TEST_F(ItemDrawing, DrawItemCallsOverridesAndAnswersTrueWhateverTheyAnswer) {
    RefusingBox box(400, &frame, &frame, IRectangle(0, 0, 600, 300), IListBox::defaultStyle());
    box.addItem("first");
    box.addItem("second");
    box.select(1);
    // Item 1 is selected and goes to selectItem, item 0 goes to deselectItem, so each override is
    // called once.
    for (std::size_t index : {std::size_t(1), std::size_t(0)}) {
        IListBoxDrawItemEvent event(&space, itemRect, index, &box);
        EXPECT_TRUE(box.drawItem(event));
        EXPECT_TRUE(event.handled());
    }
    EXPECT_EQ(box.selects, 1);
    EXPECT_EQ(box.deselects, 1);
    // Colour changes belong to selectItem and deselectItem too: drawItem leaves no colour call in
    // the record either.
    EXPECT_TRUE(space.calls().empty()) << "the overrides drew nothing, and drawItem draws nothing itself";
}

TEST_F(ItemDrawing, PaintItemErasesDrawsTheBottomLineAndTheText) {
    using GridStyle = ColumnListBox::GridStyle;
    // Parts shared by the expected lists. The erasing call has to come first, or it would wipe out
    // the line and the text.
    const DrawTextCall erase = drawText("", itemRECTL, 0x8040);
    const MoveCall bottomFrom{{10, 100}};
    const LineCall bottomTo{{535, 100}};
    const struct {
        const char* shows;
        GridStyle style;
        // With the column, the text goes between x 10 and 75; without it, into the item's full
        // rectangle.
        bool columns;
        // The delimiter is still the default tab, so "a,b" is a single field and is drawn with its
        // comma.
        const char* item;
        std::vector<DrawCall> calls;
    } cases[] = {
        {"no lines", ColumnListBox::noLines, true, "a,b", {erase, drawText("a,b", {10, 100, 75, 132}, 0x40)}},
        {"vertical lines only: no bottom line", ColumnListBox::vertLines, false, "a", {erase, drawText("a", itemRECTL, 0x40)}},
        {"horizontal lines: from xLeft to xRight itself", ColumnListBox::horzLines, true, "a",
         {erase, bottomFrom, bottomTo, drawText("a", {10, 100, 75, 132}, 0x40)}},
        {"horizontal with other bits", ColumnListBox::noLines | ColumnListBox::horzLines, true, "a",
         {erase, bottomFrom, bottomTo, drawText("a", {10, 100, 75, 132}, 0x40)}},
        {"extended bits alone: no line", GridStyle(0, 0xFFFFFFFF), true, "a", {erase, drawText("a", {10, 100, 75, 132}, 0x40)}},
        {"an empty item is still erased and lined", ColumnListBox::horzLines, true, "",
         {erase, bottomFrom, bottomTo, drawText("", {10, 100, 75, 132}, 0x40)}},
        {"without columns the text is drawn whole, delimiters and all", ColumnListBox::horzLines, false, "a\tb,,c\t\td",
         {erase, bottomFrom, bottomTo, drawText("a\tb,,c\t\td", itemRECTL, 0x40)}},
    };
    for (const auto& c : cases) {
        auto box = makeControl();
        box->setGridStyle(c.style);
        if (c.columns) box->addColumn(0, 65, DT_LEFT);
        box->addItem(c.item);
        RecordingPresentationSpace recording;
        IDrawItemEvent event(&recording, itemRect, 0, box.get());
        box->paintItem(event);
        EXPECT_EQ(describe(recording.calls()), describe(c.calls)) << c.shows;
        EXPECT_FALSE(event.handled()) << c.shows << ": paintItem leaves that to its callers";
        EXPECT_FALSE(recording.isRGB()) << c.shows << ": paintItem sets no colours";
    }
}

// Without columns a long text is handed out as far as the item's width can
// show it, that width taken in 64 bits: an item across the whole coordinate
// range is as wide as any can be, not a wrapped negative width.
TEST_F(ItemDrawing, WithoutColumnsALongTextIsHandedOutAsFarAsTheWholeItemWidthShows) {
    // A text shorter than the reach would be handed out whole, and the cut would not show.
    const std::string text(600'000, 'x');  // more than twice what the widest line reads
    const struct {
        const char* shows;
        IRectangle rect;
        // Number of characters expected in the drawing call. The widths are 4,000,000,000 and
        // 4,294,967,295 for the two huge items, both held to the greatest LONG; in 32 bits the
        // second would turn into -1. The inverted item is 10 - 535 = -525 wide, and that negative
        // width is used as it is.
        std::size_t handed;
    } cases[] = {
        {"an item 525 wide", itemRect, WinDrawTextReach(525)},
        {"an item from -2e9 to 2e9, wider than 32 bits hold", IRectangle(-2'000'000'000, 0, 2'000'000'000, 16),
         WinDrawTextReach(std::numeric_limits<LONG>::max())},
        {"an item from the least to the greatest coordinate", IRectangle(INT_MIN, 0, INT_MAX, 16),
         WinDrawTextReach(std::numeric_limits<LONG>::max())},
        {"an inverted item", IRectangle(535, 100, 10, 132), WinDrawTextReach(-525)},
    };
    auto box = makeControl();
    box->addItem(text.c_str());
    for (const auto& c : cases) {
        RecordingPresentationSpace recording;
        IDrawItemEvent event(&recording, c.rect, 0, box.get());
        box->paintItem(event);
        const std::vector<std::string> texts = textsDrawn(recording.calls());
        // The first text is the empty one of the erasing call, so the item's own is texts[1]; the
        // assertion keeps that index in range.
        ASSERT_EQ(texts.size(), 2u) << c.shows << ": the erasing call and the text";
        EXPECT_EQ(texts[1].size(), c.handed) << c.shows;
    }
}

}  // namespace
