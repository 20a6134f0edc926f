#pragma once

#include <platform/Export.hpp>

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

// A string of 8-bit bytes with an explicit length. Positions count from 1;
// a search that finds nothing answers 0. Bytes are never decoded here.
class PLATFORM_EXPORT IString {
public:
    IString() = default;
    IString(const char* text);  // up to its terminating zero; null gives ""
    IString(const char* bytes, std::size_t length);
    explicit IString(std::string bytes);
    explicit IString(std::string_view bytes);

    std::size_t length() const noexcept { return bytes_.size(); }
    bool empty() const noexcept { return bytes_.empty(); }

    // The bytes followed by a zero; valid until the string next changes.
    const char* text() const noexcept { return bytes_.c_str(); }
    std::string_view view() const noexcept { return bytes_; }

    // The byte at position (from 1); 0 outside the string.
    char charAt(std::size_t position) const noexcept;

    // Position of the first c at or after start; 0 when there is none.
    std::size_t indexOf(char c, std::size_t start = 1) const noexcept;

    // The first n bytes (the whole string when it is shorter).
    IString first(std::size_t n) const;

    // Changes in place; each returns the string itself.
    IString& removeFirst(std::size_t n);
    // Every occurrence of pattern, scanned from the left and resumed behind
    // each replacement, so matches never overlap. An empty pattern matches nothing.
    IString& change(std::string_view pattern, std::string_view replacement);
    IString& translate(char from, char to);
    // Removes the blank and 0x09 to 0x0D at both ends.
    IString& strip();

    // Reads up to end, which is consumed and not stored.
    static IString lineFrom(std::istream& stream, char end = '\n');

    friend bool operator==(const IString& a, const IString& b) noexcept { return a.bytes_ == b.bytes_; }
    friend bool operator==(const IString& a, const char* text) noexcept {
        return a.bytes_ == std::string_view(text ? text : "");
    }

private:
    std::string bytes_;
};
