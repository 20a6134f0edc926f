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
// Each key looks through rows for a bounded time only (budget), so that a
// key costs a few milliseconds however long the list is. A search that runs
// out of time finds nothing for that key and goes on where it left off at
// the next key that searches from the same row for the same text or a
// longer one: the rows it has looked through cannot match that either.
class TypeAhead {
public:
    using Clock = std::chrono::steady_clock;
    using FirstField = std::function<std::string_view(std::size_t row)>;

    struct Budget {
        std::chrono::microseconds time{2000};
        std::size_t rowsBetweenClockReads = 1024;
    };

    // About 2 ms a key, on the steady clock.
    TypeAhead();
    TypeAhead(Budget budget, std::function<Clock::time_point()> clock);

    // A key typed text (UTF-8) while current was the current row of a list
    // of count rows, pause after the key before it. Answers the row to make
    // current and select; none when no row was found (yet).
    std::optional<std::size_t> type(std::string_view text, std::size_t current, std::size_t count,
                                     std::chrono::milliseconds pause, const FirstField& firstField);
    // The rows changed: nothing looked through so far holds any longer.
    void forget() noexcept;

private:
    // The rows from start on, wrapping, that did not start with text; next is the one after them.
    struct Scan {
        std::string text;
        std::size_t start = 0;
        std::size_t count = 0;
        std::size_t next = 0;
        std::size_t examined = 0;
    };

    std::optional<std::size_t> scan(const FirstField& firstField, Clock::time_point deadline);

    Budget budget_;
    std::function<Clock::time_point()> clock_;
    std::string prefix_;
    std::optional<Clock::time_point> lastKey_;
    std::optional<Scan> scan_;
};
