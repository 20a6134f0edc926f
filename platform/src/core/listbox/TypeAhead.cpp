/*
 * Searches rows by typed prefix, in slices that end when the time budget is spent. type() decides
 * whether a key extends the prefix, whether the current row still matches and whether an earlier
 * scan can go on; step() then does the looking for both type() and resume(). The scan kept between
 * calls holds the position, and it is dropped once a row is found or its origin is no longer the
 * current row.
 */
#include "core/listbox/TypeAhead.hpp"

#include "core/text/CaseFold.hpp"
#include "core/text/Utf8.hpp"

#include <algorithm>

namespace {

// The first character of text when text is that character two or more times.
std::optional<std::string_view> repeatedCharacter(std::string_view text) {
    const std::size_t length = decodeUtf8At(text, 0).length;
    if (text.size() <= length) return std::nullopt;
    const std::string_view first = text.substr(0, length);
    // Compares in strides of the first character's length, so a shorter remainder at the end also
    // counts as different.
    for (std::size_t at = length; at < text.size(); at += length)
        if (text.substr(at, length) != first) return std::nullopt;
    return first;
}

}  // namespace

TypeAhead::TypeAhead() : TypeAhead(Budget{}, Clock::now) {}

TypeAhead::TypeAhead(Budget budget, std::function<Clock::time_point()> clock)
    : budget_(budget), clock_(std::move(clock)) {}

std::optional<std::size_t> TypeAhead::type(std::string_view text, std::size_t current, std::size_t count,
                                           std::chrono::milliseconds pause, const Find& find) {
    const Clock::time_point now = clock_();
    // An emptied prefix cannot be extended, so a key after a lone space starts anew even within
    // the pause.
    const bool extends = lastKey_ && now - *lastKey_ <= pause && !prefix_.empty();
    lastKey_ = now;
    if (count == 0 || current >= count) return std::nullopt;
    if (text.empty() || (!extends && std::ranges::all_of(text, [](char c) { return c == ' '; }))) {
        prefix_.clear();
        scan_.reset();
        return std::nullopt;
    }
    prefix_ = extends ? prefix_ + std::string(text) : std::string(text);

    // A repeated letter is looked for as that one letter: once "a" has found row 3 and it is
    // current, "aa" looks for "a" from row 4 on.
    const std::optional<std::string_view> repeated = repeatedCharacter(prefix_);
    const std::string_view wanted = repeated.value_or(prefix_);
    if (extends && !repeated) {
        // Asks about the current row alone; any answer but current + 1 settles the key, either a
        // match that stays or an unreadable row.
        const std::size_t at = find(current, current + 1, wanted);
        if (at != current + 1) {
            scan_.reset();
            return at == current ? std::optional(current) : std::nullopt;
        }
    }
    // Rows already passed did not start with the shorter text, so only the text changes and the
    // position stays. After a finished scan, step() then ends at once.
    if (scan_ && scan_->origin == current && startsWithIgnoringCase(wanted, scan_->text)) scan_->text = wanted;
    else scan_ = scanFrom(std::string(wanted), current);
    return step(count, find);
}

std::optional<std::size_t> TypeAhead::resume(std::optional<std::size_t> current, std::size_t count, const Find& find) {
    if (!searching()) return std::nullopt;
    if (current != scan_->origin) {
        scan_.reset();
        return std::nullopt;
    }
    return step(count, find);
}

void TypeAhead::rowsChanged(std::optional<std::size_t> current) noexcept {
    // Edits may have shifted or altered rows already passed, so the position is worthless and only
    // the text is kept.
    if (scan_ && !scan_->finished && current) scan_ = scanFrom(std::move(scan_->text), *current);
    else scan_.reset();
}

void TypeAhead::rowsAppended() noexcept {
    if (scan_ && scan_->finished) scan_.reset();
}

std::optional<std::size_t> TypeAhead::step(std::size_t count, const Find& find) {
    Scan& s = *scan_;
    const Clock::time_point deadline = clock_() + budget_.time;
    do {
        if (!s.wrapped && s.next >= count) {
            s.wrapped = true;
            s.next = 0;
        }
        // With origin 5 in 8 rows, the scan takes rows 6 and 7, then 0 to 5; min() guards against
        // a list that has since shrunk.
        const std::size_t end = s.wrapped ? std::min(s.origin + 1, count) : count;
        if (s.next >= end) {
            // Every row was looked at: a longer prefix finds nothing either.
            s.finished = true;
            return std::nullopt;
        }
        const std::size_t to = s.next + std::min(budget_.rowsBetweenClockReads, end - s.next);
        const std::size_t at = find(s.next, to, s.text);
        // Moved on before the clock is read, so the next step does not repeat these rows.
        s.next = to;
        if (at == to) continue;
        // This destroys what s refers to, so s must not be used below.
        scan_.reset();
        return at == unreadable ? std::nullopt : std::optional(at);
    } while (clock_() < deadline);
    return std::nullopt;
}
