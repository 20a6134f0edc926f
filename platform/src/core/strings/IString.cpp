/*
 * Edits and searches a string of bytes by positions that count from 1, which leaves 0 free to say
 * that nothing was found. Characters are compared byte by byte, without regard to UTF-8 sequences.
 * The editing methods change the string in place and return it, so that calls can be chained,
 * while first makes a new one.
 */
#include <platform/IString.hpp>

#include <cstring>
#include <istream>

namespace {

bool isWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

IString::IString(const char* text) : bytes_(text ? text : "") {}

IString::IString(const char* bytes, std::size_t length) : bytes_(bytes, length) {}

IString::IString(std::string bytes) : bytes_(std::move(bytes)) {}

IString::IString(std::string_view bytes) : bytes_(bytes) {}

char IString::charAt(std::size_t position) const noexcept {
    return position >= 1 && position <= bytes_.size() ? bytes_[position - 1] : '\0';
}

std::size_t IString::indexOf(char c, std::size_t start) const noexcept {
    if (start < 1 || start > bytes_.size()) return 0;
    // In "abca", looking for 'a' from 2 skips one byte, hits offset 3 and answers 4.
    const void* hit = std::memchr(bytes_.data() + start - 1, static_cast<unsigned char>(c), bytes_.size() - (start - 1));
    return hit ? static_cast<const char*>(hit) - bytes_.data() + 1 : 0;
}

IString IString::first(std::size_t n) const { return IString(bytes_.substr(0, n)); }

IString& IString::removeFirst(std::size_t n) {
    bytes_.erase(0, n);
    return *this;
}

IString& IString::change(std::string_view pattern, std::string_view replacement) {
    // An empty pattern would match without moving on, and the loop below would never end.
    if (pattern.empty()) return *this;
    std::size_t hit = bytes_.find(pattern);
    if (hit == std::string::npos) return *this;
    std::string result;
    result.reserve(bytes_.size());
    std::size_t from = 0;
    // The search goes on behind the match in the old bytes, so replacements are not searched: "aa"
    // to "b" turns "aaa" into "ba".
    for (; hit != std::string::npos; hit = bytes_.find(pattern, from)) {
        result.append(bytes_, from, hit - from).append(replacement);
        from = hit + pattern.size();
    }
    result.append(bytes_, from);
    bytes_ = std::move(result);
    return *this;
}

IString& IString::translate(char from, char to) {
    for (char& c : bytes_)
        if (c == from) c = to;
    return *this;
}

IString& IString::strip() {
    std::size_t end = bytes_.size();
    while (end > 0 && isWhiteSpace(bytes_[end - 1])) --end;
    std::size_t begin = 0;
    while (begin < end && isWhiteSpace(bytes_[begin])) ++begin;
    // The tail goes first, since cutting the front would shift end.
    bytes_.erase(end).erase(0, begin);
    return *this;
}

IString IString::lineFrom(std::istream& stream, char end) {
    std::string line;
    std::getline(stream, line, end);
    return IString(std::move(line));
}
