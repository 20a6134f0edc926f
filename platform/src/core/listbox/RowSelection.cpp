#include "core/listbox/RowSelection.hpp"

#include <algorithm>

namespace {

void followInsert(std::optional<std::size_t>& row, std::size_t index) noexcept {
    if (row && *row >= index) ++*row;
}

void followRemoval(std::optional<std::size_t>& row, std::size_t index, std::size_t count) noexcept {
    if (!row) return;
    if (*row > index) --*row;
    if (count == 0) row.reset();
    else if (*row >= count) row = count - 1;
}

}  // namespace

std::optional<std::size_t> RowSelection::current(std::size_t count) const noexcept {
    if (count == 0) return std::nullopt;
    return std::min(chosen_.value_or(0), count - 1);
}

std::optional<std::size_t> RowSelection::anchor(std::size_t count) const noexcept {
    if (count == 0) return std::nullopt;
    return anchor_ ? std::min(*anchor_, count - 1) : current(count);
}

// Rows stay selected only when they are to be, so that what changed is just what had to.
SelectionChange RowSelection::selectOnly(std::size_t first, std::size_t last) {
    // Deselecting at either end leaves no more runs than there are, so only
    // this can throw.
    rows_.reserveRun();
    SelectionChange change;
    if (first > 0) change.add(rows_.set(0, first - 1, false));
    if (last < SelectedRows::lastRow) change.add(rows_.set(last + 1, SelectedRows::lastRow, false));
    change.add(rows_.set(first, last, true));
    return change;
}

bool RowSelection::inserted(std::size_t index) noexcept {
    followInsert(chosen_, index);
    followInsert(anchor_, index);
    return rows_.inserted(index);
}

bool RowSelection::removed(std::size_t index, std::size_t count) noexcept {
    followRemoval(chosen_, index, count);
    followRemoval(anchor_, index, count);
    return rows_.removed(index);
}

void RowSelection::cleared() noexcept {
    rows_.clear();
    chosen_.reset();
    anchor_.reset();
}
