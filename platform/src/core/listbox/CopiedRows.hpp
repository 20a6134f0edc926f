#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the copy key puts on the clipboard for the rows selected: each row's
// copied text (copiedText) on a line of its own, in the order added, so that
// they paste into a spreadsheet as rows. A row copied alone is kept byte for
// byte; of several, each has its line ends turned into spaces, so that it
// stays one line.
class CopiedRows {
public:
    void add(std::string_view row);
    const std::string& text() const noexcept { return text_; }
    std::string take() noexcept { return std::move(text_); }
    std::size_t count() const noexcept { return rows_; }

private:
    std::string text_;
    std::size_t rows_ = 0;
};
