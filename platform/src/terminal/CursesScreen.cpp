/*
 * Drives the terminal through ncurses: show() starts or resumes it, puts down the cells that
 * differ from the last screen shown, and refreshes. Forgetting that screen, as a resize and a
 * resume do, makes the next show put down every cell. Input comes through one poll over the
 * keyboard, the resize notes and the loop's own waits, after which keys are read until none is
 * left. Release ends the screen but keeps the ncurses state, so a later show resumes instead of
 * starting anew.
 */
#include "terminal/CursesScreen.hpp"

#include "core/text/Utf8.hpp"
#include "terminal/TerminalGuard.hpp"
#include "terminal/TerminalKeys.hpp"
#include "terminal/TerminalStyle.hpp"

#include <platform/IDisplayUnavailable.hpp>

#include <curses.h>
#include <term.h>

#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

// term.h names capabilities as macros that clash with ordinary words.
#undef columns
#undef lines

namespace {

[[noreturn]] void refuse(const std::string& why) { throw IDisplayUnavailable("cannot use the terminal: " + why); }

// A capability's string, empty where the terminal has none.
std::string capability(const char* name) {
    // tigetstr() answers null for a capability the terminal lacks and -1 for a name that is no
    // string capability; both become empty.
    const char* value = tigetstr(name);
    return value && value != reinterpret_cast<const char*>(-1) ? value : "";
}

// Texts are UTF-8 everywhere, and so is what ncurses writes.
void useUtf8() {
    if (!std::setlocale(LC_CTYPE, "") || std::string(nl_langinfo(CODESET)) != "UTF-8") std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The 0xRRGGBB of the terminal's palette: its sixteen colours as xterm has
// them, then a cube of 6 by 6 by 6 and 24 greys.
ULONG paletteRgb(int index) {
    static constexpr ULONG sixteen[16] = {0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5,
                                          0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    if (index < 16) return sixteen[index];
    if (index < 232) {
        const int i = index - 16;
        // A level of 0 is dark and the others go from 95 to 255 in steps of 40. Index 110 is 94 in
        // the cube, so levels 2, 3 and 4: 135, 175 and 215, or 0x87AFD7.
        auto level = [](int l) { return ULONG(l == 0 ? 0 : 55 + 40 * l); };
        return level(i / 36) << 16 | level(i / 6 % 6) << 8 | level(i % 6);
    }
    const ULONG grey = ULONG(8 + 10 * (index - 232));
    return grey << 16 | grey << 8 | grey;
}

// Tries the first count colours of the palette and takes the one with the smallest sum of squared
// differences in red, green and blue. The first of equals wins: 0xFF0000 gives 9 and not 196,
// which is the same red in the cube. With 8 colours it gives 1.
int nearestColour(ULONG rgb, int count) {
    int best = 0;
    long bestDistance = LONG_MAX;
    for (int index = 0; index < count; ++index) {
        const ULONG p = paletteRgb(index);
        const long dr = long(rgb >> 16 & 0xFF) - long(p >> 16 & 0xFF), dg = long(rgb >> 8 & 0xFF) - long(p >> 8 & 0xFF),
                   db = long(rgb & 0xFF) - long(p & 0xFF);
        const long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) best = index, bestDistance = distance;
    }
    return best;
}

std::string base64(std::string_view bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - at);
        unsigned long group = 0;
        for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < n ? static_cast<unsigned char>(bytes[at + i]) : 0);
        // n bytes fill n + 1 digits and the rest is padding: "Hi" makes the group 0x486900, whose
        // digits are S, G and k, then one '=', so "SGk=".
        for (std::size_t i = 0; i < 4; ++i) out += i <= n ? digits[group >> (18 - 6 * i) & 0x3F] : '=';
    }
    return out;
}

unsigned modifiersOf(mmask_t state) {
    unsigned held = 0;
    if (state & BUTTON_SHIFT) held |= modifier::shift;
    if (state & BUTTON_CTRL) held |= modifier::control;
    if (state & BUTTON_ALT) held |= modifier::alt;
    return held;
}

}  // namespace

CursesScreen::CursesScreen() {
    const char* term = std::getenv("TERM");
    if (!term || !*term) refuse("TERM is not set");
    int status = 0;
    // With a place for the status, setupterm() returns an error; without one it would print a
    // message and end the program.
    if (setupterm(term, STDOUT_FILENO, &status) != OK) refuse("no description of the terminal '" + std::string(term) + "' (terminfo)");
    const bool generic = tigetflag("gn") > 0, hardCopy = tigetflag("hc") > 0, moves = !capability("cup").empty();
    // The description was loaded only for these checks. newterm() loads its own in bringUp().
    del_curterm(cur_term);
    if (generic || hardCopy || !moves) refuse("the terminal '" + std::string(term) + "' cannot place its cursor");
    measure();
}

CursesScreen::~CursesScreen() { release(); }

// Standard output is held while the screen is up: the terminal is ncurses' own descriptor then.
void CursesScreen::measure() {
    winsize size{};
    // A terminal that reports no size, or 0 by 0, leaves the size as it was, 80 by 24 at first.
    if (::ioctl(output_ ? ::fileno(output_) : STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
        columns_ = size.ws_col;
        rows_ = size.ws_row;
    }
}

void CursesScreen::bringUp() {
    // ncurses is started once. After a release, refresh() brings its modes back, and shown_ is
    // emptied so that show() puts down every cell.
    if (screen_) {
        terminalGuard::screenComingUp();
        refresh();  // back from endwin()
        up_ = true;
        shown_.reset();
        return;
    }
    useUtf8();
    terminalGuard::screenComingUp();
    // ncurses writes to the terminal by a descriptor of its own, as standard output is held meanwhile.
    const int terminal = ::fcntl(terminalGuard::savedOutput(), F_DUPFD_CLOEXEC, 3);
    output_ = ::fdopen(terminal, "w");
    screen_ = newterm(nullptr, output_, stdin);
    if (!screen_) {
        terminalGuard::screenDown();
        refuse("ncurses cannot start on it");
    }
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    // get_wch() then returns ERR when no key waits, which is what ends the loop in readKeys();
    // otherwise it would block there.
    nodelay(stdscr, TRUE);
    // Milliseconds ncurses waits after an Escape for the rest of a key's sequence, so that Escape
    // alone is reported soon.
    set_escdelay(25);
    curs_set(0);
    if (has_colors()) {
        start_color();
        defaultColours_ = use_default_colors() == OK;
        colours_ = COLORS >= 8;
    }
    mousemask(BUTTON1_PRESSED | BUTTON2_PRESSED | BUTTON3_PRESSED | BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
    // No waiting to join a press and a release into a click: presses are reported at once.
    mouseinterval(0);
    const std::string controlInsert = capability("kIC5");
    // key_defined() gives the code ncurses has bound to this sequence, or 0 where it has none,
    // which readCode() takes as no such key.
    if (!controlInsert.empty()) controlInsert_ = key_defined(controlInsert.c_str());
    const std::string mouseOff = has_mouse() ? "\033[?1006l\033[?1000l" : "";
    // The guard gets, as one string, what undoes the modes set above: attributes, mouse, keypad,
    // hidden cursor and, last, the alternate screen.
    terminalGuard::screenUp(terminal, capability("sgr0") + mouseOff + capability("rmkx") + capability("cnorm") + capability("rmcup"));
    up_ = true;
    // Measured again now that output_ is open, and ncurses is told the same size, so that the
    // bounds in show() fit its screen.
    measure();
    resizeterm(rows_, columns_);
}

// May be called repeatedly, and the destructor calls it too: only the first call after a bringUp()
// does anything.
void CursesScreen::release() {
    if (!up_) return;
    up_ = false;
    endwin();
    terminalGuard::screenDown();
}

// Gives the ncurses pair for two colours, allocating it on first use. The style's own foreground
// and background become -1, the terminal's defaults, and other colours the nearest of at most 256.
// Different colours that round to the same two indices share a pair.
int CursesScreen::pairOf(ULONG fore, ULONG back) {
    const ULONG defaultFore = terminalColor(ColorRole::foreground).asRGBLong();
    const ULONG defaultBack = terminalColor(ColorRole::background).asRGBLong();
    const int count = std::min(COLORS, 256);
    int f = fore == defaultFore ? -1 : nearestColour(fore, count);
    int b = back == defaultBack ? -1 : nearestColour(back, count);
    // Without default colours ncurses takes no -1 in a pair, so white on black stands in.
    if (!defaultColours_) {
        if (f < 0) f = COLOR_WHITE;
        if (b < 0) b = COLOR_BLACK;
    }
    // Pair 0 is the one ncurses keeps for the defaults, so it needs no allocation.
    if (f < 0 && b < 0) return 0;
    const auto key = std::pair{f, b};
    if (const auto found = pairs_.find(key); found != pairs_.end()) return found->second;
    const int pair = alloc_pair(f, b);
    pairs_.emplace(key, pair);
    return pair;
}

// Changes only ncurses' picture of the screen; the refresh() at the end of show() sends it to the
// terminal.
void CursesScreen::putCell(int column, int row, const Cell& cell) {
    if (cell.width == 0) return;  // the right half of a wide character its left cell puts down
    // One longer than the most characters a cell holds, so a zero always ends the string for
    // setcchar(). Marks beyond that limit are dropped.
    std::array<wchar_t, CCHARW_MAX + 1> characters{};
    std::size_t n = 0;
    for (std::size_t at = 0; at < cell.text.size() && n < CCHARW_MAX;) {
        const Utf8Step step = decodeUtf8At(cell.text, at);
        characters[n++] = wchar_t(step.character);
        at += step.length;
    }
    if (n == 0) characters[n++] = L' ';
    attr_t attributes = 0;
    int pair = 0;
    if (cell.underline) attributes |= A_UNDERLINE;
    if (cell.bold) attributes |= A_BOLD;
    // A blank shows no text colour, so it takes the one before it and needs no change of colours.
    const bool blank = n == 1 && characters[0] == L' ' && !cell.underline;
    // An underlined blank counts as text, since its line is drawn in the text colour.
    if (!blank) lastFore_ = cell.fore;
    if (colours_) pair = pairOf(lastFore_, cell.back);
    else if (cell.back != terminalColor(ColorRole::background).asRGBLong()) attributes |= A_REVERSE;
    cchar_t shown{};
    // The pair goes in by pointer as well, since a short cannot hold numbers above 32767.
    setcchar(&shown, characters.data(), attributes, short(pair), &pair);
    mvadd_wch(row, column, &shown);
}

void CursesScreen::show(const CellGrid& screen) {
    if (!up_) bringUp();
    // Cells can be compared only between screens of one size; after a change of size all are put
    // down.
    const bool whole = !shown_ || shown_->columns() != screen.columns() || shown_->rows() != screen.rows();
    for (int row = 0; row < std::min(screen.rows(), rows_); ++row)
        for (int column = 0; column < std::min(screen.columns(), columns_); ++column)
            if (whole || !(shown_->at(column, row) == screen.at(column, row))) putCell(column, row, screen.at(column, row));
    shown_ = screen;
    refresh();
}

// OSC 52: the terminal puts the text on its user's clipboard.
void CursesScreen::sendClipboard(std::string_view text) {
    // Before the first show there is no output_ to write to, and after a release the text is
    // dropped.
    if (!up_) return;
    const std::string sequence = "\033]52;c;" + base64(text) + "\a";
    // Flushed before and after, so that output already held goes first and the sequence leaves
    // now.
    std::fflush(output_);
    std::fwrite(sequence.data(), 1, sequence.size(), output_);
    std::fflush(output_);
}

// Does one round of waiting and reading. Resizes are handled before keys, so that a press is
// reported when the new size is already known.
bool CursesScreen::takeInput(ScreenInput& input, TerminalWaits& waits, bool wait) {
    std::vector<pollfd> watched = {{STDIN_FILENO, POLLIN, 0}, {terminalGuard::resizes(), POLLIN, 0}};
    waits.addTo(watched);
    const int ready = ::poll(watched.data(), watched.size(), waits.timeoutMs(wait));
    // A signal that interrupts the poll is no failure: the caller just comes again. Other errors
    // end the input.
    if (ready < 0) return errno == EINTR;
    // The first two entries are the keyboard and the resize notes; those that waits added start at
    // 2.
    waits.tell(watched, 2);
    if (watched[1].revents & POLLIN) {
        char notes[64];
        // Takes all notes at once, so several resizes lead to one redraw. The loop ends when a
        // read brings nothing, so the descriptor must not block.
        while (::read(watched[1].fd, notes, sizeof notes) > 0) {
        }
        measure();
        // What the terminal shows after a resize is its own business: all of it is drawn again.
        if (up_) {
            resizeterm(rows_, columns_);
            clearok(curscr, TRUE);
        }
        shown_.reset();
        // Told after measure(), so that columns() and rows() already give the new size.
        input.screenResized();
    }
    if (watched[0].revents & POLLIN) readKeys(input);
    // The terminal is gone once it hung up, whatever it still had to read:
    // no input can come any more, and waiting again would return at once.
    return !(watched[0].revents & (POLLHUP | POLLERR | POLLNVAL));
}

// Ctrl+Insert is tested first, as its code is found at run time. A code that keyOfCode() does not
// know is dropped.
void CursesScreen::readCode(ScreenInput& input, int code) {
    if (code == KEY_MOUSE) readMouse(input);
    else if (controlInsert_ && code == controlInsert_) input.keyCame(KeyInput{KeyCode::insert, modifier::control});
    else if (const std::optional<KeyInput> named = keyOfCode(code)) input.keyCame(*named);
}

void CursesScreen::readKeys(ScreenInput& input) {
    if (!up_) return;
    for (;;) {
        wint_t key = 0;
        const int kind = get_wch(&key);
        if (kind == ERR) return;
        if (kind == KEY_CODE_YES) {
            readCode(input, int(key));
            continue;
        }
        // An Escape with a character right behind it is that character with Alt.
        if (key == 0x1B) {
            // Escape then "a" is Alt+a. Escape then an arrow is two keys, Escape and the arrow, as
            // the arrow comes as a key code. With nothing behind it, it is Escape alone.
            wint_t next = 0;
            const int nextKind = get_wch(&next);
            if (nextKind == OK) {
                input.keyCame(keyOfCharacter(char32_t(next), true));
                continue;
            }
            input.keyCame(keyOfCharacter(char32_t(key), false));
            if (nextKind == KEY_CODE_YES) readCode(input, int(next));
            continue;
        }
        input.keyCame(keyOfCharacter(char32_t(key), false));
    }
}

// Takes one event from ncurses' queue for each KEY_MOUSE and reports at most one thing for it.
// Buttons 4 and 5 are the wheel, up and down, one notch each.
void CursesScreen::readMouse(ScreenInput& input) {
    MEVENT event{};
    if (getmouse(&event) != OK) return;
    const unsigned held = modifiersOf(event.bstate);
    if (event.bstate & BUTTON4_PRESSED) input.wheelCame(event.x, event.y, 1, held);
    else if (event.bstate & BUTTON5_PRESSED) input.wheelCame(event.x, event.y, -1, held);
    else if (event.bstate & BUTTON1_PRESSED) input.pressCame(event.x, event.y, PointerButton::left, held);
    else if (event.bstate & BUTTON2_PRESSED) input.pressCame(event.x, event.y, PointerButton::middle, held);
    else if (event.bstate & BUTTON3_PRESSED) input.pressCame(event.x, event.y, PointerButton::right, held);
}
