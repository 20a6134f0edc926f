#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// What a change of the selection changed: how many rows, and which while
// they are few, so that a list box repaints and tells assistive tools of
// each, and of many at once.
struct SelectionChange {
    std::size_t rows = 0;
    std::array<std::size_t, 2> listed{};  // the first of them, as they changed: all while rows <= 2

    bool any() const noexcept { return rows > 0; }
    bool isListed() const noexcept { return rows <= listed.size(); }
    // Rows first to last (inclusive) changed too.
    void add(std::size_t first, std::size_t last) noexcept;
    void add(const SelectionChange& other) noexcept;
};

// The selected rows of a list box as ascending runs of consecutive rows, so
// that a hundred million rows selected at once are one run, and a row is
// looked up among the runs, not the rows. Rows count up to lastRow.
class SelectedRows {
public:
    static constexpr std::size_t lastRow = std::size_t(-2);

    bool contains(std::size_t row) const noexcept;
    std::size_t count() const noexcept { return count_; }
    std::optional<std::size_t> first() const noexcept;
    // Every selected row, ascending.
    std::vector<std::size_t> rows() const;
    void forEach(const std::function<void(std::size_t row)>& call) const;

    // Selects or deselects rows first to last (inclusive, first <= last).
    // Throws std::bad_alloc, changing nothing, when memory runs out.
    SelectionChange set(std::size_t first, std::size_t last, bool selected);

    // Room for one run more, so that inserted(), or set() until the runs
    // outnumber what they are now, cannot throw.
    void reserveRun() { runs_.reserve(runs_.size() + 1); }
    // A row was inserted before row index, which is not selected; the rows
    // from it on moved down one. Whether a selected row moved.
    bool inserted(std::size_t index) noexcept;
    // Row index was removed and leaves the selection; the rows behind it
    // moved up one. Whether a selected row went or moved.
    bool removed(std::size_t index) noexcept;
    void clear() noexcept;

private:
    struct Run {
        std::size_t first;
        std::size_t last;
    };
    // The first run that ends at or after row.
    std::vector<Run>::iterator runEndingFrom(std::size_t row) noexcept;

    std::vector<Run> runs_;  // ascending, with a gap between any two
    std::size_t count_ = 0;
};
