#include "KeptRowFields.hpp"

#include <unordered_map>
#include <utility>

namespace {

struct Key {
    std::uint64_t generation;
    std::size_t row;
    char delimiter;
    std::size_t fields;
    friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
        std::size_t h = std::hash<std::uint64_t>()(k.generation);
        for (std::size_t part : {k.row, std::size_t(static_cast<unsigned char>(k.delimiter)), k.fields})
            h ^= part + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

using Splits = std::unordered_map<Key, std::vector<FieldSpan>, KeyHash>;

// Rows are kept in the current generation until it is full; then it becomes
// the previous one, whose rows move back when they are drawn again.
Splits current, previous;

}  // namespace

const std::vector<FieldSpan>& keptRowFields(std::uint64_t generation, std::size_t row, char delimiter, std::size_t fields,
                                            std::string_view text) {
    const Key key{generation, row, delimiter, fields};
    if (auto hit = current.find(key); hit != current.end()) return hit->second;
    if (current.size() >= rowsKept) previous = std::exchange(current, {});
    if (auto old = previous.find(key); old != previous.end()) return current.insert(previous.extract(old)).position->second;
    RowFields cutter(text, delimiter);
    std::vector<FieldSpan> spans(fields);
    for (FieldSpan& span : spans) span = cutter.nextSpan();
    return current.emplace(key, std::move(spans)).first->second;
}
