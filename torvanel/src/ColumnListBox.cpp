// ColumnListBox answers its own owner-draw requests:
//
//   size request -> setItemSize                                   ItemSize.cpp
//   draw request -> drawItem                                      ItemDrawing.cpp
//                   -> selectItem or deselectItem, by the list box's selection:
//                      set the colour pair, paintItem, put the colours back
//                   -> paintItem: erase, bottom grid line, then the text:
//                      with columns, the row's fields as kept      KeptRowFields.cpp
//                      (cut by RowFields) drawn as drawItemText
//                      draws them (drawFields)                    ColumnText.cpp
//                      without columns, one plain DrawText
//   drawItemText -> the same fields, cut from the text it is given ColumnText.cpp
//   addColumn    -> appends a column and places the grid lines    Columns.cpp
//   text request -> queryItemText, queryColumns: the fields and    AccessibleText.cpp
//                   columns that assistive tools read
//   fields request -> queryItemFields: a row's own fields, for     ItemFields.cpp
//                   copying, typing and the cells tools read
//
// Nothing is kept between requests but the cut fields of the rows drawn
// recently, each kept only while it is exact (KeptRowFields.hpp): each
// request reads the columns, the grid style, the delimiter and the font as
// they stand.
#include <torvanel/ColumnListBox.hpp>

#include "KeptRowFields.hpp"

constinit const ColumnListBox::GridStyle ColumnListBox::noLines{1, 0};
constinit const ColumnListBox::GridStyle ColumnListBox::vertLines{2, 0};
constinit const ColumnListBox::GridStyle ColumnListBox::horzLines{4, 0};
constinit ColumnListBox::GridStyle ColumnListBox::currDefGridStyle{1, 0};
constinit char ColumnListBox::chDefDelim = 0x09;

ColumnListBox::ColumnListBox(ULONG id, IWindow* parent, IWindow* owner, const IRectangle& rect, const IListBox::Style& style)
    : IListBox(id, parent, owner, rect, style), IListBoxDrawItemHandler(), currGridStyle(currDefGridStyle) {
    initialize();
}

ColumnListBox::ColumnListBox(ULONG id, IWindow* parent)
    : IListBox(id, parent), IListBoxDrawItemHandler(), currGridStyle(currDefGridStyle) {
    initialize();
}

ColumnListBox::ColumnListBox(const IWindowHandle& window)
    : IListBox(window), IListBoxDrawItemHandler(), currGridStyle(currDefGridStyle) {
    initialize();
}

ColumnListBox::~ColumnListBox() = default;

void ColumnListBox::initialize() {
    setOwnerDraw(true);
    usNumLines = 1;
    handleEventsFor(this);
}

ColumnListBox::GridStyle ColumnListBox::defaultGridStyle() { return currDefGridStyle; }

void ColumnListBox::setDefaultGridStyle(const GridStyle& style) { currDefGridStyle = style; }

ColumnListBox::GridStyle ColumnListBox::gridStyle() const { return currGridStyle; }

void ColumnListBox::setGridStyle(const GridStyle& style) { currGridStyle = style; }

char ColumnListBox::defaultDelimiter() { return chDefDelim; }

void ColumnListBox::setDefaultDelimiter(char delimiter) { chDefDelim = delimiter; }

void ColumnListBox::setNumberOfLines(USHORT lines) { usNumLines = lines; }

std::vector<LBColumnAttr> ColumnListBox::columns() const { return colList; }
