#pragma once

#include <string_view>

// Whether UTF-8 text may hold characters that run right to left (Hebrew,
// Arabic and the other scripts written so, or the marks and embeddings that
// turn text that way). The answer errs only towards yes: text for which it
// is false is laid out wholly left to right, in the order of its characters.
bool mayRunRightToLeft(std::string_view utf8) noexcept;
