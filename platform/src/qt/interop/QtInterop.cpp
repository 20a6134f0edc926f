/*
 * Converts between platform windows and widgets passed as void*, adopting a widget without a
 * record under its direct parent's window, if that parent has one.
 */
#include "qt/interop/QtInterop.hpp"

#include "core/windows/AdoptedWindow.hpp"
#include "qt/interop/AdoptedWidget.hpp"
#include "qt/windows/QtBackend.hpp"
#include "qt/windows/WindowProperty.hpp"

#include <stdexcept>

namespace {

// The record of a widget of ours, or of one adopted before; null for any other.
NativeWindow* recordOf(const QWidget& widget) {
    return static_cast<NativeWindow*>(widget.property(windowProperty).value<void*>());
}

}  // namespace

namespace torvanel::qtinterop {

void* widgetOf(const IWindowHandle& window, const char* caller) {
    const NativeWindow* record = NativeWindow::live(window, PlatformCall::named(caller));
    return record ? ::widgetOf(record->peer()) : nullptr;
}

IWindowHandle windowOf(void* widgetBytes, const char* caller) {
    if (!widgetBytes) return {};
    // The cast back adjusts nothing, so the pointer must have been a QWidget* when it became
    // void*, not a pointer to another base of the widget.
    QWidget* widget = static_cast<QWidget*>(widgetBytes);
    if (!dynamic_cast<QtBackend*>(&guiBackend(PlatformCall::named(caller)))) throw std::logic_error("IQtWindow: the platform does not run on Qt");
    if (NativeWindow* record = recordOf(*widget)) return record;
    const QWidget* parent = widget->parentWidget();
    // Only the direct parent is looked at: with an unrecorded widget in between, the adopted
    // window gets a null parent record.
    NativeWindow* parentRecord = parent ? recordOf(*parent) : nullptr;
    return new AdoptedWindow(parentRecord, [widget](WindowOwner& owner) -> WindowPeer& {
        return (new AdoptedWidget(*widget, owner))->peer();
    });
}

}  // namespace torvanel::qtinterop
