/*
 * Turns what a terminal sends into KeyInput values. keyOfCharacter gives a key for whatever
 * character it gets, while keyOfCode answers nothing for a code it does not know. Neither keeps
 * state, so the caller has to notice an Escape before a character and pass it as alt.
 */
#include "terminal/TerminalKeys.hpp"

#include "core/text/Utf8.hpp"

#include <curses.h>

namespace {

constexpr char32_t escape = 0x1B, del = 0x7F, copyKey = 0x19;  // Ctrl+Y

}  // namespace

KeyInput keyOfCharacter(char32_t character, bool alt) {
    const unsigned held = alt ? modifier::alt : 0;
    switch (character) {
    case U'\r':
    case U'\n': return {KeyCode::enter, held, "\r"};
    case U'\t': return {KeyCode::tab, held};
    case U' ': return {KeyCode::space, held, " ", U' '};
    case 0: return {KeyCode::space, held | modifier::control, "", U' '};  // Ctrl+Space sends NUL
    case escape: return {KeyCode::escape, held};
    case del:
    case U'\b': return {KeyCode::backspace, held};
    case copyKey: return {KeyCode::copy, held};
    default: break;
    }
    // Ctrl with a letter types its control character, as on a desktop.
    if (character < 0x20) return {KeyCode::character, held | modifier::control, std::string(1, char(character)), char32_t(U'a' + character - 1)};
    std::string text;
    appendUtf8(text, character);
    // The symbol is the unshifted letter while the text keeps the capital: A gives text "A",
    // symbol a and shift. Only A to Z are treated so; a character such as ! is passed on without
    // shift.
    const char32_t symbol = character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
    const unsigned shifted = character >= U'A' && character <= U'Z' ? modifier::shift : 0;
    return {KeyCode::character, held | shifted, text, symbol};
}

std::optional<KeyInput> keyOfCode(int code) {
    switch (code) {
    case KEY_UP: return KeyInput{KeyCode::up};
    case KEY_DOWN: return KeyInput{KeyCode::down};
    case KEY_LEFT: return KeyInput{KeyCode::left};
    case KEY_RIGHT: return KeyInput{KeyCode::right};
    // ncurses calls these two scroll backward and scroll forward; terminals send them for Shift
    // with the up and down arrows.
    case KEY_SR: return KeyInput{KeyCode::up, modifier::shift};
    case KEY_SF: return KeyInput{KeyCode::down, modifier::shift};
    case KEY_SLEFT: return KeyInput{KeyCode::left, modifier::shift};
    case KEY_SRIGHT: return KeyInput{KeyCode::right, modifier::shift};
    case KEY_PPAGE: return KeyInput{KeyCode::pageUp};
    case KEY_NPAGE: return KeyInput{KeyCode::pageDown};
    case KEY_HOME: return KeyInput{KeyCode::home};
    case KEY_END: return KeyInput{KeyCode::end};
    case KEY_SHOME: return KeyInput{KeyCode::home, modifier::shift};
    case KEY_SEND: return KeyInput{KeyCode::end, modifier::shift};
    case KEY_ENTER: return KeyInput{KeyCode::enter, 0, "\r"};
    case KEY_BACKSPACE: return KeyInput{KeyCode::backspace};
    case KEY_DC: return KeyInput{KeyCode::deleteKey};
    case KEY_IC: return KeyInput{KeyCode::insert};
    case KEY_BTAB: return KeyInput{KeyCode::tab, modifier::shift};
    default: break;
    }
    if (code >= KEY_F(1) && code <= KEY_F(63)) {
        KeyInput key{KeyCode::function};
        // The codes run on from KEY_F0, so KEY_F(5) gives 5.
        key.function = unsigned(code - KEY_F0);
        return key;
    }
    return std::nullopt;
}
