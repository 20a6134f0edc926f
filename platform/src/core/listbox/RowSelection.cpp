#include "core/listbox/RowSelection.hpp"

#include <algorithm>

std::optional<std::size_t> RowSelection::current(std::size_t count) const noexcept {
    if (count == 0) return std::nullopt;
    return std::min(chosen_.value_or(0), count - 1);
}

void RowSelection::select(std::optional<std::size_t> row) noexcept {
    selected_ = row;
    if (row) chosen_ = row;
}

void RowSelection::inserted(std::size_t index) noexcept {
    if (selected_ && *selected_ >= index) ++*selected_;
    if (chosen_ && *chosen_ >= index) ++*chosen_;
}

void RowSelection::removed(std::size_t index, std::size_t count) noexcept {
    if (selected_ == index) selected_.reset();
    else if (selected_ && *selected_ > index) --*selected_;
    if (!chosen_) return;
    if (*chosen_ > index) --*chosen_;
    if (count == 0) chosen_.reset();
    else if (*chosen_ >= count) chosen_ = count - 1;
}

void RowSelection::cleared() noexcept {
    selected_.reset();
    chosen_.reset();
}
