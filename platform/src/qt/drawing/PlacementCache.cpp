/*
 * Places text through a cache shared by the whole process and emptied when the application ends. A
 * call builds a lookup that borrows its font and bytes, and the cache compares it with stored keys
 * that own theirs. Only a key to be stored needs the copies.
 */
#include "qt/drawing/PlacementCache.hpp"

#include "qt/drawing/KeptUntilApplicationEnds.hpp"
#include "qt/drawing/QtTextMeasurer.hpp"

#include <platform/RecentCache.hpp>

#include <QFont>
#include <QHashFunctions>
#include <QPaintDevice>

#include <string>
#include <string_view>

namespace {

// What places a text: the font as the device measures it, the line's width,
// the flags that align or break it, and its placement key.
struct PlacementLookup {
    // Borrowed from the caller, as are the bytes, so a lookup must not outlive the call that made
    // it.
    const QFont& font;
    int dpiX;
    int dpiY;
    ULONG flags;
    std::int64_t width;
    std::string_view bytes;
    std::size_t size;
};

// Has the same members as PlacementLookup, so that one hash and one comparison serve both.
struct KeptPlacement {
    QFont font;
    int dpiX;
    int dpiY;
    ULONG flags;
    std::int64_t width;
    std::string bytes;
    std::size_t size;
};

struct PlacementHash {
    using is_transparent = void;
    template <class Key>
    std::size_t operator()(const Key& key) const noexcept {
        // A lookup and the key made from it must hash alike, so the bytes go in as a view whether
        // they are a string or a string_view.
        return qHashMulti(0, key.font, key.dpiX, key.dpiY, key.flags, qint64(key.width), quint64(key.size),
                          QByteArrayView(key.bytes.data(), qsizetype(key.bytes.size())));
    }
};

struct PlacementEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept {
        // Numbers are compared first, and the bytes and the font only when those agree.
        return a.flags == b.flags && a.width == b.width && a.size == b.size && a.dpiX == b.dpiX && a.dpiY == b.dpiY &&
               std::string_view(a.bytes) == std::string_view(b.bytes) && a.font == b.font;
    }
};

using PlacementCache = RecentCache<KeptPlacement, PlacedText, PlacementHash, PlacementEqual>;

// A screen of rows holds a few hundred texts.
PlacementCache& recentPlacements() { return keptUntilApplicationEnds<PlacementCache>(placementsKept); }

}  // namespace

const PlacedText& placeInFont(LONG length, const char* text, std::int64_t width, ULONG flags, const QFont& font,
                              QPaintDevice* device) {
    const QtTextMeasurer measurer(font, device);
    const PlacementKey key = placementKey(length, text, width, flags);
    // The resolution is part of the key because the same font measures differently on another
    // device; without a device it counts as 0.
    const PlacementLookup lookup{font, device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0,
                                 placingFlags(flags), width, key.bytes, key.size};
    return recentPlacements().get(
        lookup,
        [&] { return KeptPlacement{font, lookup.dpiX, lookup.dpiY, lookup.flags, width, std::string(key.bytes), key.size}; },
        [&] { return placeText(length, text, width, flags, measurer); });
}
