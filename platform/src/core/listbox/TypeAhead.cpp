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
    for (std::size_t at = length; at < text.size(); at += length)
        if (text.substr(at, length) != first) return std::nullopt;
    return first;
}

}  // namespace

TypeAhead::TypeAhead() : TypeAhead(Budget{}, Clock::now) {}

TypeAhead::TypeAhead(Budget budget, std::function<Clock::time_point()> clock)
    : budget_(budget), clock_(std::move(clock)) {}

void TypeAhead::forget() noexcept { scan_.reset(); }

std::optional<std::size_t> TypeAhead::type(std::string_view text, std::size_t current, std::size_t count,
                                           std::chrono::milliseconds pause, const FirstField& firstField) {
    const Clock::time_point now = clock_();
    const bool extends = lastKey_ && now - *lastKey_ <= pause && !prefix_.empty();
    lastKey_ = now;
    if (count == 0 || current >= count) return std::nullopt;
    if (text.empty() || (!extends && std::ranges::all_of(text, [](char c) { return c == ' '; }))) {
        prefix_.clear();
        return std::nullopt;
    }
    prefix_ = extends ? prefix_ + std::string(text) : std::string(text);

    const std::optional<std::string_view> repeated = repeatedCharacter(prefix_);
    const std::string_view wanted = repeated.value_or(prefix_);
    if (extends && !repeated && startsWithIgnoringCase(firstField(current), wanted)) {
        scan_.reset();
        return current;
    }
    const std::size_t start = current + 1 == count ? 0 : current + 1;
    const bool resumes = scan_ && scan_->start == start && scan_->count == count && startsWithIgnoringCase(wanted, scan_->text);
    if (resumes) scan_->text = wanted;
    else scan_ = Scan{std::string(wanted), start, count, start, 0};
    return scan(firstField, now + budget_.time);
}

std::optional<std::size_t> TypeAhead::scan(const FirstField& firstField, Clock::time_point deadline) {
    Scan& s = *scan_;
    while (s.examined < s.count) {
        const std::size_t block = std::min(budget_.rowsBetweenClockReads, s.count - s.examined);
        for (std::size_t i = 0; i < block; ++i) {
            const std::size_t row = s.next;
            s.next = row + 1 == s.count ? 0 : row + 1;
            ++s.examined;
            if (startsWithIgnoringCase(firstField(row), s.text)) {
                scan_.reset();
                return row;
            }
        }
        if (clock_() >= deadline) break;
    }
    // Out of time, or no row matches: the next key goes on from here.
    return std::nullopt;
}
