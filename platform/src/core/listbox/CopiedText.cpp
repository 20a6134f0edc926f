/*
 * Takes a row's fields as places in its bytes or as copies of their own, then writes them
 * TAB-separated into one text, resuming where the byte budget last stopped.
 */
#include "core/listbox/CopiedText.hpp"

#include <algorithm>
#include <functional>

namespace {

// Places kept before the fields taken are copied at once.
constexpr std::size_t mostPlacesKept = 4096;

bool lies(std::string_view part, std::string_view whole) {
    // Built-in <= on pointers into unrelated memory has no specified result; std::less_equal
    // orders them all.
    const std::less_equal<const char*> notAfter;
    return !part.empty() && notAfter(whole.data(), part.data()) && notAfter(part.data() + part.size(), whole.data() + whole.size());
}

}  // namespace

CopiedText::CopiedText(std::size_t rowSize) { text_.reserve(rowSize); }

void CopiedText::add(std::string_view field, std::string_view row) {
    if (lies(field, row)) parts_.push_back(Part{std::size_t(field.data() - row.data()), field.size(), {}, true});
    else parts_.push_back(Part{0, field.size(), std::string(field), false});
    // Counted before step() below can copy, so that append() already flattens the first of several
    // fields.
    ++fields_;
    if (parts_.size() >= mostPlacesKept) step(row, std::string_view::npos);
}

bool CopiedText::step(std::string_view row, std::size_t budget) {
    for (; copiedParts_ < parts_.size(); ++copiedParts_, copiedOfPart_ = 0, separated_ = false) {
        Part& part = parts_[copiedParts_];
        // A 10-byte field under a budget of 4 stops after 4 bytes with separated_ still true, so
        // the next call writes no second TAB.
        if (!separated_ && partsBefore_ + copiedParts_ > 0) text_ += '\t';
        separated_ = true;
        const std::string_view bytes = part.inRow ? row.substr(part.offset, part.length) : std::string_view(part.owned);
        const std::size_t now = std::min(budget, bytes.size() - copiedOfPart_);
        append(bytes.substr(copiedOfPart_, now));
        copiedOfPart_ += now;
        budget -= now;
        if (copiedOfPart_ < bytes.size()) return false;
        std::string().swap(part.owned);
    }
    partsBefore_ += parts_.size();
    std::vector<Part>().swap(parts_);
    copiedParts_ = 0;
    return true;
}

void CopiedText::append(std::string_view bytes) {
    const std::size_t from = text_.size();
    text_ += bytes;
    // Only the bytes just added are searched, which leaves the separating TABs alone.
    if (fields_ > 1)
        std::replace_if(text_.begin() + std::ptrdiff_t(from), text_.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
}
