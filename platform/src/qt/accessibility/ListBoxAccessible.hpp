#pragma once

#include <QAccessibleWidget>
#include <QItemSelection>

#include <cstdint>
#include <unordered_map>

class ListBoxView;

// A list box as assistive tools see it: a list of its items or, when its
// owner shows columns, a table of the items' cells, row by row, as Qt's own
// item views are seen. Texts come from the owner (ItemReading). A cell is
// made when a tool first asks for it and kept until the items are reset, so
// rows that no tool visited cost nothing.
class ListBoxAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListBoxAccessible(ListBoxView* view);
    ~ListBoxAccessible() override;

    ListBoxView* view() const;
    // The text of a cell, and where it lies on the screen.
    QString cellText(int row, int column) const;
    QRect cellRect(int row, int column) const;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    // One item is always selected once one was: it is changed, never taken away.
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    void forgetCells();

    mutable std::unordered_map<std::uint64_t, QAccessible::Id> cells_;  // by row << 32 | column
};

// Tells assistive tools, when any listens, that items were selected or
// deselected, and which item has the keyboard.
void announceSelectionChange(ListBoxView& view, const QItemSelection& selected, const QItemSelection& deselected);
void announceCurrentItem(ListBoxView& view);
