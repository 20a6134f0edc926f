#pragma once

#include <platform/Export.hpp>
#include <platform/IWindow.hpp>

class QWidget;

// The Qt widgets behind windows, for tests that grab pixels or send events.
// Null when the handle names no live window.
PLATFORM_EXPORT QWidget* qtWidget(const IWindowHandle& window);
// The area a list box paints its items in; null for a window that is no list box.
PLATFORM_EXPORT QWidget* qtViewport(const IWindowHandle& window);
