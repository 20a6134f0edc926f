/*
 * Resolves a window handle to the widget in its record, and to that widget's viewport if it is a
 * ListBoxView.
 */
#include "qt/QtAccess.hpp"

#include "qt/ListBoxView.hpp"
#include "qt/NativeWindow.hpp"

QWidget* qtWidget(const IWindowHandle& window) { return window.isValid() ? window.native()->widget : nullptr; }

QWidget* qtViewport(const IWindowHandle& window) {
    auto* view = qobject_cast<ListBoxView*>(qtWidget(window));
    return view ? view->viewport() : nullptr;
}
