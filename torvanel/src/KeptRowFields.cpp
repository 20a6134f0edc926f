#include "KeptRowFields.hpp"

#include <platform/RecentCache.hpp>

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

RecentCache<Key, std::vector<FieldSpan>, KeyHash> kept(rowsKept);

}  // namespace

const std::vector<FieldSpan>& keptRowFields(std::uint64_t generation, std::size_t row, char delimiter, std::size_t fields,
                                            std::string_view text) {
    const Key key{generation, row, delimiter, fields};
    return kept.get(key, [&] { return key; }, [&] {
        RowFields cutter(text, delimiter);
        std::vector<FieldSpan> spans(fields);
        for (FieldSpan& span : spans) span = cutter.nextSpan();
        return spans;
    });
}
