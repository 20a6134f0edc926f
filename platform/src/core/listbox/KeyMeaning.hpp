#pragma once

#include "core/backend/Input.hpp"
#include "core/listbox/ListBoxCursor.hpp"

// What a key means to a list box: the list box's keys, whatever the backend.
struct KeyMeaning {
    enum class Action {
        none,           // not the list box's key
        move,           // move from the current row, bring the row reached into view and select by the style
        scrollLeft,     // scroll the rows sideways; the selection stays
        scrollRight,
        selectCurrent,  // select the current row (Space), by the style
        toggleCurrent,  // switch the current row's selection (Ctrl+Space), by the style
        selectAll,      // select every row, where several may be selected
        activate,       // tell the program of the current row, when it is selected
        copy,           // put the selected rows on the clipboard
        type,           // find a row by the start of its text
    };
    Action action = Action::none;
    CursorMove move = CursorMove::down;
    // The key's text also goes to finding a row by typing.
    bool types = false;
};

// Arrows, Page Up and Down, Home and End move; Left and Right scroll
// sideways; Space selects the current row, Ctrl+Space deselects or selects
// it; Ctrl+A selects every row; Enter activates; Ctrl+C, Ctrl+Insert and a
// copy key copy; a key that types printable text without Ctrl, Alt or Meta
// finds a row. What Space and a move do to the selection is the style's
// (SelectionGesture).
KeyMeaning meaningOf(const KeyInput& key) noexcept;
