/*
 * Carries a list box between Qt and its owner. Keys, composed text, pointer, wheel, focus, size
 * and font changes go to the owner as they arrive, and a paint event lets it draw on the viewport.
 * The other way, showScroll sets both scroll bars from the owner's state, and showingScroll_ keeps
 * the callbacks this causes from being reported as scrolling by the user. The owner is held by
 * reference and must outlive the widget, whose destructor still calls it.
 */
#include "qt/windows/ListBoxWidget.hpp"

#include "qt/drawing/QtCanvas.hpp"
#include "qt/windows/ListBoxOwnerOf.hpp"
#include "qt/windows/QtInput.hpp"
#include "qt/windows/WindowProperty.hpp"

#include <QContextMenuEvent>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

int toInt(long long value) { return int(std::clamp<long long>(value, 0, INT_MAX)); }

}  // namespace

ListBoxWidget::ListBoxWidget(ListBoxOwner& owner, QWidget* parent, bool horizontalScrollBar)
    : QAbstractScrollArea(parent), owner_(owner) {
    // Reads owner.handle(), so the owner needs its handle before the widget is made.
    markAsWindowOf(*this, owner);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollBarPolicy(horizontalScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The owner paints every pixel of the item area.
    viewport()->setAutoFillBackground(false);
    // Qt does not erase before a paint event now, so a pixel the owner left out would keep stale
    // content.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

ListBoxWidget::~ListBoxWidget() {
    // Set before the call, so that owner() already answers null to whoever looks the list up while
    // the owner reacts.
    gone_ = true;
    owner_.nativeWindowDestroyed();
}

ISize ListBoxWidget::areaSize() const { return ISize{viewport()->width(), viewport()->height()}; }

void ListBoxWidget::showScroll(const ScrollState& state) {
    const QScopedValueRollback<bool> showing(showingScroll_, true);
    QScrollBar& rows = *verticalScrollBar();
    // The range comes before the value, because setValue clamps to the current range. With 100
    // rows and 20 to a page the last top is 80; 5 rows give -15, which toInt turns into 0, so
    // nothing scrolls.
    rows.setRange(0, toInt((long long)state.rows - (long long)state.rowsPerPage));
    rows.setPageStep(toInt((long long)state.rowsPerPage));
    rows.setSingleStep(1);
    rows.setValue(toInt((long long)state.top));
    QScrollBar& sideways = *horizontalScrollBar();
    const int width = int(state.areaWidth);
    sideways.setRange(0, std::max(0, int(state.width) - width));
    sideways.setPageStep(std::max(1, width));
    sideways.setSingleStep(int(state.sidewaysStep));
    sideways.setValue(int(state.sideways));
}

void ListBoxWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setFont(font());
    QtCanvas canvas(painter, viewport()->height());
    const QRect part = event->rect();
    owner_.paint(canvas, PixelRect{part.left(), part.top(), part.width(), part.height()});
}

void ListBoxWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    owner_.areaResized(areaSize());
}

void ListBoxWidget::keyPressEvent(QKeyEvent* event) {
    if (owner_.keyPressed(keyInputOf(*event))) event->accept();
    else event->ignore();
}

// A text composed in an input method arrives whole, as a key that types it.
void ListBoxWidget::inputMethodEvent(QInputMethodEvent* event) {
    const QByteArray text = event->commitString().toUtf8();
    // An event that only updates the text being composed commits nothing, and the owner does not
    // hear of it.
    if (!text.isEmpty()) owner_.keyPressed(KeyInput{KeyCode::character, 0, std::string(text.constData(), std::size_t(text.size()))});
    event->accept();
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event) {
    owner_.pointerPressed(pointerInputOf(*event));
    event->accept();
}

void ListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    owner_.pointerDoublePressed(pointerInputOf(*event));
    event->accept();
}

void ListBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
    owner_.pointerReleased(pointerInputOf(*event));
    event->accept();
}

// Qt asks for a context menu by the desktop's gesture: a press or release of
// the right button, or the context-menu key that the list box left alone.
void ListBoxWidget::contextMenuEvent(QContextMenuEvent* event) {
    owner_.contextMenuRequested(contextMenuInputOf(*event));
    event->accept();
}

void ListBoxWidget::wheelEvent(QWheelEvent* event) {
    owner_.wheelTurned(wheelInputOf(*event));
    event->accept();
}

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    owner_.focusChanged(true);
}

void ListBoxWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    owner_.focusChanged(false);
}

void ListBoxWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) owner_.fontChanged();
    if (event->type() == QEvent::PaletteChange) viewport()->update();
    QAbstractScrollArea::changeEvent(event);
}

// Qt calls this when a scroll bar's value changes, also from within setRange and setValue in
// showScroll. The distance moved is not used: the owner gets the absolute row and pixel offset.
void ListBoxWidget::scrollContentsBy(int, int) {
    if (!showingScroll_) owner_.scrolled(std::size_t(verticalScrollBar()->value()), horizontalScrollBar()->value());
}

// Null for an object that is no list box, for a null object and for a list whose destructor has
// begun.
ListBoxOwner* listBoxOwnerOf(QObject* object) {
    const auto* list = qobject_cast<ListBoxWidget*>(object);
    return list ? list->owner() : nullptr;
}
