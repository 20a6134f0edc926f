/*
 * Sizes and paints the rows of a list box view, leaving both to the box's owner while owner
 * drawing is on. The view asks for one size during layout and has its visible rows painted one by
 * one. When the owner gives no size, or reports that it did not draw a row, the plain path
 * supplies the height of a text line or draws the item's text.
 */
#include "qt/windows/ListBoxDelegate.hpp"

#include "core/items/ItemStore.hpp"
#include "qt/drawing/QtCanvas.hpp"
#include "qt/windows/ListBoxView.hpp"
#include "qt/windows/WidgetGeometry.hpp"

#include <QPainter>

#include <algorithm>

ListBoxDelegate::ListBoxDelegate(ListBoxView& view) : QStyledItemDelegate(&view), view_(view) {}

QSize ListBoxDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    ListBoxOwner& owner = view_.owner();
    if (owner.ownerDraws())
        if (const std::optional<ISize> size = owner.askItemSize()) return QSize(size->width, size->height);
    // Width 0 makes a row exactly as wide as the viewport; the clamp keeps the height within what
    // a widget can have.
    return QSize(0, std::clamp<LONG>(owner.lineHeight(), 0, QWIDGETSIZE_MAX));
}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (view_.owner().ownerDraws() && ownerDraw(*painter, option, index.row())) return;
    drawPlain(*painter, option, index.row());
}

// The visual rect already spans the wider of the viewport and the item.
bool ListBoxDelegate::ownerDraw(QPainter& painter, const QStyleOptionViewItem& option, int row) const {
    const int height = view_.viewport()->height();
    // One painter serves all rows of a paint, so whatever the handler sets on it must not reach
    // the next row.
    painter.save();
    painter.setFont(view_.font());
    QtCanvas canvas(painter, height);
    const bool drawn = view_.owner().askDrawItem(std::size_t(row), canvas, yUpRect(option.rect, height));
    painter.restore();
    return drawn;
}

void ListBoxDelegate::drawPlain(QPainter& painter, const QStyleOptionViewItem& option, int row) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = view_.palette();
    // The Active colours are taken even in an inactive window, so a selected row keeps its look.
    painter.fillRect(option.rect, palette.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
    const std::string_view text = view_.owner().items().text(std::size_t(row));
    painter.setFont(view_.font());
    painter.setPen(palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromUtf8(text.data(), qsizetype(text.size())));
}
