/*
 * Maps a cursor move to the row it lands on, stopping at either end rather than wrapping.
 */
#include "core/listbox/ListBoxCursor.hpp"

#include <algorithm>

std::size_t rowAfterMove(CursorMove move, std::size_t from, std::size_t count, std::size_t rowsPerPage) noexcept {
    // Needs count of at least 1: zero would wrap last to the largest value.
    const std::size_t last = count - 1;
    const std::size_t page = std::max<std::size_t>(rowsPerPage, 1);
    switch (move) {
    case CursorMove::up: return from == 0 ? 0 : from - 1;
    case CursorMove::down: return std::min(from + 1, last);
    case CursorMove::pageUp: return from < page ? 0 : from - page;
    // Compares the distance left, so from + page cannot overflow: from 7, last 9, page 5 gives 9.
    case CursorMove::pageDown: return last - from < page ? last : from + page;
    case CursorMove::home: return 0;
    case CursorMove::end: return last;
    }
    return from;
}
