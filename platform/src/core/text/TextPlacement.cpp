#include "core/text/TextPlacement.hpp"

#include "core/text/MeasuredText.hpp"
#include "core/text/Utf8.hpp"
#include "core/text/WritingDirection.hpp"

#include <platform/PresentationSpace.hpp>

#include <algorithm>
#include <cstring>

// Cost is bounded by the width, not the text: a character is at least a pixel
// wide and at most four bytes long, so byteBudget(width) bytes reach past the
// line's end, and no more than that is decoded or measured. (A run of
// zero-width characters longer than that is cut at the budget.) Lines wider
// than widestMeasuredLine pixels are measured as if they were that wide.
//
// Every width is a visual extent: a part of a text, laid out on a line of its
// own, is as wide as the measurer says, in whichever directions its
// characters run. So a broken line holds the first words, in the order they
// are read, that fit when drawn alone.
//
// Broken lines need only the text's start, and so does left-aligned text that
// runs left to right, whose start is drawn as the left part of it. A prefix of
// text that may run right to left is not its left part, so such a text is
// laid out whole when it lies within the budget. Right-aligned and centred
// text is aligned exactly when the whole text lies within the budget. A
// longer text is certainly wider than the line, so only a window of it is
// decoded: for right alignment its end, set against the right edge; for
// centring the bytes around its middle byte, with that byte at the line's
// centre (centred by bytes, not by measured width).

namespace {

constexpr std::int64_t widestMeasuredLine = 1 << 16;

std::int64_t measuredWidth(std::int64_t width) { return std::clamp<std::int64_t>(width, 0, widestMeasuredLine); }

std::size_t byteBudget(std::int64_t width) { return std::size_t(4 * measuredWidth(width) + 256); }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// The text's bytes, no more than limit of them, never reading past its zero.
std::string_view knownBytes(LONG length, const char* text, std::size_t limit) {
    if (length >= 0) return {text, std::min(std::size_t(length), limit)};
    return {text, strnlen(text, limit)};
}

std::size_t pastLineEnd(std::string_view bytes, std::size_t at) {
    const bool crlf = bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n';
    return at + (crlf ? 2 : 1);
}

class Measurer {
public:
    explicit Measurer(const TextMeasurer& measurer) : measurer_(measurer) {}

    MeasuredText operator()(std::string_view bytes, std::size_t begin, std::size_t limit) const {
        return MeasuredText(DecodedText(bytes, begin, limit), measurer_);
    }

    // Measures n bytes as measure(n) lays them out, n doubling from guess up
    // to most until enough says so: a narrow line of a long text measures few.
    template <class Measure, class Enough>
    static MeasuredText growing(std::size_t guess, std::size_t most, Measure measure, Enough enough) {
        for (std::size_t n = std::min(std::max<std::size_t>(guess, 1), most);; n = std::min(2 * n, most)) {
            MeasuredText measured = measure(n);
            if (n >= most || enough(measured)) return measured;
        }
    }

private:
    const TextMeasurer& measurer_;
};

double alignedX(ULONG flags, double lineWidth, double textWidth) {
    if (flags & DT_RIGHT) return lineWidth - textWidth;
    if (flags & DT_CENTER) return (lineWidth - textWidth) / 2;
    return 0;
}

std::size_t firstGuess(std::int64_t width) { return std::size_t(measuredWidth(width) / 2 + 16); }

PlacedText placeWhole(LONG length, const char* text, std::int64_t width, ULONG flags, const Measurer& measure) {
    const std::size_t budget = byteBudget(width);
    const double fits = double(measuredWidth(width));
    const std::string_view known = knownBytes(length, text, budget + 1);
    const bool wholeKnown = known.size() <= budget;
    const std::size_t size = wholeKnown ? known.size() : length >= 0 ? std::size_t(length) : std::strlen(text);
    const std::string_view all(text, size);

    PlacedText placed;
    placed.taken = LONG(size);
    auto show = [&](const MeasuredText& measured, double x) {
        placed.shown = measured.decoded().text();
        placed.x = x;
        return placed;
    };

    if (!(flags & (DT_CENTER | DT_RIGHT))) {
        if (wholeKnown && mayRunRightToLeft(all)) return show(measure(all, 0, size), 0);
        const MeasuredText start = Measurer::growing(
            firstGuess(width), std::min(size, budget), [&](std::size_t n) { return measure(all, 0, n); },
            [&](const MeasuredText& m) { return m.width() > fits; });
        return show(start, 0);
    }
    if (wholeKnown) {
        const MeasuredText whole = measure(all, 0, size);
        return show(whole, alignedX(flags, double(width), whole.width()));
    }
    if (flags & DT_RIGHT) {
        const MeasuredText end = Measurer::growing(
            firstGuess(width), budget, [&](std::size_t n) { return measure(all, utf8Resync(all, size - n), size); },
            [&](const MeasuredText& m) { return m.width() >= fits; });
        return show(end, double(width) - end.width());
    }
    const std::size_t middle = utf8Resync(all, size / 2);
    double beforeMiddle = 0;
    auto around = [&](std::size_t n) {
        MeasuredText m = measure(all, std::min(utf8Resync(all, middle - std::min(n, middle)), middle),
                                 std::min(size, middle + n));
        beforeMiddle = m.advanceTo(m.decoded().characterAt(middle));
        return m;
    };
    const MeasuredText window = Measurer::growing(firstGuess(width), budget, around, [&](const MeasuredText& m) {
        return beforeMiddle >= fits / 2 && m.width() - beforeMiddle >= fits / 2;
    });
    return show(window, double(width) / 2 - beforeMiddle);
}

// One line of a text broken after its last whole word that fits, or inside a
// word that alone is too wide (at least one character); a line end ends it.
PlacedText placeBrokenLine(LONG length, const char* text, std::int64_t width, ULONG flags, const Measurer& measure) {
    const std::size_t budget = byteBudget(width);
    const double fits = double(measuredWidth(width));
    // Four more bytes finish the last character and show a "\r\n" at the budget.
    const std::string_view known = knownBytes(length, text, budget + 4);
    if (known.empty()) return {};

    const std::string_view searched = known.substr(0, budget);
    const std::size_t lineEnd = searched.find_first_of("\n\r");
    const std::size_t scope = lineEnd == std::string_view::npos ? searched.size() : lineEnd;

    const MeasuredText line = Measurer::growing(
        firstGuess(width), scope, [&](std::size_t n) { return measure(known, 0, n); },
        [&](const MeasuredText& m) { return m.width() > fits; });
    const DecodedText& decoded = line.decoded();
    const std::size_t fitting = line.charactersWithin(fits);

    std::size_t taken = 0;
    std::size_t shown = 0;
    if (fitting == decoded.characterCount()) {
        shown = fitting;
        taken = decoded.byteOffset(fitting);
        if (taken == lineEnd) taken = pastLineEnd(known, lineEnd);
    } else {
        std::size_t wordEnd = decoded.byteOffset(fitting);
        while (wordEnd > 0 && !(isBlank(known[wordEnd]) && !isBlank(known[wordEnd - 1]))) --wordEnd;
        if (wordEnd > 0) {
            shown = decoded.characterAt(wordEnd);
        } else {
            shown = std::max<std::size_t>(fitting, 1);
        }
        // The blanks at the break, and a line end right behind them, go with the line.
        taken = decoded.byteOffset(shown);
        while (taken < known.size() && taken < budget && isBlank(known[taken])) ++taken;
        if (taken < known.size() && isLineEnd(known[taken])) taken = pastLineEnd(known, taken);
    }
    while (shown > 0 && decoded.text()[decoded.textOffset(shown - 1)] == ' ') --shown;

    PlacedText placed;
    placed.taken = LONG(taken);
    placed.shown = decoded.text().substr(0, decoded.textOffset(shown));
    placed.x = alignedX(flags, double(width), line.advanceTo(shown));
    return placed;
}

}  // namespace

PlacedText placeText(LONG length, const char* text, std::int64_t width, ULONG flags, const TextMeasurer& measurer) {
    const Measurer measure(measurer);
    return flags & DT_WORDBREAK ? placeBrokenLine(length, text, width, flags, measure)
                                : placeWhole(length, text, width, flags, measure);
}

ULONG placingFlags(ULONG flags) { return flags & (DT_CENTER | DT_RIGHT | DT_WORDBREAK); }

// A broken line reads the first budget + 4 bytes. A whole text within the
// budget is read whole; a longer one only where its alignment puts the line:
// its start, its end, or around its middle byte (which resyncing may move on
// by three bytes, and whose last character may read three more).
PlacementKey placementKey(LONG length, const char* text, std::int64_t width, ULONG flags) {
    const std::size_t budget = byteBudget(width);
    if (flags & DT_WORDBREAK) return {knownBytes(length, text, budget + 4), 0};
    const std::string_view known = knownBytes(length, text, budget + 1);
    if (known.size() <= budget) return {known, known.size()};
    const std::size_t size = length >= 0 ? std::size_t(length) : std::strlen(text);
    const std::size_t reach = placementReach(width);
    if (flags & DT_RIGHT) return {std::string_view(text + size - std::min(reach, size), std::min(reach, size)), size};
    if (flags & DT_CENTER) {
        const std::size_t from = size / 2 > reach ? size / 2 - reach : 0;
        return {std::string_view(text + from, std::min(size, size / 2 + reach) - from), size};
    }
    return {std::string_view(text, std::min(reach, size)), size};
}

std::size_t placementReach(std::int64_t width) { return byteBudget(width) + 8; }
