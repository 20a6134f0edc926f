#include "core/listbox/SelectedRows.hpp"

#include <algorithm>

void SelectionChange::add(std::size_t first, std::size_t last) noexcept {
    for (std::size_t row = first, at = rows; at < listed.size() && row <= last; ++row) listed[at++] = row;
    rows += last - first + 1;
}

void SelectionChange::add(const SelectionChange& other) noexcept {
    for (std::size_t i = 0, at = rows; at < listed.size() && i < std::min(other.rows, listed.size()); ++i) listed[at++] = other.listed[i];
    rows += other.rows;
}

std::vector<SelectedRows::Run>::iterator SelectedRows::runEndingFrom(std::size_t row) noexcept {
    return std::lower_bound(runs_.begin(), runs_.end(), row, [](const Run& run, std::size_t r) { return run.last < r; });
}

bool SelectedRows::contains(std::size_t row) const noexcept {
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), row, [](std::size_t r, const Run& run) { return r < run.first; });
    return after != runs_.begin() && row <= std::prev(after)->last;
}

std::optional<std::size_t> SelectedRows::first() const noexcept {
    if (runs_.empty()) return std::nullopt;
    return runs_.front().first;
}

std::vector<std::size_t> SelectedRows::rows() const {
    std::vector<std::size_t> rows;
    rows.reserve(count_);
    forEach([&rows](std::size_t row) { rows.push_back(row); });
    return rows;
}

void SelectedRows::forEach(const std::function<void(std::size_t row)>& call) const {
    for (const Run& run : runs_)
        for (std::size_t row = run.first; row <= run.last; ++row) call(row);
}

// The runs that overlap the rows, and for a selection those that touch them
// too, give way to what the rows make of them: one run joining them all, or
// the parts of the first and the last that lie outside.
SelectionChange SelectedRows::set(std::size_t first, std::size_t last, bool selected) {
    reserveRun();
    const auto begin = runEndingFrom(selected && first > 0 ? first - 1 : first);
    auto end = begin;
    const std::size_t reach = selected ? last + 1 : last;
    while (end != runs_.end() && end->first <= reach) ++end;

    SelectionChange change;
    std::size_t from = first;  // the first row not yet looked at
    for (auto run = begin; run != end; ++run) {
        const std::size_t overlapFirst = std::max(run->first, first), overlapLast = std::min(run->last, last);
        if (selected && run->first > from) change.add(from, std::min(run->first - 1, last));
        if (!selected && overlapFirst <= overlapLast) change.add(overlapFirst, overlapLast);
        from = std::max(from, run->last + 1);
    }
    if (selected && from <= last) change.add(from, last);

    std::array<Run, 2> replacing{};
    std::size_t replacements = 0;
    if (selected) {
        replacing[replacements++] = begin == end ? Run{first, last}
                                                 : Run{std::min(first, begin->first), std::max(last, std::prev(end)->last)};
    } else if (begin != end) {
        if (begin->first < first) replacing[replacements++] = Run{begin->first, first - 1};
        if (std::prev(end)->last > last) replacing[replacements++] = Run{last + 1, std::prev(end)->last};
    }
    // Room was reserved for the one run more a deselection can leave.
    const auto at = runs_.erase(begin, end);
    runs_.insert(at, replacing.begin(), replacing.begin() + std::ptrdiff_t(replacements));
    count_ = selected ? count_ + change.rows : count_ - change.rows;
    return change;
}

bool SelectedRows::inserted(std::size_t index) noexcept {
    auto run = runEndingFrom(index);
    if (run == runs_.end()) return false;
    if (run->first < index) {
        // The new row parts the run; room for that was reserved.
        const Run behind{index + 1, run->last + 1};
        run->last = index - 1;
        run = runs_.insert(run + 1, behind) + 1;
    }
    for (; run != runs_.end(); ++run) {
        ++run->first;
        ++run->last;
    }
    return true;
}

bool SelectedRows::removed(std::size_t index) noexcept {
    auto run = runEndingFrom(index);
    if (run == runs_.end()) return false;
    if (run->first <= index) {
        --count_;
        if (run->first == run->last) {
            run = runs_.erase(run);
        } else {
            --run->last;
            ++run;
        }
    }
    for (auto behind = run; behind != runs_.end(); ++behind) {
        --behind->first;
        --behind->last;
    }
    // The rows on either side of the one that went may now meet.
    if (run != runs_.begin() && run != runs_.end() && std::prev(run)->last + 1 == run->first) {
        std::prev(run)->last = run->last;
        runs_.erase(run);
    }
    return true;
}

void SelectedRows::clear() noexcept {
    runs_.clear();
    count_ = 0;
}
