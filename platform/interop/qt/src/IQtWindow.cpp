/*
 * Ties a window object to an existing QWidget and converts between widgets and window handles. A
 * null widget is refused before a handle is asked for it.
 */
#include <platform/qt/IQtWindow.hpp>

#include "qt/interop/QtInterop.hpp"

#include <stdexcept>

IQtWindow::IQtWindow(QWidget* widget) {
    if (!widget) throw std::invalid_argument("IQtWindow: there is no widget to take over");
    attach(handleOf(widget), false);
}

IQtWindow::~IQtWindow() = default;

QWidget* IQtWindow::widgetOf(const IWindowHandle& window) {
    return static_cast<QWidget*>(torvanel::qtinterop::widgetOf(window, __PRETTY_FUNCTION__));
}

IWindowHandle IQtWindow::handleOf(QWidget* widget) { return torvanel::qtinterop::windowOf(widget, __PRETTY_FUNCTION__); }
