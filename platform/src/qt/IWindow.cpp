/*
 * Carries out window calls on the Qt widget behind a handle. A NativeWindow record joins the
 * widget to its id, parent, owner, handlers and the objects that wrap it; attach enters an object
 * there and the destructor takes it out, deleting the widget if the object owns it. With an
 * invalid handle, queries give empty values and changes do nothing. Rectangles are converted
 * between Qt's coordinates and those with y growing upwards.
 */
#include <platform/IFont.hpp>
#include <platform/IHandler.hpp>
#include <platform/IWindow.hpp>

#include "qt/FrameWidget.hpp"
#include "qt/NativeWindow.hpp"
#include "qt/YUpGeometry.hpp"

#include <QAbstractItemView>
#include <QWidget>

namespace {

QWidget* widgetOf(const IWindowHandle& handle) { return handle.isValid() ? handle.native()->widget : nullptr; }

}  // namespace

// The order matters: handlers stop while the object is still on the record, then the object leaves
// the record, and the widget is deleted last, so that nothing run by its deletion finds this
// object among the wrappers. The widget is read out beforehand, so the record is not needed after
// the release.
IWindow::~IWindow() {
    NativeWindow* record = handle_.native();
    if (!record) return;
    // Copied: each call removes the handler from the record's list.
    std::vector<IHandler*> handlers = record->handlers;
    for (IHandler* handler : handlers) handler->stopHandlingEventsFor(this);
    QWidget* widget = record->widget;
    record->releaseWrapper(this);
    if (owned_) delete widget;
}

void IWindow::attach(const IWindowHandle& window, bool owned) {
    handle_ = window;
    owned_ = owned;
    if (window.isValid()) window.native()->addWrapper(this);
}

ULONG IWindow::id() const { return handle_.isValid() ? handle_.native()->id : 0; }

IWindowHandle IWindow::parentHandle() const { return handle_.isValid() ? handle_.native()->parent : IWindowHandle(); }

IWindowHandle IWindow::ownerHandle() const { return handle_.isValid() ? handle_.native()->owner : IWindowHandle(); }

IRectangle IWindow::rect() const {
    QWidget* widget = widgetOf(handle_);
    // A frame is its whole window, decorations included.
    if (auto* frame = qobject_cast<FrameWidget*>(widget)) return yUpGeometry(*frame, frame->frameGeometry());
    return widget ? yUpGeometry(*widget) : IRectangle();
}

IWindow& IWindow::moveSizeTo(const IRectangle& rect) {
    QWidget* widget = widgetOf(handle_);
    // Qt's setGeometry leaves decorations out of account, so a frame is placed by its own method
    // instead.
    if (auto* frame = qobject_cast<FrameWidget*>(widget)) frame->place(qtGeometry(*frame, rect));
    else if (widget) widget->setGeometry(qtGeometry(*widget, rect));
    return *this;
}

bool IWindow::isVisible() const {
    QWidget* widget = widgetOf(handle_);
    return widget && widget->isVisible();
}

IWindow& IWindow::setFocus() {
    QWidget* widget = widgetOf(handle_);
    if (auto* frame = qobject_cast<FrameWidget*>(widget)) {
        frame->activate();
    } else if (widget) {
        if (widget->isWindow()) widget->activateWindow();
        widget->setFocus(Qt::OtherFocusReason);
    }
    return *this;
}

bool IWindow::hasFocus() const {
    QWidget* widget = widgetOf(handle_);
    if (!widget) return false;
    // A top-level window counts as focused while it is active, even if one of its children holds
    // the keyboard; a child must hold it itself.
    return widget->isWindow() ? widget->isActiveWindow() : widget->hasFocus();
}

IFont IWindow::font() const { return IFont(this); }

IWindow& IWindow::setFont(const IFont& font) {
    QWidget* widget = widgetOf(handle_);
    if (!widget) return *this;
    // Starts from the widget's present font, so that an empty name or a size of 0 keeps what is
    // there.
    QFont qfont = widget->font();
    if (!font.name().empty()) qfont.setFamily(QString::fromStdString(font.name()));
    if (font.pointSize() > 0) qfont.setPointSize(int(font.pointSize()));
    widget->setFont(qfont);
    // Remembered only for a font with fixed metrics; setting another kind later clears it.
    handle_.native()->fixedFont = font.hasFixedMetrics() ? std::optional<IFont>(font) : std::nullopt;
    return *this;
}

IWindow& IWindow::refresh() {
    QWidget* widget = widgetOf(handle_);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        // A list box measures its items again, then repaints them.
        view->doItemsLayout();
        view->viewport()->update();
    } else if (widget) {
        widget->update();
    }
    return *this;
}

// Searches direct children only and gives the first with the id. Children without a record, which
// Qt or other code may have added, are passed over.
IWindowHandle IWindow::handleWithId(ULONG id, const IWindowHandle& parent) {
    QWidget* parentWidget = widgetOf(parent);
    if (!parentWidget) return {};
    for (QWidget* child : parentWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        NativeWindow* record = NativeWindow::of(child);
        if (record && record->id == id) return record;
    }
    return {};
}

void IWindow::destroyWindow(const IWindowHandle& window) {
    NativeWindow* record = window.native();
    // A window its object created goes with the object; a taken-over one may go now.
    if (!record) return;
    for (const IWindow* wrapper : record->wrappers)
        if (wrapper->owned_) return;
    // Reached only if no wrapper owns the widget. Qt deletes its child widgets along with it.
    delete record->widget;
}
