/*
 * Translates backend input into the types that handlers see. Key codes and buttons are mapped name
 * by name, so the two sets of enumerators need not share values, while modifier bits are passed
 * through unchanged.
 */
#include "core/windows/InputEvents.hpp"

namespace {

using Key = IKeyboardEvent::Key;

// Modifiers are copied without translation, here and in ListBoxWindow's mouse events; if the bits
// ever differ, the build stops instead of handlers reading the wrong keys.
static_assert(IInputEvent::shift == modifier::shift && IInputEvent::ctrl == modifier::control &&
              IInputEvent::alt == modifier::alt && IInputEvent::meta == modifier::meta);

Key keyOf(KeyCode code) noexcept {
    // There is no default label, so compilers that check enum switches can point out a key code
    // added without a mapping.
    switch (code) {
    case KeyCode::other: return Key::other;
    case KeyCode::character: return Key::character;
    case KeyCode::up: return Key::up;
    case KeyCode::down: return Key::down;
    case KeyCode::left: return Key::left;
    case KeyCode::right: return Key::right;
    case KeyCode::pageUp: return Key::pageUp;
    case KeyCode::pageDown: return Key::pageDown;
    case KeyCode::home: return Key::home;
    case KeyCode::end: return Key::end;
    case KeyCode::enter: return Key::enter;
    case KeyCode::space: return Key::space;
    case KeyCode::escape: return Key::escape;
    case KeyCode::tab: return Key::tab;
    case KeyCode::backspace: return Key::backspace;
    case KeyCode::deleteKey: return Key::deleteKey;
    case KeyCode::insert: return Key::insert;
    case KeyCode::menu: return Key::menu;
    case KeyCode::copy: return Key::copy;
    case KeyCode::function: return Key::function;
    }
    // Reached only by a value that matches no enumerator above.
    return Key::other;
}

}  // namespace

IKeyboardEvent keyboardEventOf(const KeyInput& key, IWindow* window) {
    // The symbol and the function number are passed on only for their own kind of key and are 0
    // otherwise: a function key numbered 5 arrives with symbol 0 and function 5.
    return IKeyboardEvent(keyOf(key.code), key.modifiers, IString(key.text), key.code == KeyCode::character ? key.symbol : 0,
                          key.code == KeyCode::function ? key.function : 0, window);
}

IMouseEvent::Button buttonOf(PointerButton button) noexcept {
    switch (button) {
    case PointerButton::left: return IMouseEvent::Button::left;
    case PointerButton::middle: return IMouseEvent::Button::middle;
    case PointerButton::right: return IMouseEvent::Button::right;
    }
    // An unknown button value becomes none instead of being taken for a real button.
    return IMouseEvent::Button::none;
}
