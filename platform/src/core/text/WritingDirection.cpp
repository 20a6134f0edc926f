#include "core/text/WritingDirection.hpp"

#include "core/text/Utf8.hpp"

namespace {

// The blocks that Unicode gives to right-to-left scripts, whose unassigned
// characters default to right to left too, and the right-to-left mark,
// embedding, override and isolate.
bool mayRunRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || c == 0x200F || c == 0x202B || c == 0x202E || c == 0x2067 ||
           (c >= 0xFB1D && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

// Every sequence of a character from U+0590 up starts with a byte from 0xD6 up.
constexpr unsigned char firstLeadOfRightToLeft = 0xD6;

}  // namespace

bool mayRunRightToLeft(std::string_view utf8) noexcept {
    for (std::size_t at = 0; at < utf8.size();) {
        if (static_cast<unsigned char>(utf8[at]) < firstLeadOfRightToLeft) {
            ++at;
            continue;
        }
        const Utf8Step step = decodeUtf8At(utf8, at);
        if (mayRunRightToLeft(step.character)) return true;
        at += step.length;
    }
    return false;
}
