#pragma once

#include "core/backend/Input.hpp"
#include "core/listbox/ListBoxCursor.hpp"

// What a key means to a list box: the list box's keys, whatever the backend.
struct KeyMeaning {
    enum class Action {
        none,           // not the list box's key
        move,           // move from the current row, select the row reached and bring it into view
        scrollLeft,     // scroll the rows sideways; the selection stays
        scrollRight,
        selectCurrent,  // select the current row
        toggleCurrent,  // deselect the current row when it is selected, else select it
        activate,       // tell the program of the selected row
        copy,           // put the selected row on the clipboard
        type,           // find a row by the start of its text
    };
    Action action = Action::none;
    CursorMove move = CursorMove::down;
    // The key's text also goes to finding a row by typing.
    bool types = false;
};

// Arrows, Page Up and Down, Home and End move; Left and Right scroll
// sideways; Space selects the current row, Ctrl+Space deselects or selects
// it; Enter activates; Ctrl+C, Ctrl+Insert and a copy key copy; a key that
// types printable text without Ctrl, Alt or Meta finds a row.
KeyMeaning meaningOf(const KeyInput& key) noexcept;
