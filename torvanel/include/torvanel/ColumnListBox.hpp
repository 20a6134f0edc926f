#pragma once

#include <torvanel/Export.hpp>

#include <platform/IEvents.hpp>
#include <platform/IListBox.hpp>
#include <platform/IListBoxDrawItemHandler.hpp>
#include <platform/IString.hpp>
#include <platform/PresentationSpace.hpp>
#include <platform/Types.hpp>

#include <vector>

// One column: where it starts and how wide it is, from the item's left edge,
// the text-drawing flags for its field, and where its vertical grid line lies.
struct LBColumnAttr {
    USHORT usOffset = 0;
    USHORT usWidth = 0;
    ULONG ulStyle = 0;
    USHORT usLinePos = 0;
    friend bool operator==(const LBColumnAttr&, const LBColumnAttr&) = default;
};

// A list box whose items are rows of delimited text, each field drawn in a
// column of its own. It is its own owner-draw handler.
class TORVANEL_EXPORT ColumnListBox : public IListBox, public IListBoxDrawItemHandler {
public:
    // Which grid lines a control draws: 1 none, 2 vertical lines between the
    // columns, 4 a horizontal line under each item.
    class GridStyle {
    public:
        constexpr GridStyle(ULONG ulFlags, ULONG ulExtFlags) : ulFlags_(ulFlags), ulExtFlags_(ulExtFlags) {}
        constexpr ULONG flags() const { return ulFlags_; }
        constexpr ULONG extendedFlags() const { return ulExtFlags_; }

        // The combination: both words or-ed.
        friend constexpr GridStyle operator|(const GridStyle& a, const GridStyle& b) {
            return GridStyle(a.ulFlags_ | b.ulFlags_, a.ulExtFlags_ | b.ulExtFlags_);
        }
        // The test: nonzero when a has some of b's lines; not reduced to 0 and 1.
        friend constexpr ULONG operator&(const GridStyle& a, const GridStyle& b) {
            return (a.ulFlags_ & b.ulFlags_) | (a.ulExtFlags_ & b.ulExtFlags_);
        }
        friend constexpr bool operator==(const GridStyle&, const GridStyle&) = default;

    private:
        ULONG ulFlags_;
        ULONG ulExtFlags_;
    };

    static const GridStyle noLines;
    static const GridStyle vertLines;
    static const GridStyle horzLines;
    static GridStyle currDefGridStyle;
    static char chDefDelim;

    ColumnListBox(ULONG id, IWindow* parent, IWindow* owner, const IRectangle& rect, const IListBox::Style& style);
    ColumnListBox(ULONG id, IWindow* parent);
    explicit ColumnListBox(const IWindowHandle& window);
    ~ColumnListBox() override;

    void initialize();

    static GridStyle defaultGridStyle();
    static void setDefaultGridStyle(const GridStyle& style);
    GridStyle gridStyle() const;
    void setGridStyle(const GridStyle& style);
    static char defaultDelimiter();
    static void setDefaultDelimiter(char delimiter);
    void setNumberOfLines(USHORT lines);

    void addColumn(USHORT offset, USHORT width, ULONG style);
    // A copy of the column definitions, in the order they were added.
    std::vector<LBColumnAttr> columns() const;

    bool setItemSize(IListBoxSizeItemEvent& event) override;
    bool drawItem(IListBoxDrawItemEvent& event) override;
    bool selectItem(IListBoxDrawItemEvent& event) override;
    bool deselectItem(IListBoxDrawItemEvent& event) override;
    void paintItem(IDrawItemEvent& event);
    void drawItemText(const IPresSpaceHandle& space, const IRectangle& itemRect, const IString& text);

    // What assistive tools read: with columns, each field in its column's
    // cell as it is drawn, and the row as its non-empty fields; without, the
    // list box's own answer.
    bool queryItemText(IListBoxItemTextEvent& event) override;
    bool queryColumns(IListBoxColumnsEvent& event) override;

private:
    std::vector<LBColumnAttr> colList;
    USHORT usNumLines = 1;
    GridStyle currGridStyle;
};
