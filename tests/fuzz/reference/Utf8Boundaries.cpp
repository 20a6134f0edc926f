#include "Utf8Boundaries.hpp"

#include <cstddef>

namespace {

struct Range {
    unsigned char low, high;
};

// Well-formed sequences by their lead byte: the ranges of the bytes after it.
struct Form {
    unsigned char leadLow, leadHigh;
    int length;
    Range second;
};

constexpr Form forms[] = {
    {0xC2, 0xDF, 2, {0x80, 0xBF}}, {0xE0, 0xE0, 3, {0xA0, 0xBF}}, {0xE1, 0xEC, 3, {0x80, 0xBF}},
    {0xED, 0xED, 3, {0x80, 0x9F}}, {0xEE, 0xEF, 3, {0x80, 0xBF}}, {0xF0, 0xF0, 4, {0x90, 0xBF}},
    {0xF1, 0xF3, 4, {0x80, 0xBF}}, {0xF4, 0xF4, 4, {0x80, 0x8F}},
};

bool within(unsigned char byte, Range r) { return byte >= r.low && byte <= r.high; }

// Bytes of the longest start of a well-formed sequence at `at`, at least 1.
std::size_t sequenceLength(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    for (const Form& form : forms) {
        if (lead < form.leadLow || lead > form.leadHigh) continue;
        std::size_t n = 1;
        while (n < std::size_t(form.length) && at + n < bytes.size() &&
               within(static_cast<unsigned char>(bytes[at + n]), n == 1 ? form.second : Range{0x80, 0xBF}))
            ++n;
        return n;
    }
    return 1;
}

}  // namespace

std::vector<bool> utf8CharacterStarts(std::string_view bytes) {
    std::vector<bool> starts(bytes.size() + 1, false);
    for (std::size_t at = 0; at < bytes.size(); at += sequenceLength(bytes, at)) starts[at] = true;
    starts[bytes.size()] = true;
    return starts;
}
