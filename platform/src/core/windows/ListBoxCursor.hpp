#pragma once

#include <cstddef>
#include <optional>

// The current row of a list box: the row the keyboard is on, which the list
// box marks while it has the focus, and from which every key moves. It is
// the row selected, clicked or moved to last, and stays when that row is
// deselected; a list box that has rows always has one, row 0 until another
// is chosen.

// The current row of a list of count rows, given the row chosen last (if
// any): that row while it is in the list, row 0 otherwise; none for an empty
// list.
std::optional<std::size_t> currentRow(std::optional<std::size_t> chosen, std::size_t count) noexcept;

enum class CursorMove { up, down, pageUp, pageDown, home, end };

// The row a key moves to from row from (a row of the list), when rowsPerPage
// rows fit in the list box (at least 1). A key that cannot go further lands
// on from itself, which is then selected and brought into view like any other.
std::size_t rowAfterMove(CursorMove move, std::size_t from, std::size_t count, std::size_t rowsPerPage) noexcept;
