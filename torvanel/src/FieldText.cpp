#include "FieldText.hpp"

#include <platform/PresentationSpace.hpp>

#include <algorithm>

FieldText::FieldText(const RowFields& row, std::string_view rowText, const FieldSpan& field, std::size_t reach)
    : reach_(reach), literal_(field.literal) {
    if (literal_) {
        length_ = field.end - field.begin;
        drawn_ = rowText.substr(field.begin, field.drawnEnd - field.begin);
    } else {
        owned_ = row.text(field);
        length_ = owned_.size();
        drawn_ = std::string_view(owned_).substr(0, owned_.find('\0'));
    }
}

// A field that is not its row's bytes, or that a call may read whole, is
// handed out whole, so that every call sees what it would without cutting.
const char* FieldText::cut(std::size_t from, std::size_t length) {
    if (!literal_) return owned_.c_str() + from;
    cut_.assign(drawn_.substr(from, length));
    return cut_.c_str();
}

const char* FieldText::forLine(ULONG flags) {
    const std::size_t size = drawn_.size();
    if (!literal_ || size <= 2 * reach_) return cut(0, size);
    if (flags & DT_WORDBREAK) return cut(0, reach_);
    if (flags & DT_RIGHT) return cut(size - reach_, reach_);
    if (flags & DT_CENTER) return cut(size / 2 - reach_, 2 * reach_);
    return cut(0, reach_);
}

const char* FieldText::from(std::size_t from) {
    const std::size_t size = drawn_.size();
    if (from >= size) return "";
    return cut(from, !literal_ || size <= 2 * reach_ ? size - from : std::min(reach_, size - from));
}
