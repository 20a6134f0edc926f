/*
 * Sorts a key into one list box action: the copy and select-all chords first, then keys known by
 * their code, then printable text; what is left gets Action::none.
 */
#include "core/listbox/KeyMeaning.hpp"

namespace {

using Action = KeyMeaning::Action;

bool typesPrintableText(const KeyInput& key) {
    if (key.text.empty() || (key.modifiers & (modifier::control | modifier::alt | modifier::meta))) return false;
    // Unsigned, as a byte from 0x80 on, such as the 0xC3 that starts é in UTF-8, would be negative
    // in a signed char and fail the test against 0x20.
    const auto first = static_cast<unsigned char>(key.text.front());
    return first >= 0x20 && first != 0x7F;
}

bool isCopy(const KeyInput& key) {
    if (key.code == KeyCode::copy) return true;
    if (!(key.modifiers & modifier::control) || (key.modifiers & (modifier::alt | modifier::meta))) return false;
    return key.code == KeyCode::insert || (key.code == KeyCode::character && (key.symbol == U'c' || key.symbol == U'C'));
}

bool isSelectAll(const KeyInput& key) {
    // Shift is masked out, so Ctrl+Shift+A counts too, while Ctrl+Alt+A does not.
    const unsigned held = key.modifiers & (modifier::control | modifier::alt | modifier::meta);
    return held == modifier::control && key.code == KeyCode::character && (key.symbol == U'a' || key.symbol == U'A');
}

}  // namespace

KeyMeaning meaningOf(const KeyInput& key) noexcept {
    if (isCopy(key)) return {Action::copy};
    if (isSelectAll(key)) return {Action::selectAll};
    switch (key.code) {
    case KeyCode::up: return {Action::move, CursorMove::up};
    case KeyCode::down: return {Action::move, CursorMove::down};
    case KeyCode::pageUp: return {Action::move, CursorMove::pageUp};
    case KeyCode::pageDown: return {Action::move, CursorMove::pageDown};
    case KeyCode::home: return {Action::move, CursorMove::home};
    case KeyCode::end: return {Action::move, CursorMove::end};
    case KeyCode::left: return {Action::scrollLeft};
    case KeyCode::right: return {Action::scrollRight};
    case KeyCode::enter: return {Action::activate};
    case KeyCode::space:
        if (key.modifiers & modifier::control) return {Action::toggleCurrent};
        // Selects and also types, as a space can be part of the text searched for.
        return {Action::selectCurrent, CursorMove::down, true};
    default: break;
    }
    // The move given here only fills the place before types; Action::type does not use it.
    if (typesPrintableText(key)) return {Action::type, CursorMove::down, true};
    return {};
}
