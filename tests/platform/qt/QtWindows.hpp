#pragma once

#include "core/windows/NativeWindow.hpp"
#include "qt/windows/QtWindowPeer.hpp"

#include <QApplication>

// The widget that is a window of ours, for tests of what Qt makes of it.
inline QWidget& widgetOf(const IWindow& window) { return *widgetOf(window.handle().native()->peer()); }

inline void pumpEvents() { QApplication::processEvents(); }
