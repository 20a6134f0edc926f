/*
 * Serves field positions of listed rows from a cache keyed by generation, row, delimiter and field
 * count, and cuts a row outside the list afresh each time.
 */
#include "KeptRowFields.hpp"

#include <functional>
#include <utility>

namespace {

std::vector<FieldSpan> cut(std::string_view text, char delimiter, std::size_t count) {
    RowFields cutter(text, delimiter);
    std::vector<FieldSpan> spans(count);
    // Past the row's end nextSpan() gives empty spans, so callers can index up to count: a
    // one-field row with count 3 ends in two empty ones.
    for (FieldSpan& span : spans) span = cutter.nextSpan();
    return spans;
}

}  // namespace

std::size_t KeptRowFields::KeyHash::operator()(const Key& key) const noexcept {
    std::size_t h = std::hash<std::uint64_t>()(key.generation);
    for (std::size_t part : {key.row, std::size_t(static_cast<unsigned char>(key.delimiter)), key.count})
        h ^= part + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return h;
}

// A node of the table holds the pair, the next node's address and the hash,
// and its bucket one more address.
std::size_t KeptRowFields::Bytes::operator()(const Key&, const std::vector<FieldSpan>& fields) const noexcept {
    return sizeof(std::pair<const Key, std::vector<FieldSpan>>) + 3 * sizeof(void*) + fields.capacity() * sizeof(FieldSpan);
}

KeptRowFields::KeptRowFields(std::size_t budget) : kept_(budget) {}

const std::vector<FieldSpan>& KeptRowFields::fields(const IListBox& box, std::size_t row, char delimiter, std::size_t count) {
    const std::string_view text = box.itemBytes(row);
    // The assignment yields unkept_ itself, so the returned reference outlives this call.
    if (row >= box.count()) return unkept_ = cut(text, delimiter, count);
    // A new generation makes older entries miss without clearing them.
    const Key key{box.itemsGeneration(), row, delimiter, count};
    return kept_.get(key, [&] { return key; }, [&] { return cut(text, delimiter, count); });
}
