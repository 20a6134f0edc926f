#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Finding a row by typing the start of its first field. Keys typed within a
// short pause of each other build one prefix; after the pause a key starts
// a new one. A new prefix is looked for from the row after the current one,
// wrapping round to the current row itself; a longer prefix keeps the
// current row while it still matches; one letter typed again and again
// steps through the rows that start with it. Letters match without their
// case (foldCase). A space that would start a new prefix is no search: it
// is the key that selects.
//
// A search looks through rows in steps of a bounded time (budget), so that
// the window answers input and paints between them however long the list
// is: a key runs the first step, and resume() runs each further one, until
// a row is found or every row has been looked at once. A key that extends
// the prefix while its search goes on, or after it found nothing, goes on
// from where it is with the longer prefix: the rows looked at cannot match
// that either. The search ends when the current row is moved by anything
// but the search, and starts again from the current row when rows are
// inserted, removed or changed; rows appended meanwhile are looked at if
// the search has not yet come round past the end.
class TypeAhead {
public:
    using Clock = std::chrono::steady_clock;
    // The first of rows [from, to) that starts with prefix: to when none
    // does, unreadable when one cannot be read, which ends the search.
    using Find = std::function<std::size_t(std::size_t from, std::size_t to, std::string_view prefix)>;
    static constexpr std::size_t unreadable = std::size_t(-1);

    struct Budget {
        std::chrono::microseconds time{4000};
        std::size_t rowsBetweenClockReads = 1024;
    };

    // About 4 ms a step, on the steady clock.
    TypeAhead();
    TypeAhead(Budget budget, std::function<Clock::time_point()> clock);

    // A key typed text (UTF-8) while current was the current row of a list
    // of count rows, pause after the key before it. Runs the first step and
    // answers the row to make current and select; none when no row was
    // found, or not yet (searching()).
    std::optional<std::size_t> type(std::string_view text, std::size_t current, std::size_t count,
                                     std::chrono::milliseconds pause, const Find& find);
    // Whether a search goes on: resume() has rows left to look at.
    bool searching() const noexcept { return scan_ && !scan_->finished; }
    // The next step of the search, current being the current row and count
    // the rows now; answers as type().
    std::optional<std::size_t> resume(std::optional<std::size_t> current, std::size_t count, const Find& find);

    // Rows were inserted, removed or changed, and current is the current
    // row now: a search going on starts again from there.
    void rowsChanged(std::optional<std::size_t> current) noexcept;
    // Rows were appended: a search that found nothing no longer holds for them.
    void rowsAppended() noexcept;

private:
    // The rows after origin, to the end and then round from the first row up
    // to origin itself; next is the one looked at next.
    struct Scan {
        std::string text;
        std::size_t origin = 0;
        std::size_t next = 0;
        bool wrapped = false;
        bool finished = false;
    };

    Scan scanFrom(std::string text, std::size_t origin) const { return Scan{std::move(text), origin, origin + 1}; }
    std::optional<std::size_t> step(std::size_t count, const Find& find);

    Budget budget_;
    std::function<Clock::time_point()> clock_;
    std::string prefix_;
    std::optional<Clock::time_point> lastKey_;
    std::optional<Scan> scan_;
};
