/*
 * Marks a widget as its owner's window and tells the owner when the widget goes.
 */
#include "qt/interop/AdoptedWidget.hpp"

#include "qt/windows/WindowProperty.hpp"

AdoptedWidget::AdoptedWidget(QWidget& widget, WindowOwner& owner) : QObject(&widget), owner_(owner), peer_(widget) {
    markAsWindowOf(widget, owner);
}

AdoptedWidget::~AdoptedWidget() { owner_.nativeWindowDestroyed(); }
