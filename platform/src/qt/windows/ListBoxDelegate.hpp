#pragma once

#include <QStyledItemDelegate>

class ListBoxView;

// Turns the view's size and paint requests into the owner-draw handler's
// setItemSize and drawItem calls while owner drawing is on; draws the plain
// text itself when no handler answers.
class ListBoxDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ListBoxDelegate(ListBoxView& view);

    // The size of every item; the index is not consulted.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool ownerDraw(QPainter& painter, const QStyleOptionViewItem& option, int row) const;
    void drawPlain(QPainter& painter, const QStyleOptionViewItem& option, int row) const;

    ListBoxView& view_;
};
