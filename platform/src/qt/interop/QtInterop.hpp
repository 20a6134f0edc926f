#pragma once

// What libtorvanel-qt reaches of the platform library: the widget of a
// platform window, and the platform window of a widget, taken over where it
// has none. The widget crosses as void*, so that nothing the platform library
// exports names a Qt class; libtorvanel-qt gives it its type back. `caller`
// is the public call that came, named where a call off the GUI thread ends
// the program.

#include <platform/Export.hpp>
#include <platform/IWindow.hpp>

namespace torvanel::qtinterop {

// The QWidget of a live window of the platform; null for any other.
PLATFORM_EXPORT void* widgetOf(const IWindowHandle& window, const char* caller);
// The window of the QWidget `widget`: its own, or one that takes it over.
PLATFORM_EXPORT IWindowHandle windowOf(void* widget, const char* caller);

}  // namespace torvanel::qtinterop
