#include "core/listbox/CopiedRows.hpp"

#include <algorithm>

namespace {

void flattenLineEnds(std::string& text, std::size_t from) {
    std::replace_if(text.begin() + std::ptrdiff_t(from), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
}

}  // namespace

void CopiedRows::add(std::string_view row) {
    // The first row is one line too, now that another follows it.
    if (rows_ == 1) flattenLineEnds(text_, 0);
    if (rows_ > 0) text_ += '\n';
    const std::size_t from = text_.size();
    text_ += row;
    if (rows_ > 0) flattenLineEnds(text_, from);
    ++rows_;
}
