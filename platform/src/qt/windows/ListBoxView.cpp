// Geometry: row r of the list lies at viewport y (r - top) * rowHeight, where
// top is the vertical scroll bar's value, and spans from -horizontal offset to
// the wider of the viewport and the item. Layout (updateGeometries) asks the
// delegate for the item size, which asks the owner-draw handler, and sets the
// scroll ranges from it; painting asks the delegate to draw each visible row.
#include "qt/windows/ListBoxView.hpp"

#include "qt/accessibility/ListBoxAccessible.hpp"
#include "qt/windows/ListBoxDelegate.hpp"
#include "qt/windows/ListBoxModel.hpp"
#include "qt/windows/WindowProperty.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

int clampToInt(long long value) { return int(std::clamp<long long>(value, INT_MIN / 2, INT_MAX / 2)); }

}  // namespace

ListBoxView::ListBoxView(ListBoxOwner& owner, QWidget* parent, bool horizontalScrollBar)
    : QAbstractItemView(parent), owner_(owner) {
    markAsWindowOf(*this, owner);
    model_ = new ListBoxModel(owner.items(), this);
    delegate_ = new ListBoxDelegate(*this);
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(horizontalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(false);
}

ListBoxView::~ListBoxView() { owner_.nativeWindowDestroyed(); }

void ListBoxView::itemsAppended() { model_->itemsAppended(); }

void ListBoxView::itemInserted(std::size_t index) {
    const QScopedValueRollback<bool> quiet(quiet_, true);
    model_->itemInserted(index);
}

void ListBoxView::itemRemoved(std::size_t index) {
    const QScopedValueRollback<bool> quiet(quiet_, true);
    // Qt would make the row after a removed current row current, and select it.
    if (currentIndex().row() == int(index)) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    model_->itemRemoved(index);
    scheduleDelayedItemsLayout();
}

void ListBoxView::itemChanged(std::size_t index) { model_->itemChanged(index); }

void ListBoxView::itemsCleared() {
    const QScopedValueRollback<bool> quiet(quiet_, true);
    model_->itemsCleared();
}

void ListBoxView::ownerDrawChanged() {
    model_->setDecodesText(!owner_.ownerDraws());
    scheduleDelayedItemsLayout();
    viewport()->update();
}

std::optional<std::size_t> ListBoxView::selection() {
    model_->announceAppended();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return std::nullopt;
    return std::size_t(selected.first().row());
}

void ListBoxView::selectByInput(std::size_t row) {
    model_->announceAppended();
    if (row < std::size_t(rowCount())) setCurrentIndex(model_->index(int(row)));
}

void ListBoxView::showSelection(std::optional<std::size_t> row) {
    const QScopedValueRollback<bool> quiet(quiet_, true);
    if (!row) {
        selectionModel()->clear();
        return;
    }
    model_->announceAppended();
    if (*row >= std::size_t(rowCount())) return;
    selectionModel()->setCurrentIndex(model_->index(int(*row)), QItemSelectionModel::ClearAndSelect);
}

void ListBoxView::setTop(std::size_t index) {
    model_->announceAppended();
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(int(std::min<std::size_t>(index, INT_MAX)));
}

std::size_t ListBoxView::top() const { return std::size_t(verticalScrollBar()->value()); }

int ListBoxView::rowCount() const { return model_->rowCount(); }

int ListBoxView::rowsPerPage() const {
    if (itemSize_.height() <= 0) return 1;
    return std::max(1, viewport()->height() / itemSize_.height());
}

long long ListBoxView::rowAtY(int y) const {
    if (itemSize_.height() <= 0) return -1;
    long long offset = y >= 0 ? y / itemSize_.height() : -1;
    return verticalScrollBar()->value() + offset;
}

QRect ListBoxView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model_ || index.row() >= rowCount()) return {};
    long long y = (static_cast<long long>(index.row()) - verticalScrollBar()->value()) * itemSize_.height();
    int left = -horizontalOffset();
    int right = std::max(viewport()->width(), left + itemSize_.width());
    return QRect(QPoint(left, clampToInt(y)), QPoint(right - 1, clampToInt(y + itemSize_.height() - 1)));
}

QModelIndex ListBoxView::indexAt(const QPoint& point) const {
    long long row = rowAtY(point.y());
    if (row < 0 || row >= rowCount()) return {};
    QModelIndex index = model_->index(int(row));
    return visualRect(index).contains(point) ? index : QModelIndex();
}

void ListBoxView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.row() >= rowCount()) return;
    int row = index.row();
    int top = verticalScrollBar()->value();
    int page = rowsPerPage();
    switch (hint) {
    case PositionAtTop: top = row; break;
    case PositionAtBottom: top = row - page + 1; break;
    case PositionAtCenter: top = row - page / 2; break;
    case EnsureVisible:
        if (row < top) top = row;
        else if (row >= top + page) top = row - page + 1;
        break;
    }
    verticalScrollBar()->setValue(std::max(0, top));
}

// New rows change the scroll range; the handler is asked for the size again too.
void ListBoxView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    scheduleDelayedItemsLayout();
}

void ListBoxView::reset() {
    QAbstractItemView::reset();
    scheduleDelayedItemsLayout();
}

// Searching by typed text would read every row.
void ListBoxView::keyboardSearch(const QString&) {}

QModelIndex ListBoxView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    int count = rowCount();
    if (count == 0) return {};
    QModelIndex current = currentIndex();
    int row = current.isValid() ? current.row() : -1;
    switch (action) {
    case MoveUp:
    case MovePrevious: row = row < 0 ? 0 : row - 1; break;
    case MoveDown:
    case MoveNext: row = row + 1; break;
    case MovePageUp: row = row < 0 ? 0 : row - rowsPerPage(); break;
    case MovePageDown: row = row < 0 ? rowsPerPage() - 1 : row + rowsPerPage(); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = count - 1; break;
    case MoveLeft:
    case MoveRight: return current;
    }
    return model_->index(std::clamp(row, 0, count - 1));
}

int ListBoxView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int ListBoxView::verticalOffset() const {
    return clampToInt(static_cast<long long>(verticalScrollBar()->value()) * itemSize_.height());
}

bool ListBoxView::isIndexHidden(const QModelIndex&) const { return false; }

void ListBoxView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    int count = rowCount();
    QRect normal = rect.normalized();
    long long first = std::max(0LL, rowAtY(normal.top()));
    long long last = std::min<long long>(count - 1, rowAtY(normal.bottom()));
    if (count == 0 || first > last) return;
    selectionModel()->select(QItemSelection(model_->index(int(first)), model_->index(int(last))), command);
}

QRegion ListBoxView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    int top = verticalScrollBar()->value();
    int bottom = int(std::min<long long>(INT_MAX, rowAtY(viewport()->height() - 1)));
    for (const QItemSelectionRange& range : selection) {
        int first = std::max(range.top(), top);
        int last = std::min(range.bottom(), bottom);
        if (first <= last) region += visualRect(model_->index(first)).united(visualRect(model_->index(last)));
    }
    return region;
}

void ListBoxView::updateGeometries() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    itemSize_ = delegate_->sizeHint(option, QModelIndex());
    int page = rowsPerPage();
    verticalScrollBar()->setRange(0, std::max(0, rowCount() - page));
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(1);
    int width = viewport()->width();
    horizontalScrollBar()->setRange(0, std::max(0, itemSize_.width() - width));
    horizontalScrollBar()->setPageStep(std::max(1, width));
    horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    QAbstractItemView::updateGeometries();
}

void ListBoxView::scrollContentsBy(int, int) { viewport()->update(); }

void ListBoxView::paintEvent(QPaintEvent* event) {
    // A paint that comes before the event loop has run still shows every item.
    model_->announceAppended();
    executeDelayedItemsLayout();
    int count = rowCount();
    if (count == 0 || itemSize_.height() <= 0) return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QModelIndex current = currentIndex();
    int first = verticalScrollBar()->value();
    long long end = std::min<long long>(count, rowAtY(viewport()->height() - 1) + 1);
    for (int row = first; row < end; ++row) {
        QModelIndex index = model_->index(row);
        option.rect = visualRect(index);
        if (!event->rect().intersects(option.rect)) continue;
        option.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(index));
        option.state.setFlag(QStyle::State_HasFocus, index == current && hasFocus());
        delegate_->paint(&painter, option, index);
    }
}

void ListBoxView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) owner_.enterPressed();
    // Left and right scroll the item sideways; the selection stays.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                           : QAbstractSlider::SliderSingleStepAdd);
        event->accept();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

void ListBoxView::mousePressEvent(QMouseEvent* event) {
    // A click below the last item keeps the selection, as a list box does.
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QAbstractItemView::mousePressEvent(event);
}

void ListBoxView::mouseDoubleClickEvent(QMouseEvent* event) {
    QAbstractItemView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid()) owner_.rowDoubleClicked(std::size_t(index.row()));
}

void ListBoxView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) scheduleDelayedItemsLayout();
    QAbstractItemView::changeEvent(event);
}

void ListBoxView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    announceSelectionChange(*this, selected, deselected);
    if (!quiet_) owner_.selectionChosen(selection());
}

void ListBoxView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    announceCurrentItem(*this);
}

// The window system announces the list box itself once it has the keyboard;
// its item follows.
void ListBoxView::focusInEvent(QFocusEvent* event) {
    QAbstractItemView::focusInEvent(event);
    QMetaObject::invokeMethod(this, [this] { announceCurrentItem(*this); }, Qt::QueuedConnection);
}

