#pragma once

#include "core/backend/Input.hpp"

#include <platform/IInputEvents.hpp>

// The input a backend reports as the program's handlers are told of it.
IKeyboardEvent keyboardEventOf(const KeyInput& key, IWindow* window);
IMouseEvent::Button buttonOf(PointerButton button) noexcept;
