#pragma once

#include "core/backend/Input.hpp"

#include <optional>

// The keys of a terminal as the backend reports them: a character as the
// terminal sent it, with Alt when an Escape came just before it, or one of
// the keys the terminal's description names (ncurses' KEY_ codes). The
// terminal's own interrupt (Ctrl+C) never comes here; its copy key is
// Ctrl+Y, reported as a keyboard's copy key is.
KeyInput keyOfCharacter(char32_t character, bool alt);
// Nothing for a code that is no key (a mouse report, a resize).
std::optional<KeyInput> keyOfCode(int code);
