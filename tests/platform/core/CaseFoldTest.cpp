/*
 * Checks prefix matching that ignores case on UTF-8 text, and the folding of single code points.
 * The first test hands byte strings to startsWithIgnoringCase; the second calls foldCase directly
 * at the edges of the alphabets' ranges. Text outside ASCII is spelled as hex escapes, so the
 * cases do not depend on the encoding of the source.
 */
#include "core/text/CaseFold.hpp"

#include <gtest/gtest.h>

namespace {

TEST(CaseFold, APrefixMatchesLettersOfEitherCase) {
    // Some rows that must not match lie 0x20 apart, just as A and a do: [ is 0x5B and { is 0x7B,
    // the multiplication sign is U+00D7 and the division sign U+00F7. A fold that merely set that
    // bit would match them. A literal is split where a letter such as d or e follows an escape, as
    // a hex escape takes in every hex digit behind it.
    struct Case {
        const char* shows;
        const char* text;
        const char* prefix;
        bool matches;
    } cases[] = {
        {"ASCII, typed small", "Banana", "ban", true},
        {"ASCII, typed capital", "banana", "BAN", true},
        {"a different letter", "banana", "bam", false},
        {"a text shorter than the prefix", "ba", "ban", false},
        {"an empty text", "", "a", false},
        {"an empty prefix", "anything", "", true},
        {"digits and stops stand for themselves", "12.50", "12.", true},
        {"brackets are not capital braces", "[x", "{", false},
        {"Latin-1", "\xC3\x89mile", "\xC3\xA9", true},                       // Émile, é
        {"the multiplication sign is no capital division sign", "\xC3\x97", "\xC3\xB7", false},
        {"Latin Extended-A, capitals on odd code points", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC5\x82\xC3\x93", true},  // Łódź, łÓ
        {"Latin Extended-A, capitals on even code points", "\xC5\x92uvre", "\xC5\x93", true},  // Œuvre, œ
        {"Y with diaeresis across two blocks", "\xC5\xB8ves", "\xC3\xBF", true},              // Ÿves, ÿ
        {"long s", "\xC5\xBF", "S", true},
        // A long s is two bytes and the s it folds to one: each side moves on by its own.
        {"long s, then more letters", "\xC5\xBFt", "st", true},                // ſt, st
        {"long s typed, then more letters", "st", "\xC5\xBFt", true},          // st, ſt
        {"long s twice", "\xC5\xBF\xC5\xBFt", "SST", true},                   // ſſt, SST
        {"long s, then another letter", "\xC5\xBFt", "sx", false},             // ſt, sx
        {"Greek", "\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x99\xCE\x91", "\xCF\x83\xCE\xBF", true},  // ΣΟΦΙΑ, σο
        {"Greek with an accent", "\xCE\x86\xCF\x81\xCE\xB7\xCF\x82", "\xCE\xAC", true},  // Άρης, ά
        {"final sigma", "\xCF\x82", "\xCE\xA3", true},                                   // ς, Σ
        {"the micro sign is mu", "\xC2\xB5m", "\xCE\x9C", true},                        // µm, Μ
        {"Cyrillic", "\xD0\x96\xD0\xA3\xD0\x9A", "\xD0\xB6\xD1\x83", true},                    // ЖУК, жу
        {"Cyrillic with a diaeresis", "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0", "\xD1\x91", true},  // Ёлка, ё
        {"sharp s is no double s", "Stra\xC3\x9F" "e", "STRASSE", false},
        {"a dotted capital I is no small i", "\xC4\xB0stanbul", "i", false},
        {"other scripts match exactly", "\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5", true},  // 日本, 日
        {"other scripts by their characters", "\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x9C\xAC", false},
        {"an invalid byte is no letter", "\xFF" "abc", "a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(startsWithIgnoringCase(c.text, c.prefix), c.matches) << c.shows;
}

TEST(CaseFold, CapitalsFoldToTheirSmallLetters) {
    // The distance from capital to small letter varies: 0x20 for A, 0xC0 and 0x391, 1 from 0x100
    // to 0x17E, 0x3F for 0x38F and 0x50 for 0x400. Within the pairs one apart, the capital is even
    // at 0x14A but odd at 0x139, so one parity rule cannot serve them all.
    const std::pair<char32_t, char32_t> pairs[] = {
        {U'A', U'a'}, {U'Z', U'z'}, {0xC0, 0xE0}, {0xDE, 0xFE}, {0x100, 0x101}, {0x139, 0x13A}, {0x147, 0x148},
        {0x14A, 0x14B}, {0x176, 0x177}, {0x17D, 0x17E}, {0x391, 0x3B1}, {0x3AB, 0x3CB}, {0x38F, 0x3CE}, {0x400, 0x450},
        {0x42F, 0x44F},
    };
    for (auto [capital, small] : pairs) {
        EXPECT_EQ(foldCase(capital), small) << std::hex << unsigned(capital);
        // A small letter must fold to itself, or a folded text would no longer match a prefix
        // typed in small letters.
        EXPECT_EQ(foldCase(small), small) << std::hex << unsigned(small);
    }
    // These lie beside or between the ranges above: @ comes just before A, 0xD7 is the sign amid
    // the Latin-1 capitals, 0x138 and 0x149 separate runs of pairs with different parity, and
    // 0x3A2 is the unassigned place among the Greek capitals.
    for (char32_t unchanged : {char32_t(U'@'), char32_t(0xD7), char32_t(0xDF), char32_t(0x131), char32_t(0x138),
                               char32_t(0x149), char32_t(0x3A2), char32_t(0x4E00)})
        EXPECT_EQ(foldCase(unchanged), unchanged) << std::hex << unsigned(unchanged);
}

}  // namespace
