#pragma once

#include "qt/windows/QtListBoxPeer.hpp"

#include <QAbstractItemView>

#include <cstddef>
#include <optional>

class ListBoxDelegate;
class ListBoxModel;

// The list box window: a vertical list of rows that all have the size the
// owner-draw handler answered, scrolled by whole rows vertically and by
// pixels horizontally, one row selected at a time. Every geometry question
// is answered by arithmetic on the row size, so nothing costs time per row.
class ListBoxView final : public QAbstractItemView {
    Q_OBJECT
public:
    ListBoxView(ListBoxOwner& owner, QWidget* parent, bool horizontalScrollBar);
    ~ListBoxView() override;

    ListBoxOwner& owner() const { return owner_; }
    QtListBoxPeer& peer() { return peer_; }

    // The owner's store gained items at its end, gained, lost or changed
    // one, or lost them all.
    void itemsAppended();
    void itemInserted(std::size_t index);
    void itemRemoved(std::size_t index);
    void itemChanged(std::size_t index);
    void itemsCleared();
    void ownerDrawChanged();

    // The row selected, as the view shows it; a change by input is reported to the owner.
    std::optional<std::size_t> selection();
    // Shows the owner's selection without reporting it back.
    void showSelection(std::optional<std::size_t> row);
    // Selects row as a person's input does (an assistive tool's, say): the owner hears of it.
    void selectByInput(std::size_t row);
    void setTop(std::size_t index);
    std::size_t top() const;

    // The size of every row as last measured.
    QSize itemSize() const { return itemSize_; }

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void keyboardSearch(const QString& search) override;
    void reset() override;

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Assistive tools hear of the selection and of the item with the keyboard.
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int rowCount() const;
    // The row the keyboard is on (ListBoxCursor); none in an empty list.
    std::optional<std::size_t> currentRow() const;
    // Gives a list that has rows its current row, without scrolling.
    void keepCurrentRow();
    // Makes row current, selects it and brings it into view.
    void moveTo(std::size_t row);
    void copySelection();
    // Rows that fit wholly in the viewport; at least one.
    int rowsPerPage() const;
    // The row under viewport y; may lie outside the list.
    long long rowAtY(int y) const;

    ListBoxOwner& owner_;
    QtListBoxPeer peer_{*this};
    ListBoxModel* model_;
    ListBoxDelegate* delegate_;
    QSize itemSize_;
    // Set while the view changes its selection for the owner, which then needs no report.
    bool quiet_ = false;
};
