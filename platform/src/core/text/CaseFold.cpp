#include "core/text/CaseFold.hpp"

#include "core/text/Utf8.hpp"

namespace {

bool within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Latin Extended-A pairs each capital with the small letter after it; the
// pairs start on an even code point in some runs and on an odd one in others.
char32_t foldLatinExtendedA(char32_t c) {
    const bool evenCapitals = within(c, 0x100, 0x12F) || within(c, 0x132, 0x137) || within(c, 0x14A, 0x177);
    const bool oddCapitals = within(c, 0x139, 0x148) || within(c, 0x179, 0x17E);
    if ((evenCapitals && c % 2 == 0) || (oddCapitals && c % 2 == 1)) return c + 1;
    if (c == 0x178) return 0xFF;  // Y with diaeresis, whose small letter is in Latin-1
    if (c == 0x17F) return 's';   // long s
    return c;
}

char32_t foldGreek(char32_t c) {
    if (within(c, 0x391, 0x3A1) || within(c, 0x3A3, 0x3AB)) return c + 0x20;
    if (c == 0x386) return 0x3AC;
    if (within(c, 0x388, 0x38A)) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (within(c, 0x38E, 0x38F)) return c + 0x3F;
    if (c == 0x3C2) return 0x3C3;  // final sigma
    return c;
}

char32_t foldCyrillic(char32_t c) {
    if (within(c, 0x400, 0x40F)) return c + 0x50;
    if (within(c, 0x410, 0x42F)) return c + 0x20;
    return c;
}

}  // namespace

char32_t foldCase(char32_t c) noexcept {
    if (c < 0x80) return within(c, 'A', 'Z') ? c + 0x20 : c;
    if (within(c, 0xC0, 0xDE) && c != 0xD7) return c + 0x20;
    if (c == 0xB5) return 0x3BC;  // micro sign, folded to mu
    if (within(c, 0x100, 0x17F)) return foldLatinExtendedA(c);
    if (within(c, 0x370, 0x3FF)) return foldGreek(c);
    if (within(c, 0x400, 0x42F)) return foldCyrillic(c);
    return c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) noexcept {
    std::size_t t = 0;
    for (std::size_t p = 0; p < prefix.size();) {
        if (t >= text.size()) return false;
        const auto a = static_cast<unsigned char>(prefix[p]), b = static_cast<unsigned char>(text[t]);
        // Most rows differ from the prefix in their first ASCII byte.
        if (a < 0x80 && b < 0x80) {
            if (foldCase(a) != foldCase(b)) return false;
            ++p, ++t;
            continue;
        }
        const Utf8Step wanted = decodeUtf8At(prefix, p), found = decodeUtf8At(text, t);
        if (foldCase(wanted.character) != foldCase(found.character)) return false;
        p += wanted.length, t += found.length;
    }
    return true;
}
