#pragma once

#include "core/backend/Backend.hpp"

#include <QAccessibleWidget>

#include <cstdint>
#include <unordered_map>

// A list box as assistive tools see it: a list of its items or, when its
// owner shows columns, a table of the items' cells, row by row, as Qt's own
// item views are seen. Everything is read from the list box's owner in the
// core when a tool asks. A cell is made when a tool first asks for it and
// kept, with its identity, until its row moves or goes, so rows that no tool
// visited cost nothing.
class ListBoxAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListBoxAccessible(QWidget* list);
    ~ListBoxAccessible() override;

    // Null once the list box is going.
    ListBoxOwner* owner() const;

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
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
    // A tool selects and deselects rows as the keyboard can.
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    // Forgets the cells of the rows from row on, or all.
    void forgetCells(int fromRow = 0);

    mutable std::unordered_map<std::uint64_t, QAccessible::Id> cells_;  // by row << 32 | column
};
