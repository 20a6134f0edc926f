#include "core/listbox/CopiedText.hpp"

#include <algorithm>

std::string copiedText(const std::vector<std::string_view>& fields) {
    if (fields.size() == 1) return std::string(fields.front());
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += '\t';
        const std::size_t from = text.size();
        text += fields[i];
        std::replace_if(text.begin() + std::ptrdiff_t(from), text.end(),
                        [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    }
    return text;
}
