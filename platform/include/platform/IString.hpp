#pragma once

#include <platform/Export.hpp>

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

/// \file
/// The class library's string.

/// A string of 8-bit bytes with an explicit length, a value. Positions count
/// from 1, and a search that finds nothing answers 0. Bytes are never
/// decoded here; zeros are bytes like any other. Operations that allocate
/// throw std::bad_alloc when memory runs out. It reaches no window, so it
/// may be used on any thread.
class PLATFORM_EXPORT IString {
public:
    /// The empty string.
    IString() = default;
    /// The bytes of text up to its terminating zero; null gives "".
    IString(const char* text);
    /// The length bytes at bytes, zeros included.
    IString(const char* bytes, std::size_t length);
    /// The bytes of a standard string.
    explicit IString(std::string bytes);
    /// The bytes of a view.
    explicit IString(std::string_view bytes);

    /// The number of bytes.
    std::size_t length() const noexcept { return bytes_.size(); }
    /// Whether there are no bytes.
    bool empty() const noexcept { return bytes_.empty(); }

    /// The bytes followed by a zero; valid until the string next changes or goes.
    const char* text() const noexcept { return bytes_.c_str(); }
    /// The bytes; valid until the string next changes or goes.
    std::string_view view() const noexcept { return bytes_; }

    /// The byte at position, counted from 1; 0 outside the string.
    char charAt(std::size_t position) const noexcept;

    /// The position of the first c at or after start (from 1); 0 when there is
    /// none, or when start lies outside the string.
    std::size_t indexOf(char c, std::size_t start = 1) const noexcept;

    /// The first n bytes: the whole string when it is shorter.
    IString first(std::size_t n) const;

    /// Removes the first n bytes (all of them when it is shorter); returns the string itself.
    IString& removeFirst(std::size_t n);
    /// Replaces every occurrence of pattern, scanned from the left and resumed
    /// behind each replacement, so that matches never overlap; an empty pattern
    /// matches nothing. Returns the string itself.
    IString& change(std::string_view pattern, std::string_view replacement);
    /// Replaces every byte from by the byte to; returns the string itself.
    IString& translate(char from, char to);
    /// Removes the blank and the bytes 0x09 to 0x0D (TAB, line feed, vertical
    /// tab, form feed, carriage return) at both ends; returns the string itself.
    IString& strip();

    /// Reads bytes from stream up to end, which is consumed and not stored; ""
    /// when end or the end of the stream comes first. When the stream ends
    /// before an end, it reports end of file afterwards; after a line ended
    /// by end, it does not yet.
    static IString lineFrom(std::istream& stream, char end = '\n');

    /// The same bytes.
    friend bool operator==(const IString& a, const IString& b) noexcept { return a.bytes_ == b.bytes_; }
    /// The same bytes as text up to its zero; null stands for "".
    friend bool operator==(const IString& a, const char* text) noexcept {
        return a.bytes_ == std::string_view(text ? text : "");
    }

private:
    std::string bytes_;
};
