#pragma once

#include <cstddef>
#include <optional>

// The one selected row of a list box, and its current row: the row the
// keyboard is on, which the list box marks while it has the focus and from
// which every key moves. The current row is the row selected, clicked or
// moved to last, and stays when that row is deselected; a list that has rows
// always has one, row 0 until another is chosen.
//
// Both are rows of items: an edit of the list moves them with their items.
class RowSelection {
public:
    std::optional<std::size_t> selected() const noexcept { return selected_; }
    // The current row of a list of count rows; none for an empty list.
    std::optional<std::size_t> current(std::size_t count) const noexcept;

    // Selects row, which becomes current, or nothing, which leaves the current row where it is.
    void select(std::optional<std::size_t> row) noexcept;
    void makeCurrent(std::size_t row) noexcept { chosen_ = row; }

    // Row index was inserted; the rows from it on moved down one.
    void inserted(std::size_t index) noexcept;
    // Row index was removed, leaving count rows. A selected row leaves nothing
    // selected; the current row goes to the row that takes its place, or to
    // the new last row when it was the last.
    void removed(std::size_t index, std::size_t count) noexcept;
    // Every row was removed.
    void cleared() noexcept;

private:
    std::optional<std::size_t> selected_;
    std::optional<std::size_t> chosen_;
};
