/*
 * Builds each row field by field from one 64-bit state that every random draw advances. Adding,
 * dropping or reordering a draw therefore changes the rows that follow, and formatVersion in
 * RowFile.cpp must rise with it.
 */
#include "RowGenerator.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

constexpr const char* words[] = {
    "red",    "green",  "blue",   "amber", "slate",  "north", "river", "stone", "maple", "cedar",
    "quick",  "silent", "harbor", "lamp",  "copper", "field", "orbit", "pale",  "tide",  "ember",
    "window", "ledger", "column", "frame", "signal", "quiet", "delta", "mint",  "ash",   "violet",
};
constexpr const char* cities[] = {
    "New York", "Oslo", "Lima", "Cape Town", "Osaka", "Porto", "Quebec", "Kyiv", "Hobart", "Tallinn",
};

}  // namespace

// splitmix64: tiny, fast and the same everywhere.
std::uint64_t RowGenerator::nextRandom() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void RowGenerator::appendWords(std::string& line, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) line += ' ';
        line += pick(words, std::size(words));
    }
}

void RowGenerator::next(std::string& line) {
    // below(31) gives 0 to 30, so the target is 60 to 90.
    const std::size_t target = shortestLine + below(longestLine - shortestLine + 1);
    char number[32];
    line.clear();
    appendWords(line, 2 + below(2));
    std::snprintf(number, sizeof number, "\t%zu\t", 1 + below(99999));
    line += number;
    appendWords(line, 1 + below(2));
    // Days stop at 28, so every month has them.
    std::snprintf(number, sizeof number, "\t20%02zu-%02zu-%02zu\t", below(30), 1 + below(12), 1 + below(28));
    line += number;
    line += pick(cities, std::size(cities));
    line += '\t';
    const std::size_t freeTextAt = line.size();
    // The amount is made ahead of the free text because its length, TAB included, decides how much
    // room is left.
    std::snprintf(number, sizeof number, "\t%zu.%02zu", below(100000), below(100));
    const std::string amount = number;

    // The free text fills the line to its target length, cut wherever that falls.
    const std::size_t room = target > freeTextAt + amount.size() ? target - freeTextAt - amount.size() : 1;
    while (line.size() < freeTextAt + room) {
        line += pick(words, std::size(words));
        line += ' ';
    }
    line.resize(freeTextAt + room);
    // A cut just after a word leaves a trailing blank; replacing it keeps the length.
    if (line.back() == ' ') line.back() = 'x';
    line += amount;
}
