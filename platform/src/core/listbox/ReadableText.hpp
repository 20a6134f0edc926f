#pragma once

#include <cstddef>
#include <string_view>

// A text shortened to what one message to an assistive tool carries (a whole
// number of UTF-8 sequences): a huge item must not flood the tool's bus.
std::string_view readableText(std::string_view text) noexcept;
inline constexpr std::size_t maxReadableBytes = 64 * 1024;
