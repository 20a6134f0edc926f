/*
 * Ties a record to a QWidget through a dynamic property, so that the record can be found again
 * from the widget alone. The widget and the wrapper let go of it in either order, and the record
 * deletes itself when the second one has.
 */
#include "qt/NativeWindow.hpp"

#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* recordProperty = "torvanelWindow";

}  // namespace

NativeWindow* NativeWindow::create(QWidget* widget, ULONG id, IWindowHandle parent, IWindowHandle owner) {
    auto* record = new NativeWindow;
    record->widget = widget;
    record->id = id;
    record->parent = parent;
    record->owner = owner;
    widget->setProperty(recordProperty, QVariant::fromValue(static_cast<void*>(record)));
    QObject::connect(widget, &QObject::destroyed, [record] { record->widgetDestroyed(); });
    return record;
}

NativeWindow* NativeWindow::of(const QWidget* widget) {
    return widget ? static_cast<NativeWindow*>(widget->property(recordProperty).value<void*>()) : nullptr;
}

void NativeWindow::releaseWrapper(const IWindow* leaving) {
    // A wrapper that is not the registered one changes nothing, so it can't detach another.
    if (wrapper != leaving) return;
    wrapper = nullptr;
    if (!widget) delete this;
}

void NativeWindow::widgetDestroyed() {
    widget = nullptr;
    if (!wrapper) delete this;
}
