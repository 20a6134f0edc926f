#include "qt/ListBoxDelegate.hpp"

#include "ItemStore.hpp"
#include "qt/ListBoxView.hpp"
#include "qt/NativeWindow.hpp"
#include "qt/QtPresentationSpace.hpp"

#include <platform/IListBoxDrawItemHandler.hpp>

#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace {

// Handlers are called in turn until one answers true. A copy is walked, so a
// handler may detach itself; an exception stops at the Qt boundary.
template <typename Call>
bool askHandlers(const NativeWindow& record, const char* request, Call call) {
    std::vector<IHandler*> handlers = record.handlers;
    for (IHandler* handler : handlers) {
        auto* drawHandler = dynamic_cast<IListBoxDrawItemHandler*>(handler);
        if (!drawHandler) continue;
        try {
            if (call(*drawHandler)) return true;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "list box %u: owner-draw handler failed in %s: %s\n", unsigned(record.id), request, error.what());
            return true;
        } catch (...) {
            std::fprintf(stderr, "list box %u: owner-draw handler failed in %s\n", unsigned(record.id), request);
            return true;
        }
    }
    return false;
}

int clampExtent(LONG value) { return int(std::clamp<LONG>(value, 0, QWIDGETSIZE_MAX)); }

}  // namespace

ListBoxDelegate::ListBoxDelegate(ListBoxView& view) : QStyledItemDelegate(&view), view_(view) {}

QSize ListBoxDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    const NativeWindow& record = view_.record();
    if (record.ownerDraw) {
        IListBoxSizeItemEvent event(record.wrapper());
        bool answered = askHandlers(record, "setItemSize", [&](IListBoxDrawItemHandler& h) { return h.setItemSize(event); });
        if (answered && event.itemSize()) return QSize(clampExtent(event.itemSize()->width), clampExtent(event.itemSize()->height));
    }
    return plainSize();
}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (view_.record().ownerDraw && ownerDraw(*painter, option, index.row())) return;
    drawPlain(*painter, option, index.row());
}

bool ListBoxDelegate::ownerDraw(QPainter& painter, const QStyleOptionViewItem& option, int row) const {
    const NativeWindow& record = view_.record();
    // The item in space coordinates: y up from the viewport's bottom left,
    // right and top exclusive. The visual rect already spans the wider of the
    // viewport and the item.
    int height = view_.viewport()->height();
    const QRect& r = option.rect;
    RECTL item{r.left(), height - (r.bottom() + 1), r.right() + 1, height - r.top()};
    painter.save();
    painter.setFont(view_.font());
    QtPresentationSpace space(painter, height, item);
    IListBoxDrawItemEvent event(&space, IRectangle(item.xLeft, item.yBottom, item.xRight, item.yTop), std::size_t(row), record.wrapper());
    bool drawn = askHandlers(record, "drawItem", [&](IListBoxDrawItemHandler& h) { return h.drawItem(event); });
    painter.restore();
    return drawn;
}

void ListBoxDelegate::drawPlain(QPainter& painter, const QStyleOptionViewItem& option, int row) const {
    bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = view_.palette();
    painter.fillRect(option.rect, palette.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base));
    std::string_view text = view_.record().items->text(std::size_t(row));
    painter.setFont(view_.font());
    painter.setPen(palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromUtf8(text.data(), qsizetype(text.size())));
}

QSize ListBoxDelegate::plainSize() const {
    const NativeWindow& record = view_.record();
    int lineHeight = record.fixedFont ? record.fixedFont->maxAscender() + record.fixedFont->maxDescender() : view_.fontMetrics().height();
    return QSize(0, clampExtent(lineHeight));
}
