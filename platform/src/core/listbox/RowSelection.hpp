#pragma once

#include "core/listbox/SelectedRows.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The selected rows of a list box (SelectedRows), its current row and its
// anchor. The current row is the row the keyboard is on, which the list box
// marks while it has the focus and from which every key moves: the row
// selected, clicked or moved to last, which stays when that row is
// deselected; a list that has rows always has one, row 0 until another is
// chosen. The anchor is where a range selected with Shift starts: the row
// selected or switched last, the current row until one is.
//
// All three are rows of items: an edit of the list moves them with their items.
class RowSelection {
public:
    bool isSelected(std::size_t row) const noexcept { return rows_.contains(row); }
    std::size_t count() const noexcept { return rows_.count(); }
    std::optional<std::size_t> first() const noexcept { return rows_.first(); }
    std::vector<std::size_t> rows() const { return rows_.rows(); }
    void forEach(const std::function<void(std::size_t row)>& call) const { rows_.forEach(call); }
    // Of a list of count rows; none for an empty list.
    std::optional<std::size_t> current(std::size_t count) const noexcept;
    std::optional<std::size_t> anchor(std::size_t count) const noexcept;

    // The selection changes; each answers what it changed, and throws
    // std::bad_alloc, changing nothing, when memory runs out. first <= last.
    SelectionChange set(std::size_t first, std::size_t last, bool selected) { return rows_.set(first, last, selected); }
    // Selects rows first to last and deselects every other.
    SelectionChange selectOnly(std::size_t first, std::size_t last);
    SelectionChange deselectAll() { return rows_.set(0, SelectedRows::lastRow, false); }
    void makeCurrent(std::size_t row) noexcept { chosen_ = row; }
    void setAnchor(std::size_t row) noexcept { anchor_ = row; }

    // Room for inserted(), so that it cannot throw.
    void reserveInsert() { rows_.reserveRun(); }
    // Row index was inserted; the rows from it on moved down one. Whether a
    // selected row moved.
    bool inserted(std::size_t index) noexcept;
    // Row index was removed, leaving count rows; it leaves the selection.
    // The current row and the anchor go to the row that takes its place, or
    // to the new last row when it was the last. Whether a selected row went
    // or moved.
    bool removed(std::size_t index, std::size_t count) noexcept;
    // Every row was removed.
    void cleared() noexcept;

private:
    SelectedRows rows_;
    std::optional<std::size_t> chosen_;
    std::optional<std::size_t> anchor_;
};
