#pragma once

#include <QTableView>

class QStandardItemModel;

// The peer of the viewer's window: a QTableView over a QStandardItemModel of
// the same fields, its columns as wide as the viewer's column spans, its rows
// as high as the viewer's, grid shown, headers hidden, words wrapped.
class TableViewPeer {
public:
    TableViewPeer(QStandardItemModel& model, int rowHeight);

    // Places the view at the screen's top left and shows it.
    void show(int width, int height);
    QTableView& view() { return view_; }

private:
    QTableView view_;
};
