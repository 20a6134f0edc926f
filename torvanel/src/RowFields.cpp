#include "RowFields.hpp"

#include <algorithm>
#include <cstring>

namespace {

// The first of byte in [from, to) of bytes, or to. An empty range may have
// no bytes at all (the text of an empty row), which memchr must not be given.
std::size_t find(const char* bytes, std::size_t from, std::size_t to, char byte) {
    if (from == to) return to;
    const void* hit = std::memchr(bytes + from, static_cast<unsigned char>(byte), to - from);
    return hit ? std::size_t(static_cast<const char*>(hit) - bytes) : to;
}

}  // namespace

FieldSpan RowFields::nextSpan() {
    const char* bytes = text_.data();
    const std::size_t size = text_.size();
    const std::size_t start = position_;
    bool literal = true;
    std::size_t end = size;
    for (std::size_t at = start; at < size;) {
        const std::size_t hit = find(bytes, at, size, delimiter_);
        if (hit == size) break;
        std::size_t run = 1;
        while (hit + run < size && bytes[hit + run] == delimiter_) ++run;
        if (delimiter_ == placeholder) {
            // The pair collapses into a placeholder, which is the delimiter: one separator either way.
            end = hit;
            position_ = hit + (run >= 2 ? 2 : 1);
            break;
        }
        // Pairs from the left: an even run stays in the field; an odd one ends it with its last delimiter.
        if (run > 1) literal = false;
        if (run % 2 == 0) {
            at = hit + run;
            continue;
        }
        end = hit + run - 1;
        position_ = hit + run;
        break;
    }
    if (end == size) position_ = size;
    if (literal && delimiter_ != placeholder && find(bytes, start, end, placeholder) != end) literal = false;
    if (!literal) return {start, end, end, false};

    std::size_t begin = start;
    while (end > begin && isWhiteSpace(bytes[end - 1])) --end;
    while (begin < end && isWhiteSpace(bytes[begin])) ++begin;
    return {begin, end, find(bytes, begin, end, '\0'), true};
}

IString RowFields::next() { return IString(text(nextSpan())); }

std::string RowFields::text(const FieldSpan& field) const {
    const std::string_view bytes = text_.substr(field.begin, field.end - field.begin);
    if (field.literal) return std::string(bytes);
    std::string drawn;
    drawn.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        drawn += c == placeholder ? delimiter_ : c;
        if (c == delimiter_) ++at;  // within a field delimiters come in pairs: one stands for both
    }
    std::size_t begin = 0, end = drawn.size();
    while (end > begin && isWhiteSpace(drawn[end - 1])) --end;
    while (begin < end && isWhiteSpace(drawn[begin])) ++begin;
    return drawn.substr(begin, end - begin);
}

// Drawn as text() converts and strips the whole field, then cut at its first
// zero: leading white space never shows, and white space before the end
// shows only where more than white space follows it before the end.
std::string RowFields::drawnStart(const FieldSpan& field, std::size_t most, bool& goesOn) const {
    const std::string_view bytes = text_.substr(field.begin, field.end - field.begin);
    // The bytes from `at` on as drawn, one at a time: a delimiter pair or the placeholder is one delimiter.
    auto shownAt = [&](std::size_t& at) {
        const char c = bytes[at];
        at += c == delimiter_ && !field.literal ? 2 : 1;
        return c == placeholder && !field.literal ? delimiter_ : c;
    };
    std::string drawn;
    goesOn = false;
    for (std::size_t at = 0; at < bytes.size();) {
        if (drawn.size() >= most && !drawn.empty() && !isWhiteSpace(drawn.back())) {
            // More shows unless only white space is left, or a zero comes first.
            for (std::size_t rest = at, shown = 0; rest < bytes.size(); ++shown) {
                const char c = shownAt(rest);
                if (c == '\0' || !isWhiteSpace(c)) {
                    goesOn = c != '\0' || shown > 0;
                    break;
                }
            }
            return drawn;
        }
        const char c = shownAt(at);
        if (c == '\0') return drawn;
        if (!drawn.empty() || !isWhiteSpace(c)) drawn += c;
    }
    while (!drawn.empty() && isWhiteSpace(drawn.back())) drawn.pop_back();
    return drawn;
}
