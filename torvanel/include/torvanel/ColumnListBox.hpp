#pragma once

#include <torvanel/Export.hpp>

#include <platform/IEvents.hpp>
#include <platform/IListBox.hpp>
#include <platform/IListBoxDrawItemHandler.hpp>
#include <platform/IString.hpp>
#include <platform/PresentationSpace.hpp>
#include <platform/Types.hpp>

#include <memory>
#include <vector>

class KeptRowFields;

/// \file
/// The control: a list box of delimited rows drawn in columns.
///
/// \anchor row_format
/// \par The row format
/// An item's text holds its fields in column order. The delimiter D is
/// ColumnListBox::chDefDelim as it stands when the item is drawn: TAB unless
/// ColumnListBox::setDefaultDelimiter() changed it, one for every control of
/// the process.
/// - Fields are separated by single D bytes; the first field begins with the
///   text.
/// - Two D in a row stand for one D inside a field, not for an empty field.
///   Runs are paired from the left: a run of 2k stands for k literal D inside
///   one field, a run of 2k + 1 for k literal D at the end of a field and then
///   a separator.
/// - The byte 0x7F is reserved: it is drawn as D and never separates fields
///   (unless D is 0x7F itself; then a pair separates as a single one does).
/// - Every field loses its white space (the blank and 0x09 to 0x0D) at both
///   ends, after its doubled delimiters have become D; white space inside
///   stays. So with TAB as D, an escaped TAB at either end of a field goes.
/// - Field n is drawn in the n-th column added. Missing fields are drawn
///   empty; fields beyond the last column are not drawn, and a single D at
///   the very end of the text changes nothing.
/// - So an empty field between two others cannot be written as two
///   delimiters in a row: it needs a blank between them (`a, ,b` gives a,
///   nothing and b, while `a,,b` is the single field `a,b`).
///
/// There is no quoting and no other escape. With the comma as D and seven
/// columns, `Smith,, John,42,,,x` draws `Smith, John` in column 1 (the pair
/// is one comma, the blank after it stays inside), `42,` in column 2 (of the
/// three commas, the first two are one literal comma and the third
/// separates), `x` in column 3, and nothing in columns 4 to 7. With TAB as
/// D, the text a TAB TAB b TAB d gives two fields: the three bytes a TAB b,
/// the TAB drawn inside the field, and d.
///
/// A control without columns draws each item's text whole, delimiters
/// included, as any other bytes.

/// One column: where it starts and how wide it is, from the item's left
/// edge, the text-drawing flags for its field, and where its vertical grid
/// line lies. Positions and widths are presentation-space units (pixels on
/// the screen); 16-bit values that wrap.
struct LBColumnAttr {
    USHORT usOffset = 0;   ///< The column's left edge, right of the item's left edge.
    USHORT usWidth = 0;    ///< The column's width.
    ULONG ulStyle = 0;     ///< WinDrawText flags for the field, as given to ColumnListBox::addColumn().
    USHORT usLinePos = 0;  ///< The vertical grid line after the column, right of the item's left edge.
    /// All four fields equal.
    friend bool operator==(const LBColumnAttr&, const LBColumnAttr&) = default;
};

/// A list box whose items are rows of delimited text, each field drawn in a
/// column of its own (see \ref row_format "the row format"), with optional
/// grid lines, a fixed number of text lines per row, and the selected row in
/// the list box's highlight colours. It is its own owner-draw handler: it
/// turns owner drawing on and answers its list box's size and draw requests
/// itself.
///
/// It owns its column definitions. Its window is owned as an IListBox's is:
/// the one it created goes with it; one it took over outlives it and is
/// drawn plainly by the list box from then on.
///
/// Setters check nothing and neither repaint nor measure the items again: a
/// new setting shows at the next draw or size request (IWindow::refresh()
/// asks for both). The drawing reads the columns, the grid style, the
/// delimiter and the font anew for every item. All calls run on the GUI
/// thread only; the class-wide values are plain data, shared by every control
/// of the process without a lock.
class TORVANEL_EXPORT ColumnListBox : public IListBox, public IListBoxDrawItemHandler {
public:
    /// Which grid lines a control draws, as two flag words: in the first, 1
    /// draws none, 2 vertical lines between the columns, 4 a horizontal line
    /// under each item; the second, extended word draws no lines of its own.
    /// A value.
    class GridStyle {
    public:
        /// The grid style of these two words.
        constexpr GridStyle(ULONG ulFlags, ULONG ulExtFlags) : ulFlags_(ulFlags), ulExtFlags_(ulExtFlags) {}
        /// The first flag word.
        constexpr ULONG flags() const { return ulFlags_; }
        /// The extended flag word.
        constexpr ULONG extendedFlags() const { return ulExtFlags_; }

        /// The combination: both words or-ed (vertLines | horzLines is 6 and 0).
        friend constexpr GridStyle operator|(const GridStyle& a, const GridStyle& b) {
            return GridStyle(a.ulFlags_ | b.ulFlags_, a.ulExtFlags_ | b.ulExtFlags_);
        }
        /// The test: nonzero when a has some of b's lines, the common bits of
        /// both words or-ed; not reduced to 0 and 1.
        friend constexpr ULONG operator&(const GridStyle& a, const GridStyle& b) {
            return (a.ulFlags_ & b.ulFlags_) | (a.ulExtFlags_ & b.ulExtFlags_);
        }
        /// Both words equal.
        friend constexpr bool operator==(const GridStyle&, const GridStyle&) = default;

    private:
        ULONG ulFlags_;
        ULONG ulExtFlags_;
    };

    /// No grid lines: 1 and 0. A constant, exported as data, set before any
    /// function of the library can run.
    static const GridStyle noLines;
    /// Vertical lines between the columns: 2 and 0. A constant, exported as data.
    static const GridStyle vertLines;
    /// A horizontal line along the bottom of each item: 4 and 0. A constant,
    /// exported as data.
    static const GridStyle horzLines;
    /// The grid style that controls constructed from now on start with, one
    /// for the process: at first 1 and 0, noLines' value. Exported as data;
    /// changed by setDefaultGridStyle().
    static GridStyle currDefGridStyle;
    /// The field delimiter of every control of the process (\ref row_format),
    /// read anew whenever an item is drawn: at first TAB (0x09). Exported as
    /// data; changed by setDefaultDelimiter().
    static char chDefDelim;

    /// A control on a new list box window that it owns, with identifier id,
    /// inside parent (a top-level window for null) at rect in the parent's
    /// coordinates, with that owner and style. It starts with no columns, one
    /// line per item and currDefGridStyle. Throws IDisplayUnavailable when
    /// there is no display.
    ColumnListBox(ULONG id, IWindow* parent, IWindow* owner, const IRectangle& rect, const IListBox::Style& style);
    /// A control on the list box that is parent's child with that identifier,
    /// taken over: it outlives the control, with its items. Throws
    /// std::invalid_argument when there is no such list box.
    ColumnListBox(ULONG id, IWindow* parent);
    /// A control on the list box window of that handle, taken over. Throws
    /// std::invalid_argument when the handle names no live list box window.
    explicit ColumnListBox(const IWindowHandle& window);
    /// Releases the columns and the rows it kept, and stops answering the
    /// list box's requests; the window goes when the control created it.
    ~ColumnListBox() override;

    /// The last step of every constructor: turns owner drawing on, sets one
    /// line per item, and makes the control its own owner-draw handler.
    /// Nothing else needs to call it.
    void initialize();

    /// A copy of currDefGridStyle.
    static GridStyle defaultGridStyle();
    /// Sets currDefGridStyle: only controls constructed afterwards get it;
    /// every existing control keeps its own.
    static void setDefaultGridStyle(const GridStyle& style);
    /// A copy of this control's grid style.
    GridStyle gridStyle() const;
    /// Sets this control's grid style, any value; it shows at the next draw
    /// and size request (with vertical lines, items reach to the last line).
    void setGridStyle(const GridStyle& style);
    /// chDefDelim.
    static char defaultDelimiter();
    /// Sets chDefDelim, any byte, 0 included: every control of the process,
    /// existing and future, splits its rows at it from the next item it draws.
    static void setDefaultDelimiter(char delimiter);
    /// Sets the number of text lines per item, 0 included: items are that many
    /// line heights of the control's font high (maxAscender() +
    /// maxDescender(), in pixels) from the next size request.
    void setNumberOfLines(USHORT lines);

    /// Appends a column at offset, width wide, both from the item's left edge
    /// in presentation-space units, whose field is drawn with the WinDrawText
    /// flags style (DT_TEXTATTRS added). Columns are used in the order they
    /// were added, whatever their positions. The vertical grid line between
    /// two columns added one after the other lies half the gap right of the
    /// first one's end (the gap signed, its half truncated toward zero); the
    /// column added last has its line the same half gap right of its end,
    /// or 10 units for a single column. Positions are 16-bit and wrap. Nothing is
    /// checked: overlapping columns, zero widths and right-to-left order are
    /// accepted. Throws std::bad_alloc when memory runs out; the previous
    /// column's line has moved by then.
    void addColumn(USHORT offset, USHORT width, ULONG style);
    /// A copy of the column definitions, in the order they were added.
    std::vector<LBColumnAttr> columns() const;

    /// Answers the size of every item: as high as the lines per item in the
    /// control's current font; as wide as the column added last reaches, to
    /// its grid line with vertical lines, else to its end (0 without
    /// columns). True.
    bool setItemSize(IListBoxSizeItemEvent& event) override;
    /// Draws the item through selectItem() when the list box has it selected,
    /// else through deselectItem(), whose overrides run; marks the event
    /// handled. True, whatever they answer.
    bool drawItem(IListBoxDrawItemEvent& event) override;
    /// Paints the item in the list box's highlight colours: switches the space
    /// to RGB, sets the highlight pair, paintItem(), then sets the space's
    /// colour values back; the space stays in RGB mode. Marks the event
    /// handled. True.
    bool selectItem(IListBoxDrawItemEvent& event) override;
    /// As selectItem(), in the list box's normal colours. True.
    bool deselectItem(IListBoxDrawItemEvent& event) override;
    /// Paints the item in the colours the space holds: erases its rectangle
    /// with the background, draws the horizontal grid line along its bottom
    /// row from its left to its right edge, both included, when the grid
    /// style has horzLines, then its text: through drawItemText() with
    /// columns, else whole, left aligned at the top. Does not mark the event
    /// handled.
    void paintItem(IDrawItemEvent& event);
    /// Draws text as one row, in the row format, into the columns of an item
    /// at itemRect (space coordinates, y up): each field in its column,
    /// placed from the item's left edge, with its column's flags and
    /// DT_TEXTATTRS; a word-wrapped column (DT_WORDBREAK without DT_VCENTER)
    /// line by line, one line height lower each, while the item has room.
    /// With vertLines, each column's grid line follows its text, from the
    /// item's top row down to its bottom. Changes neither text nor rectangle;
    /// draws nothing without columns.
    void drawItemText(const IPresSpaceHandle& space, const IRectangle& itemRect, const IString& text);

    /// What assistive tools read: with columns, each field in its column's
    /// cell as it is drawn, and the row as its non-empty fields joined by
    /// ", "; without columns, false: the list box's own answer.
    bool queryItemText(IListBoxItemTextEvent& event) override;
    /// An item's own fields in \ref row_format "the row format", each as it is
    /// drawn, for the copy key (all of the row's fields, not only those of its
    /// columns), for typing (the first field) and for assistive tools (the
    /// field of a cell): the fields asked for, as many as the item has, read
    /// from the item's stored bytes without a copy where the field is those
    /// bytes. A field asked for in part is read only as far as that part: the
    /// first field from the row's start, a column's field of a drawn row from
    /// where its drawing found it; a column's field is then answered as the
    /// column draws it, empty when the row lacks it. Without columns, the
    /// text whole is the one field. True.
    bool queryItemFields(IListBoxItemFieldsEvent& event) override;
    /// The columns that assistive tools read the cells in: each column's
    /// offset and width, without headings; false without columns.
    bool queryColumns(IListBoxColumnsEvent& event) override;

private:
    std::vector<LBColumnAttr> colList;  // in the order they were added
    USHORT usNumLines = 1;              // text lines per item
    GridStyle currGridStyle;            // currDefGridStyle as it stood at construction, until set
    std::unique_ptr<KeptRowFields> keptRows;  // the rows drawn recently, cut; made at the first drawing
};
