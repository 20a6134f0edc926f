#include "TableViewPeer.hpp"

#include <QHeaderView>
#include <QStandardItemModel>

#include <iterator>

namespace {

// From each of the viewer's column offsets to the next; the last as wide as
// the viewer's seventh column reaches past its grid line.
constexpr int columnWidths[] = {100, 60, 70, 100, 80, 70, 50};

}  // namespace

TableViewPeer::TableViewPeer(QStandardItemModel& model, int rowHeight) {
    view_.setModel(&model);
    view_.horizontalHeader()->hide();
    view_.verticalHeader()->hide();
    view_.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_.verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int column = 0; column < int(std::size(columnWidths)); ++column) view_.setColumnWidth(column, columnWidths[column]);
    view_.setWordWrap(true);
    view_.setShowGrid(true);
    view_.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void TableViewPeer::show(int width, int height) {
    view_.setGeometry(0, 0, width, height);
    view_.show();
}
