#include "qt/NativeWindow.hpp"

#include <QVariant>
#include <QWidget>

#include <algorithm>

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

void NativeWindow::addWrapper(IWindow* window) { wrappers.push_back(window); }

void NativeWindow::releaseWrapper(const IWindow* leaving) {
    wrappers.erase(std::remove(wrappers.begin(), wrappers.end(), leaving), wrappers.end());
    if (wrappers.empty() && !widget) delete this;
}

void NativeWindow::widgetDestroyed() {
    widget = nullptr;
    if (wrappers.empty()) delete this;
}
