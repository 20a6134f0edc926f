// Geometry: row r of the list lies at viewport y (r - top) * rowHeight, where
// top is the vertical scroll bar's value, and spans from -horizontal offset to
// the wider of the viewport and the item. Layout (updateGeometries) asks the
// delegate for the item size, which asks the owner-draw handler, and sets the
// scroll ranges from it; painting asks the delegate to draw each visible row,
// then marks the current row while the list has the focus. Which row is
// current and where keys and typing move it are the core's rules
// (ListBoxCursor, TypeAhead); this class turns Qt's events into them.
#include "qt/windows/ListBoxView.hpp"

#include "core/windows/ListBoxCursor.hpp"
#include "qt/accessibility/ListBoxAccessible.hpp"
#include "qt/windows/FocusIndicator.hpp"
#include "qt/windows/ListBoxDelegate.hpp"
#include "qt/windows/ListBoxModel.hpp"
#include "qt/windows/WindowProperty.hpp"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

// Half the int range leaves room to add a size or an offset to the result without overflow: a row
// 3,000,000,000 pixels down is put at 1,073,741,823.
int clampToInt(long long value) { return int(std::clamp<long long>(value, INT_MIN / 2, INT_MAX / 2)); }

std::optional<CursorMove> cursorMoveOf(int key) {
    switch (key) {
    case Qt::Key_Up: return CursorMove::up;
    case Qt::Key_Down: return CursorMove::down;
    case Qt::Key_PageUp: return CursorMove::pageUp;
    case Qt::Key_PageDown: return CursorMove::pageDown;
    case Qt::Key_Home: return CursorMove::home;
    case Qt::Key_End: return CursorMove::end;
    default: return std::nullopt;
    }
}

}  // namespace

// The model and the delegate are children of the view and are deleted with it. The owner is only
// referred to: it must outlive the view, whose destructor still calls it, and its item store must
// last as long as the model.
ListBoxView::ListBoxView(ListBoxOwner& owner, QWidget* parent, bool horizontalScrollBar)
    : QAbstractItemView(parent), owner_(owner) {
    markAsWindowOf(*this, owner);
    model_ = new ListBoxModel(owner.items(), this);
    delegate_ = new ListBoxDelegate(*this);
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    // The vertical bar counts rows and the horizontal one pixels; the geometry code below
    // multiplies the first by the row height and uses the second as it is.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(horizontalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(false);
}

ListBoxView::~ListBoxView() { owner_.nativeWindowDestroyed(); }

void ListBoxView::itemsAppended() { model_->itemsAppended(); }

void ListBoxView::itemInserted(std::size_t index) {
    // A change of rows can change Qt's selection too. While quiet_ is set, selectionChanged() does
    // not report that to the owner as a choice of the user; the rollback puts back the former
    // value on return.
    const QScopedValueRollback<bool> quiet(quiet_, true);
    model_->itemInserted(index);
}

void ListBoxView::itemRemoved(std::size_t index) {
    const QScopedValueRollback<bool> quiet(quiet_, true);
    // Qt would make the row after a removed current row current, and select
    // it; the keyboard stays where it was, on the row that takes its place.
    const bool wasCurrent = currentIndex().row() == int(index);
    // With no current row during the removal, Qt has none to replace. NoUpdate leaves the
    // selection alone.
    if (wasCurrent) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    model_->itemRemoved(index);
    // Counting from 0, removing current row 1 of 5 makes the new row 1 current; removing current
    // row 4 leaves 4 rows, and min(4, 3) picks the new last one. An emptied list gets no current
    // row.
    if (wasCurrent && rowCount() > 0)
        selectionModel()->setCurrentIndex(model_->index(std::min(int(index), rowCount() - 1)), QItemSelectionModel::NoUpdate);
    // Fewer rows shorten the scroll range, which the next layout sets.
    scheduleDelayedItemsLayout();
}

void ListBoxView::itemChanged(std::size_t index) { model_->itemChanged(index); }

void ListBoxView::itemsCleared() {
    const QScopedValueRollback<bool> quiet(quiet_, true);
    model_->itemsCleared();
}

// Switching owner drawing can change the size of the rows as well as their look, so a layout is
// due besides the repaint. The model decodes text only while the owner does not draw.
void ListBoxView::ownerDrawChanged() {
    model_->setDecodesText(!owner_.ownerDraws());
    scheduleDelayedItemsLayout();
    viewport()->update();
}

// Announces waiting appends first, so it can insert rows and is not const. Single selection in a
// list of one column leaves at most one index to read.
std::optional<std::size_t> ListBoxView::selection() {
    model_->announceAppended();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return std::nullopt;
    return std::size_t(selected.first().row());
}

// Selects a row as the user would: quiet_ is not set here, so a changed selection is reported to
// the owner. showSelection() is the silent counterpart. A row past the end is ignored.
void ListBoxView::selectByInput(std::size_t row) {
    model_->announceAppended();
    if (row < std::size_t(rowCount())) setCurrentIndex(model_->index(int(row)));
}

void ListBoxView::showSelection(std::optional<std::size_t> row) {
    const QScopedValueRollback<bool> quiet(quiet_, true);
    // Without a selection the keyboard stays on its row.
    if (!row) {
        selectionModel()->clearSelection();
        return;
    }
    // The row to show may be among the appends still waiting. One that is past the end even then
    // leaves the former selection in place.
    model_->announceAppended();
    if (*row >= std::size_t(rowCount())) return;
    selectionModel()->setCurrentIndex(model_->index(int(*row)), QItemSelectionModel::ClearAndSelect);
}

void ListBoxView::setTop(std::size_t index) {
    // The order matters: announcing adds the waiting rows, the layout then widens the scroll
    // range, and only after that can the bar take the new value. Set earlier, it would be cut to
    // the old range. With 100 rows and 10 to a page the range ends at 90, so index 95 gives top
    // 90.
    model_->announceAppended();
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(int(std::min<std::size_t>(index, INT_MAX)));
}

std::size_t ListBoxView::top() const { return std::size_t(verticalScrollBar()->value()); }

int ListBoxView::rowCount() const { return model_->rowCount(); }

// The row the core's rule makes current, given Qt's current index and the number of rows. It can
// differ from currentIndex(), which keepCurrentRow() then brings into line. The leading :: picks
// the core's function over this method of the same name.
std::optional<std::size_t> ListBoxView::currentRow() const {
    const QModelIndex current = currentIndex();
    return ::currentRow(current.isValid() ? std::optional<std::size_t>(current.row()) : std::nullopt,
                        std::size_t(rowCount()));
}

void ListBoxView::keepCurrentRow() {
    const std::optional<std::size_t> row = currentRow();
    if (!row || currentIndex().row() == int(*row)) return;
    // Qt scrolls to a new current row while auto scroll is on. Turning it off for this step keeps
    // the view where the user left it when rows arrive.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(model_->index(int(*row)), QItemSelectionModel::NoUpdate);
    setAutoScroll(scrolls);
}

// Makes row, which must be below rowCount(), both current and selected. The explicit scrollTo() is
// needed because Qt signals no change, and so does not scroll, when the row was current already.
void ListBoxView::moveTo(std::size_t row) {
    const QModelIndex index = model_->index(int(row));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void ListBoxView::copySelection() {
    // When the owner has no text to give, the clipboard keeps what it holds.
    if (const std::optional<std::string> text = owner_.textToCopy(selection()))
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text->data(), qsizetype(text->size())));
}

// Counts whole rows only: a viewport of 105 pixels with rows of 20 holds 5. The answer is at least
// 1, even for a viewport lower than one row or before a row height is known, so a page step is
// never 0.
int ListBoxView::rowsPerPage() const {
    if (itemSize_.height() <= 0) return 1;
    return std::max(1, viewport()->height() / itemSize_.height());
}

// The row may lie outside the list, so callers check it. With top 10 and rows of 20 pixels, y 45
// gives row 12. A negative y gives the row above the top, where plain division would turn -5 into
// offset 0, the top row itself.
long long ListBoxView::rowAtY(int y) const {
    if (itemSize_.height() <= 0) return -1;
    long long offset = y >= 0 ? y / itemSize_.height() : -1;
    return verticalScrollBar()->value() + offset;
}

QRect ListBoxView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model_ || index.row() >= rowCount()) return {};
    // The product needs the wider type: row 200,000,000 at 20 pixels a row lies 4,000,000,000
    // pixels down.
    long long y = (static_cast<long long>(index.row()) - verticalScrollBar()->value()) * itemSize_.height();
    int left = -horizontalOffset();
    int right = std::max(viewport()->width(), left + itemSize_.width());
    // QRect's corners belong to the rectangle, hence the two subtractions of 1: with top 10 and
    // rows of 20 pixels, row 12 covers y 40 to 59.
    return QRect(QPoint(left, clampToInt(y)), QPoint(right - 1, clampToInt(y + itemSize_.height() - 1)));
}

QModelIndex ListBoxView::indexAt(const QPoint& point) const {
    long long row = rowAtY(point.y());
    if (row < 0 || row >= rowCount()) return {};
    QModelIndex index = model_->index(int(row));
    // rowAtY() looks at y alone and gives top - 1 for every point above the viewport. With top 10
    // and rows of 20 pixels, y -25 yields row 9, whose rectangle spans -20 to -1 and so rejects
    // it. Points beside the row are rejected too.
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
    // Scrolls no further than needed. With 5 rows to a page and top 10, row 12 changes nothing,
    // row 8 becomes the top, and row 17 gives top 13, which makes it the last whole row.
    case EnsureVisible:
        if (row < top) top = row;
        else if (row >= top + page) top = row - page + 1;
        break;
    }
    // The upper end is left to the scroll bar, whose range stops at the last full page.
    verticalScrollBar()->setValue(std::max(0, top));
}

// New rows change the scroll range; the handler is asked for the size again too.
void ListBoxView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    keepCurrentRow();
    scheduleDelayedItemsLayout();
}

void ListBoxView::reset() {
    QAbstractItemView::reset();
    // The number of rows has changed, so the scroll ranges must be set anew.
    scheduleDelayedItemsLayout();
}

void ListBoxView::keyboardSearch(const QString& search) {
    model_->announceAppended();
    const std::optional<std::size_t> from = currentRow();
    if (!from) return;
    // The view handed to the owner points into text, which therefore has to live until the call
    // returns. The pause is Qt's limit between keys typed as one search; without a match the
    // current row stays.
    const QByteArray text = search.toUtf8();
    const std::chrono::milliseconds pause(QApplication::keyboardInputInterval());
    if (const auto row = owner_.searchTyped(std::string_view(text.constData(), std::size_t(text.size())), *from, pause))
        moveTo(*row);
}

// Qt's own callers (Tab navigation, say) move as the keys do.
QModelIndex ListBoxView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const std::optional<std::size_t> from = currentRow();
    if (!from) return {};
    CursorMove move = CursorMove::down;
    switch (action) {
    case MoveUp:
    case MovePrevious: move = CursorMove::up; break;
    case MoveDown:
    case MoveNext: move = CursorMove::down; break;
    case MovePageUp: move = CursorMove::pageUp; break;
    case MovePageDown: move = CursorMove::pageDown; break;
    case MoveHome: move = CursorMove::home; break;
    case MoveEnd: move = CursorMove::end; break;
    case MoveLeft:
    case MoveRight: return currentIndex();
    }
    return model_->index(int(rowAfterMove(move, *from, std::size_t(rowCount()), std::size_t(rowsPerPage()))));
}

int ListBoxView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int ListBoxView::verticalOffset() const {
    // The bar counts rows but Qt expects pixels: value 50 with rows of 20 pixels is 1000.
    return clampToInt(static_cast<long long>(verticalScrollBar()->value()) * itemSize_.height());
}

bool ListBoxView::isIndexHidden(const QModelIndex&) const { return false; }

void ListBoxView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    int count = rowCount();
    QRect normal = rect.normalized();
    // Rows are found by height alone and trimmed to the list: a rectangle from row -1 to row 12
    // over 5 items covers rows 0 to 4. One wholly below the items returns before command is
    // applied, even a command that would clear.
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
        // Each range is cut to the rows in view, so a long one costs just two rectangles. Rows 5
        // to 1000 with rows 10 to 20 showing give the union of 10 and 20, which covers those
        // between.
        int first = std::max(range.top(), top);
        int last = std::min(range.bottom(), bottom);
        if (first <= last) region += visualRect(model_->index(first)).united(visualRect(model_->index(last)));
    }
    return region;
}

void ListBoxView::updateGeometries() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The size comes first, since rowsPerPage() and both ranges below are worked out from it.
    itemSize_ = delegate_->sizeHint(option, QModelIndex());
    int page = rowsPerPage();
    // The last value puts the final page in full view: 100 rows with 10 to a page give 0 to 90,
    // and a list that fits gives 0 to 0.
    verticalScrollBar()->setRange(0, std::max(0, rowCount() - page));
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(1);
    int width = viewport()->width();
    horizontalScrollBar()->setRange(0, std::max(0, itemSize_.width() - width));
    horizontalScrollBar()->setPageStep(std::max(1, width));
    horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    QAbstractItemView::updateGeometries();
}

// The vertical distance Qt passes is in rows, not pixels, so the picture cannot be shifted by it
// and is painted afresh.
void ListBoxView::scrollContentsBy(int, int) { viewport()->update(); }

void ListBoxView::paintEvent(QPaintEvent* event) {
    // A paint that comes before the event loop has run still shows every item.
    model_->announceAppended();
    // The layout must come before anything is read below, as it can change the item size and the
    // scroll position.
    executeDelayedItemsLayout();
    int count = rowCount();
    if (count == 0 || itemSize_.height() <= 0) return;
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QModelIndex current = currentIndex();
    int first = verticalScrollBar()->value();
    // One past the row at the lowest pixel, so that a row cut off at the bottom is drawn too. With
    // 105 pixels, rows of 20 and top 10, pixel 104 lies in row 15 and the end is 16.
    long long end = std::min<long long>(count, rowAtY(viewport()->height() - 1) + 1);
    const QPalette& colours = palette();
    for (int row = first; row < end; ++row) {
        QModelIndex index = model_->index(row);
        option.rect = visualRect(index);
        if (!event->rect().intersects(option.rect)) continue;
        const bool marked = index == current && hasFocus();
        // One option serves all rows, so both flags are set or cleared for each row drawn.
        option.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(index));
        option.state.setFlag(QStyle::State_HasFocus, marked);
        delegate_->paint(&painter, option, index);
        if (marked)
            drawFocusIndicator(painter, option.rect.intersected(viewport()->rect()), colours.color(QPalette::Active, QPalette::Text),
                               colours.color(QPalette::Active, QPalette::Base));
    }
}

void ListBoxView::keyPressEvent(QKeyEvent* event) {
    model_->announceAppended();
    // Enter does not end here: once the owner has heard of it, the key goes on to the base class
    // below.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) owner_.enterPressed();
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    // A key moves from the current row, also to that row itself (Home on the
    // first, say), which it then selects and brings into view.
    const std::optional<CursorMove> move = cursorMoveOf(event->key());
    const std::optional<std::size_t> from = currentRow();
    if (move && from) {
        moveTo(rowAfterMove(*move, *from, std::size_t(rowCount()), std::size_t(rowsPerPage())));
        event->accept();
        return;
    }
    // Left and right scroll the item sideways; the selection stays.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                           : QAbstractSlider::SliderSingleStepAdd);
        event->accept();
        return;
    }
    // Typed characters get here as well, and the base class hands them to keyboardSearch().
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
    // Double clicks with other buttons, or below the last item, go no further than the base class.
    if (event->button() == Qt::LeftButton && index.isValid()) owner_.rowDoubleClicked(std::size_t(index.row()));
}

void ListBoxView::changeEvent(QEvent* event) {
    // Without owner drawing the row height follows the line height, so a new font calls for a new
    // layout.
    if (event->type() == QEvent::FontChange) scheduleDelayedItemsLayout();
    QAbstractItemView::changeEvent(event);
}

// Key moves, clicks and the program's own changes all arrive here. Accessibility hears of each;
// the owner hears only of those made while quiet_ is off, with no row when nothing is selected.
void ListBoxView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    announceSelectionChange(*this, selected, deselected);
    if (!quiet_) owner_.selectionChosen(selection());
}

// Announced apart from the selection, because the current row can move alone, as in itemRemoved()
// and keepCurrentRow().
void ListBoxView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    announceCurrentItem(*this);
}

// The window system announces the list box itself once it has the keyboard;
// its item follows.
void ListBoxView::focusInEvent(QFocusEvent* event) {
    QAbstractItemView::focusInEvent(event);
    // Queued, so that it runs after the present event. With the view as its context, Qt drops the
    // call if the view is destroyed first.
    QMetaObject::invokeMethod(this, [this] { announceCurrentItem(*this); }, Qt::QueuedConnection);
}

