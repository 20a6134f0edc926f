/*
 * Turns a QWidget into a platform window handle and back through the record pointer kept in the
 * widget's property, adopting a widget that has no record yet.
 */
#include <platform/qt/IQtWindow.hpp>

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

IQtWindow::IQtWindow(QWidget* widget) {
    // Checked first because handleOf answers null with an empty handle instead of failing.
    if (!widget) throw std::invalid_argument("IQtWindow: there is no widget to take over");
    attach(handleOf(widget), false);
}

IQtWindow::~IQtWindow() = default;

QWidget* IQtWindow::widgetOf(const IWindowHandle& window) {
    const NativeWindow* record = NativeWindow::live(window);
    return record ? ::widgetOf(record->peer()) : nullptr;
}

IWindowHandle IQtWindow::handleOf(QWidget* widget) {
    if (!widget) return {};
    if (!dynamic_cast<QtBackend*>(&guiBackend())) throw std::logic_error("IQtWindow: the platform does not run on Qt");
    // A widget that has a record gets that one back, so asking twice does not adopt it twice.
    if (NativeWindow* record = recordOf(*widget)) return record;
    const QWidget* parent = widget->parentWidget();
    NativeWindow* parentRecord = parent ? recordOf(*parent) : nullptr;
    return new AdoptedWindow(parentRecord, [widget](WindowOwner& owner) -> WindowPeer& {
        // The AdoptedWidget is made as the widget's child, which is why nothing here deletes it.
        return (new AdoptedWidget(*widget, owner))->peer();
    });
}
