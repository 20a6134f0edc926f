/*
 * Answers repeated placements from a cache in front of placeText. A call builds a lookup of views
 * over the caller's text and the measurer's key, then hands the cache two callbacks: one copies
 * those views into owned strings, the other does the placing. All callers share the one cache, and
 * nothing here locks it.
 */
#include "core/text/PlacementCache.hpp"

#include <platform/RecentCache.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace {

// What places a text: the font and device as the measurer names them, the
// line's width, the flags that align or break it, and its placement key.
struct PlacementLookup {
    std::string_view measurer;
    ULONG flags;
    std::int64_t width;
    std::string_view bytes;
    std::size_t size;
};

// Owns its strings, because a lookup's views point into text that may be gone by a later call.
struct KeptPlacement {
    std::string measurer;
    ULONG flags;
    std::int64_t width;
    std::string bytes;
    std::size_t size;
};

struct PlacementHash {
    using is_transparent = void;
    // One template serves both types, since a string and a view of the same bytes hash alike.
    template <class Key>
    std::size_t operator()(const Key& key) const noexcept {
        std::size_t h = std::hash<std::string_view>()(key.bytes);
        for (std::size_t part : {std::hash<std::string_view>()(key.measurer), std::size_t(key.flags), std::size_t(key.width), key.size})
            h ^= part + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

struct PlacementEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept {
        // The numbers go first, so long texts are compared only once those match.
        return a.flags == b.flags && a.width == b.width && a.size == b.size &&
               std::string_view(a.bytes) == std::string_view(b.bytes) && std::string_view(a.measurer) == std::string_view(b.measurer);
    }
};

// A screen of rows holds a few hundred texts.
RecentCache<KeptPlacement, PlacedText, PlacementHash, PlacementEqual> recentPlacements(placementsKept);

}  // namespace

const PlacedText& placeKept(LONG length, const char* text, std::int64_t width, ULONG flags, const TextMeasurer& measurer) {
    const PlacementKey key = placementKey(length, text, width, flags);
    // Masking the flags lets calls that differ only in flags placement ignores share one entry.
    const PlacementLookup lookup{measurer.key(), placingFlags(flags), width, key.bytes, key.size};
    return recentPlacements.get(
        lookup,
        [&] { return KeptPlacement{std::string(lookup.measurer), lookup.flags, width, std::string(key.bytes), key.size}; },
        [&] { return placeText(length, text, width, flags, measurer); });
}
