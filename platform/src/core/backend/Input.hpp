#pragma once

#include "core/backend/Canvas.hpp"

#include <chrono>
#include <string>

// Input as a backend reports it: what was pressed, not what it means. The
// core decides what each does.

enum class KeyCode {
    other,      // a key the core gives no meaning of its own; its text may still type
    character,  // a key that types its text
    up,
    down,
    left,
    right,
    pageUp,
    pageDown,
    home,
    end,
    enter,
    space,
    escape,
    tab,
    backspace,
    deleteKey,
    insert,
    menu,      // the context-menu key
    copy,      // a keyboard's own copy key
    function,  // F1, F2 and on
};

namespace modifier {
inline constexpr unsigned shift = 1;
inline constexpr unsigned control = 2;
inline constexpr unsigned alt = 4;
inline constexpr unsigned meta = 8;
}  // namespace modifier

struct KeyInput {
    KeyCode code = KeyCode::other;
    unsigned modifiers = 0;  // modifier:: bits held
    std::string text;        // what the key types, UTF-8; empty for most keys that do not
    char32_t symbol = 0;     // a character key's own character, without modifiers (the c of Ctrl+C)
    unsigned function = 0;   // the number of a function key: 1 for F1
};

enum class PointerButton { left, middle, right };

// A press or release of a button over a window's area, in the area's pixels.
struct PointerInput {
    PixelPoint at;
    PointerButton button = PointerButton::left;
    unsigned modifiers = 0;
};

// A turn of a wheel, in eighths of a degree: 120 a notch, positive when it
// turns away from the user, or to the left: towards the start of the list.
struct WheelInput {
    PixelPoint at;
    int across = 0;
    int along = 0;
    unsigned modifiers = 0;
};

// The desktop's gesture for a context menu, as its toolkit knows it: by the
// pointer (a press or a release of the right button, by the desktop's
// habit) at a point of the area, or by the keyboard (the context-menu key),
// the point then meaning nothing.
struct ContextMenuInput {
    PixelPoint at;
    bool byKeyboard = false;
    unsigned modifiers = 0;
};

// What the desktop's settings make of input.
struct InputSettings {
    // Keys typed within this pause of each other make one prefix to find a row by.
    std::chrono::milliseconds typingPause{1000};
    // The rows one notch of the wheel scrolls.
    int wheelRows = 3;
};
