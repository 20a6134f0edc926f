#pragma once

#include <cstddef>

// Where the keys that move through a list box go.
enum class CursorMove { up, down, pageUp, pageDown, home, end };

// The row a key moves to from row from (a row of the list), when rowsPerPage
// rows fit in the list box (at least 1). A key that cannot go further lands
// on from itself, which is then selected and brought into view like any other.
std::size_t rowAfterMove(CursorMove move, std::size_t from, std::size_t count, std::size_t rowsPerPage) noexcept;
