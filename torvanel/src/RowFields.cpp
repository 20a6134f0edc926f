#include "RowFields.hpp"

#include <string>

IString RowFields::next() {
    std::string field;
    const std::size_t end = text_.size();
    while (position_ < end) {
        std::size_t hit = position_;
        while (hit < end && text_[hit] != delimiter_ && text_[hit] != placeholder) ++hit;
        field.append(text_, position_, hit - position_);
        if (hit == end) {
            position_ = end;
            break;
        }
        const bool pair = text_[hit] == delimiter_ && hit + 1 < end && text_[hit + 1] == delimiter_;
        if (delimiter_ == placeholder) {
            // The pair collapses into a placeholder, which is the delimiter: one separator either way.
            position_ = hit + (pair ? 2 : 1);
            break;
        }
        if (text_[hit] == delimiter_ && !pair) {
            position_ = hit + 1;
            break;
        }
        // An escaped pair or a placeholder already in the text: one literal delimiter.
        field += delimiter_;
        position_ = hit + (pair ? 2 : 1);
    }
    IString result(std::move(field));
    result.strip();
    return result;
}
