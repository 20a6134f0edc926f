#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

// How many lines text holds: one for each '\n', and one for text after the
// last. A reader that gives more goes on for ever; the tests stop it there.
inline std::size_t linesIn(std::string_view text) {
    const auto ends = static_cast<std::size_t>(std::ranges::count(text, '\n'));
    return ends + (!text.empty() && text.back() != '\n' ? 1 : 0);
}
