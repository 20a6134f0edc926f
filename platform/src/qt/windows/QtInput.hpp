#pragma once

#include "core/backend/Input.hpp"

class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

// Qt's input as the core takes it: the key, button, wheel or request for a
// context menu, its modifiers and text, and where it happened in the
// receiving widget.
KeyInput keyInputOf(const QKeyEvent& event);
PointerInput pointerInputOf(const QMouseEvent& event);
WheelInput wheelInputOf(const QWheelEvent& event);
ContextMenuInput contextMenuInputOf(const QContextMenuEvent& event);
