#pragma once

#include <cstdint>
#include <string>

// Makes the rows of the benchmark files: seven TAB-separated fields of the
// kinds the viewer's columns are made for (words that wrap, a number, a date,
// a city, free text, an amount), 60 to 90 bytes a line without its '\n'.
// The same seed gives the same rows on every machine and compiler: no
// standard distribution is involved.
class RowGenerator {
public:
    static constexpr std::size_t shortestLine = 60;
    static constexpr std::size_t longestLine = 90;

    explicit RowGenerator(std::uint64_t seed = 0x7057A11E) : state_(seed) {}

    // Replaces line with the next row, without its '\n'.
    void next(std::string& line);

private:
    std::uint64_t nextRandom();
    std::size_t below(std::size_t bound) { return std::size_t(nextRandom() % bound); }
    const char* pick(const char* const* words, std::size_t count) { return words[below(count)]; }
    void appendWords(std::string& line, std::size_t count);

    std::uint64_t state_;
};
