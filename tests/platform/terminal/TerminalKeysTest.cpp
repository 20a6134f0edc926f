// The keys of a terminal as the backend reports them to the core, and what
// the terminal's own keys do.
#include "terminal/TerminalKeys.hpp"

#include "core/listbox/KeyMeaning.hpp"

#include <gtest/gtest.h>

#include <curses.h>

#include <string>

namespace {

// One row of the table: the key that the function under test reported, beside the four fields it
// must have. `PrintTo` is found through its argument, so a failing case prints its name instead of
// the bytes of the struct.
struct KeyCase {
    const char* shows;
    KeyInput reported;
    KeyCode code;
    unsigned modifiers;
    std::string text;
    char32_t symbol;
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.shows; }
};

class TerminalKey : public testing::TestWithParam<KeyCase> {};

TEST_P(TerminalKey, IsReportedAsItCame) {
    const KeyCase& c = GetParam();
    // Four separate expectations, so that one failing case shows every field that differs.
    EXPECT_EQ(c.reported.code, c.code);
    EXPECT_EQ(c.reported.modifiers, c.modifiers);
    EXPECT_EQ(c.reported.text, c.text);
    EXPECT_EQ(c.reported.symbol, c.symbol);
}

// The rows are evaluated when gtest registers the cases, before a test body runs, and the two rows
// with `*` presuppose that `keyOfCode` answers a key. U'Q' shows how the fields part: text stays
// "Q", while symbol is U'q' with Shift. The names become test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, TerminalKey,
    testing::Values(KeyCase{"ALetterTypesItself", keyOfCharacter(U'a', false), KeyCode::character, 0, "a", U'a'},
                    KeyCase{"ACapitalIsShiftedWithItsLetterAsSymbol", keyOfCharacter(U'Q', false), KeyCode::character,
                            modifier::shift, "Q", U'q'},
                    KeyCase{"AWideCharacterTypesItself", keyOfCharacter(U'\u6771', false), KeyCode::character, 0, "\xE6\x9D\xB1", U'\u6771'},
                    KeyCase{"CarriageReturnIsEnter", keyOfCharacter(U'\r', false), KeyCode::enter, 0, "\r", 0},
                    KeyCase{"NulIsCtrlSpace", keyOfCharacter(0, false), KeyCode::space, modifier::control, "", U' '},
                    KeyCase{"DeleteIsBackspace", keyOfCharacter(0x7F, false), KeyCode::backspace, 0, "", 0},
                    KeyCase{"CtrlYIsTheCopyKey", keyOfCharacter(0x19, false), KeyCode::copy, 0, "", 0},
                    KeyCase{"CtrlAIsCtrlWithA", keyOfCharacter(0x01, false), KeyCode::character, modifier::control, "\x01", U'a'},
                    KeyCase{"EscapeBeforeALetterIsAlt", keyOfCharacter(U'x', true), KeyCode::character, modifier::alt, "x", U'x'},
                    KeyCase{"PageDownByItsCode", *keyOfCode(KEY_NPAGE), KeyCode::pageDown, 0, "", 0},
                    KeyCase{"ShiftTabByItsCode", *keyOfCode(KEY_BTAB), KeyCode::tab, modifier::shift, "", 0}),
    [](const auto& info) { return std::string(info.param.shows); });

TEST(TerminalKeys, AMouseReportOrAResizeIsNoKey) {
    // curses delivers both through the same codes as function keys, so the empty result is what
    // keeps them from acting as keys.
    EXPECT_FALSE(keyOfCode(KEY_MOUSE));
    EXPECT_FALSE(keyOfCode(KEY_RESIZE));
}

// The core's rule, as the terminal's keys reach it: Ctrl+Y copies, and
// letters type, the close key's letter with Shift too.
TEST(TerminalKeys, MeanToTheListBoxWhatTheCoreSays) {
    // Ctrl clears the upper bits of a letter: 'Y' is 0x59, and 0x59 & 0x1F is 0x19.
    EXPECT_EQ(meaningOf(keyOfCharacter(0x19, false)).action, KeyMeaning::Action::copy);
    EXPECT_EQ(meaningOf(keyOfCharacter(0, false)).action, KeyMeaning::Action::toggleCurrent);
    EXPECT_EQ(meaningOf(keyOfCharacter(U'Q', false)).action, KeyMeaning::Action::type);
    // The key's text is still "x" here, so it is the Alt modifier that must keep it from typing.
    EXPECT_EQ(meaningOf(keyOfCharacter(U'x', true)).action, KeyMeaning::Action::none);
}

}  // namespace
