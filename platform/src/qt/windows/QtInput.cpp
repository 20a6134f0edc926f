/*
 * Translates Qt's key, mouse, wheel and context-menu events into the core's input structures,
 * keeping no state between calls. The public functions share modifiersOf; keyInputOf also
 * classifies the key through codeOf, then fills symbol or function only for the code that uses it.
 * Positions stay in the coordinates of the widget that received the event.
 */
#include "qt/windows/QtInput.hpp"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

unsigned modifiersOf(Qt::KeyboardModifiers qt) {
    unsigned held = 0;
    if (qt & Qt::ShiftModifier) held |= modifier::shift;
    if (qt & Qt::ControlModifier) held |= modifier::control;
    if (qt & Qt::AltModifier) held |= modifier::alt;
    if (qt & Qt::MetaModifier) held |= modifier::meta;
    return held;
}

// Named keys are matched first, whatever text they carry, so Return stays enter even when it types
// a carriage return. typesText settles what the ranges leave open: a key whose code is no
// character counts as one if it gives text, and as other if not.
KeyCode codeOf(int key, bool typesText) {
    switch (key) {
    case Qt::Key_Up: return KeyCode::up;
    case Qt::Key_Down: return KeyCode::down;
    case Qt::Key_Left: return KeyCode::left;
    case Qt::Key_Right: return KeyCode::right;
    case Qt::Key_PageUp: return KeyCode::pageUp;
    case Qt::Key_PageDown: return KeyCode::pageDown;
    case Qt::Key_Home: return KeyCode::home;
    case Qt::Key_End: return KeyCode::end;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::enter;
    case Qt::Key_Space: return KeyCode::space;
    case Qt::Key_Escape: return KeyCode::escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return KeyCode::tab;
    case Qt::Key_Backspace: return KeyCode::backspace;
    case Qt::Key_Delete: return KeyCode::deleteKey;
    case Qt::Key_Insert: return KeyCode::insert;
    case Qt::Key_Menu: return KeyCode::menu;
    // Sun keyboards' Copy key reaches X as F16.
    case Qt::Key_Copy:
    case Qt::Key_F16: return KeyCode::copy;
    default: break;
    }
    // F16 never gets here, as the switch has already made it copy.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return KeyCode::function;
    // Qt names a character key by its character, letters in upper case.
    const bool isCharacter = key >= 0x20 && key <= 0x10FFFF && !(key >= 0xD800 && key <= 0xDFFF);
    return isCharacter || typesText ? KeyCode::character : KeyCode::other;
}

// Shift makes no difference to the letters A to Z: with or without it Qt's code for A is 0x41 and
// the result is 'a', while KeyInput's text keeps the case. A code that is no Unicode character,
// such as an arrow key's, gives 0.
char32_t symbolOf(int key) {
    if (key < 0x20 || key > 0x10FFFF || (key >= 0xD800 && key <= 0xDFFF)) return 0;
    return key >= 'A' && key <= 'Z' ? char32_t(key - 'A' + 'a') : char32_t(key);
}

}  // namespace

KeyInput keyInputOf(const QKeyEvent& event) {
    const QByteArray text = event.text().toUtf8();
    KeyInput key;
    key.code = codeOf(event.key(), !text.isEmpty());
    key.modifiers = modifiersOf(event.modifiers());
    key.text.assign(text.constData(), std::size_t(text.size()));
    if (key.code == KeyCode::character) key.symbol = symbolOf(event.key());
    // Counts from 1: Key_F5 - Key_F1 + 1 is 5.
    if (key.code == KeyCode::function) key.function = unsigned(event.key() - Qt::Key_F1 + 1);
    return key;
}

PointerInput pointerInputOf(const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    const PointerButton button = event.button() == Qt::RightButton    ? PointerButton::right
                                 : event.button() == Qt::MiddleButton ? PointerButton::middle
                                                                      : PointerButton::left;
    return PointerInput{PixelPoint{at.x(), at.y()}, button, modifiersOf(event.modifiers())};
}

WheelInput wheelInputOf(const QWheelEvent& event) {
    const QPoint at = event.position().toPoint();
    // The angles are passed on raw, in Qt's eighths of a degree; a usual wheel notch is 120.
    return WheelInput{PixelPoint{at.x(), at.y()}, event.angleDelta().x(), event.angleDelta().y(), modifiersOf(event.modifiers())};
}

ContextMenuInput contextMenuInputOf(const QContextMenuEvent& event) {
    return ContextMenuInput{PixelPoint{event.pos().x(), event.pos().y()}, event.reason() == QContextMenuEvent::Keyboard,
                            modifiersOf(event.modifiers())};
}
