#include "ViewerColumns.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <platform/PresentationSpace.hpp>

namespace {

struct Column {
    USHORT offset;
    USHORT width;
    ULONG style;
};

constexpr Column columns[] = {
    {0, 65, DT_WORDBREAK | DT_CENTER},
    {100, 40, DT_VCENTER},
    {160, 60, DT_WORDBREAK | DT_RIGHT},
    {230, 70, DT_LEFT},
    {330, 70, DT_CENTER},
    {410, 60, DT_WORDBREAK},
    {480, 40, DT_RIGHT},
};

}  // namespace

void configureViewerTable(ColumnListBox& table) {
    table.setGridStyle(ColumnListBox::vertLines | ColumnListBox::horzLines);
    table.setNumberOfLines(2);
    for (const Column& column : columns) table.addColumn(column.offset, column.width, column.style);
}
