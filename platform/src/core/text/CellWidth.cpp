#include "core/text/CellWidth.hpp"

#include <clocale>
#include <cwchar>
#include <locale.h>

namespace {

// The C library's tables of character widths, read in its UTF-8 locale,
// whatever locale the program runs in.
locale_t utf8Locale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    return locale;
}

}  // namespace

int cellsOf(char32_t character) noexcept {
    if (character < 0x20 || character == 0x7F) return 1;
    if (character < 0x7F) return 1;
    const locale_t locale = utf8Locale();
    if (!locale) return 1;
    const locale_t previous = uselocale(locale);
    const int cells = wcwidth(wchar_t(character));
    uselocale(previous);
    return cells < 0 ? 1 : cells;
}
