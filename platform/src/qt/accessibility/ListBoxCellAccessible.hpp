#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

// One cell of a list box's table, or one item of its list: a row and a column
// of the list box, read from the list box's owner whenever a tool asks. Its
// table makes it and deletes it.
class ListBoxCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    ListBoxCellAccessible(QAccessibleInterface& table, QWidget& list, int row, int column)
        : table_(table), list_(&list), row_(row), column_(column) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    QAccessibleInterface& table_;
    QPointer<QWidget> list_;
    int row_;
    int column_;
};
