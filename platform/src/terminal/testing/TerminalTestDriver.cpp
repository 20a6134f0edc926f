// The test driver on the terminal backend with a screen in memory: input
// goes to the windows as the terminal would report it, at the middle of the
// cell under a point, and a picture is the cells as a terminal shows them,
// each cell cellWidth by cellHeight pixels (see pictureOf).
#include <platform/testing/TestDriver.hpp>

#include <platform/IApplication.hpp>
#include <platform/IListBox.hpp>

#include "core/text/Utf8.hpp"
#include "desktop/testing/DesktopDriving.hpp"
#include "terminal/MemoryScreen.hpp"
#include "terminal/TerminalFrame.hpp"
#include "terminal/TerminalKeys.hpp"
#include "terminal/TerminalListBox.hpp"

#include <cctype>
#include <stdexcept>

namespace {

TerminalDesktop& desktop() { return TerminalDesktop::get(); }

// Null when the handle's native window is gone, which isAlive() relies on; the overload for an
// IWindow hands out a reference instead, so its callers have nothing to test.
TerminalWindow* windowOf(const IWindowHandle& handle) { return liveWindowOf<TerminalWindow>(desktop(), handle); }

TerminalWindow& windowOf(const IWindow& window) { return liveWindowOf<TerminalWindow>(desktop(), window); }

TerminalListBox& listOf(const IWindow& window) {
    // Casting the address yields null for another kind of window, where casting the reference
    // would throw std::bad_cast; this way the caller gets the std::logic_error that the driver
    // promises.
    auto* found = dynamic_cast<TerminalListBox*>(&windowOf(window));
    if (!found) throw std::logic_error("TestDriver: not a list box");
    return *found;
}

TerminalFrame& frameOf(const IWindow& window) {
    auto* frame = dynamic_cast<TerminalFrame*>(&windowOf(window));
    if (!frame) throw std::logic_error("TestDriver: not a top-level window");
    return *frame;
}

// The leading :: is needed: unqualified, the name would find this function itself and hide the
// shared template. The answer may be null, so callers test it.
TerminalListBox* inputOf(const IWindow& window) { return ::inputOf<TerminalListBox>(desktop(), windowOf(window)); }

// Keys with a code of their own are built from it; those that reach a terminal program as
// characters go through keyOfCharacter(), so they take the same path as typed text.
KeyInput keyOf(TestDriver::Key key, unsigned modifiers) {
    using Key = TestDriver::Key;
    const unsigned held = heldOf(modifiers);
    KeyInput input;
    switch (key) {
    case Key::Up: input = {KeyCode::up}; break;
    case Key::Down: input = {KeyCode::down}; break;
    case Key::Left: input = {KeyCode::left}; break;
    case Key::Right: input = {KeyCode::right}; break;
    case Key::PageUp: input = {KeyCode::pageUp}; break;
    case Key::PageDown: input = {KeyCode::pageDown}; break;
    case Key::Home: input = {KeyCode::home}; break;
    case Key::End: input = {KeyCode::end}; break;
    case Key::Enter: input = keyOfCharacter(U'\r', false); break;
    case Key::Space: input = keyOfCharacter(U' ', false); break;
    case Key::Escape: input = keyOfCharacter(0x1B, false); break;
    case Key::Tab: input = keyOfCharacter(U'\t', false); break;
    case Key::Backspace: input = keyOfCharacter(0x7F, false); break;
    case Key::Copy: input = keyOfCharacter(0x19, false); break;  // the terminal's copy key, Ctrl+Y
    case Key::Delete: input = {KeyCode::deleteKey}; break;
    case Key::Menu: input = {KeyCode::menu}; break;
    }
    // Or-ed in, so modifiers that keyOfCharacter() has set stay. Ctrl+Space then replaces the
    // whole input, and with it any Shift or Alt held.
    input.modifiers |= held;
    // Ctrl+Space comes from a terminal as a character of its own.
    if (key == Key::Space && (held & modifier::control)) input = keyOfCharacter(0, false);
    return input;
}

// Without a list box to take the keyboard the key is dropped silently. Only the press is sent; no
// release follows.
void send(const IWindow& window, const KeyInput& key) {
    if (TerminalListBox* list = inputOf(window)) list->keyPressed(key);
}

// A cell's picture: its background; a character that is not a blank as a
// block in the text colour from a quarter below its top to its baseline, a
// pixel in from either side (a line-drawing one as a line down its middle);
// its underline as its bottom row of pixels.
TestDriver::Picture pictureOf(const CellGrid& cells) {
    const int w = int(cellWidth), h = int(cellHeight);
    TestDriver::Picture picture{cells.columns() * w, cells.rows() * h, {}};
    picture.pixels.assign(std::size_t(picture.width) * std::size_t(picture.height), 0);
    // Fills a rectangle without clipping, so callers must stay inside the picture. The mask keeps
    // each pixel 0xRRGGBB.
    auto ink = [&](int left, int top, int width, int height, ULONG rgb) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)] = rgb & 0xFFFFFF;
    };
    for (int row = 0; row < cells.rows(); ++row)
        for (int column = 0; column < cells.columns(); ++column) {
            const Cell& cell = cells.at(column, row);
            const int left = column * w, top = row * h;
            // The background covers the whole cell, so it must come before the character and the
            // underline. With cells 8 by 16, say, the cell at column 2, row 1 starts at (16, 16),
            // and the block of a character one cell wide covers 6 by 8 pixels from (17, 20).
            ink(left, top, w, h, cell.back);
            if (cell.text == "\u2502") ink(left + w / 2, top, 1, h, cell.fore);
            else if (cell.width > 0 && cell.text != " ") ink(left + 1, top + h / 4, cell.width * w - 2, h / 2, cell.fore);
            if (cell.underline) ink(left, top + h - 1, w, 1, cell.fore);
        }
    return picture;
}

// The PixelPoint holds a column and a row here, not pixels. The division rounds down within a
// cell: with cells 8 wide, x from 0 to 7 is column 0 and x = 8 is column 1.
PixelPoint cellOf(IPoint at) { return PixelPoint{int(at.x / cellWidth), int(at.y / cellHeight)}; }

void press(const IWindow& window, IPoint at, unsigned modifiers, bool twice, PointerButton button = PointerButton::left) {
    TerminalListBox& list = listOf(window);
    const PixelPoint cell = cellOf(at);
    // The list expects cells of the whole screen, while the point counts from its item area. Cell
    // (2, 2) of a list whose area starts at screen column 5, row 1 is sent as (7, 3).
    list.pressed(list.screenColumn() + cell.x, list.screenRow() + cell.y, button, heldOf(modifiers), twice);
    // The list's place is asked for again, so the release hits the same cell of the list even if
    // the press has moved it.
    list.released(list.screenColumn() + cell.x, list.screenRow() + cell.y, button, heldOf(modifiers));
}

}  // namespace

void TestDriver::pumpEvents() { IApplication::current().processEvents(); }

std::optional<std::size_t> TestDriver::runLoop(const std::vector<std::function<void()>>& steps) { return runSteps(desktop(), steps); }

void TestDriver::pressKey(const IWindow& window, Key key, unsigned modifiers) {
    // The menu request goes straight to the list's owner, ahead of the key itself, which is the
    // order TestDriver promises for the context-menu key.
    if (key == Key::Menu)
        if (TerminalListBox* list = inputOf(window)) list->owner().contextMenuRequested(ContextMenuInput{{}, true, heldOf(modifiers)});
    // send() looks up the keyboard's holder afresh, so if the menu request moved the keyboard, the
    // key follows it.
    send(window, keyOf(key, modifiers));
}

void TestDriver::pressFunctionKey(const IWindow& window, unsigned number, unsigned modifiers) {
    KeyInput key{KeyCode::function, heldOf(modifiers)};
    key.function = number;
    send(window, key);
}

// As a terminal sends it: Ctrl with a letter as its control character.
void TestDriver::pressCharacter(const IWindow& window, char character, unsigned modifiers) {
    // The cast matters: std::isalpha is undefined for a negative char.
    const bool letter = std::isalpha(static_cast<unsigned char>(character));
    char32_t sent = char32_t(modifiers & shift && letter ? std::toupper(static_cast<unsigned char>(character)) : character);
    // Worked out from the original character, so Ctrl wins over Shift: 'c' is 0x63, and its low
    // five bits give 3, with or without Shift. A digit stays as it is.
    if (modifiers & control && letter) sent = char32_t(std::tolower(static_cast<unsigned char>(character)) & 0x1F);
    KeyInput key = keyOfCharacter(sent, modifiers & alt);
    send(window, key);
}

void TestDriver::typeText(const IWindow& window, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // One key per character, not per byte: "é" takes two bytes, is sent once, and moves the
        // position on by 2.
        const Utf8Step step = decodeUtf8At(text, at);
        send(window, keyOfCharacter(step.character, false));
        at += step.length;
    }
}

std::chrono::steady_clock::time_point TestDriver::loopTime() { return std::chrono::steady_clock::now(); }

std::chrono::milliseconds TestDriver::typingPause() { return terminalInputSettings().typingPause; }

std::string TestDriver::clipboardText() { return desktop().clipboard(); }

void TestDriver::setClipboardText(std::string_view text) { desktop().setClipboard(std::string(text)); }

void TestDriver::click(const IWindow& window, IPoint at, unsigned modifiers, Button button) {
    const PointerButton pressed = button == Button::Right    ? PointerButton::right
                                  : button == Button::Middle ? PointerButton::middle
                                                             : PointerButton::left;
    press(window, at, modifiers, false, pressed);
}

// The second press is marked as a double one outright, so no timing between the clicks matters.
void TestDriver::doubleClick(const IWindow& window, IPoint at) {
    press(window, at, noModifier, false);
    press(window, at, noModifier, true);
}

void TestDriver::turnWheel(const IWindow& window, IPoint at, int notches) {
    TerminalListBox& list = listOf(window);
    const PixelPoint cell = cellOf(at);
    // The sign is turned round because positive notches scroll down for the driver, while
    // wheelTurned() counts the other way.
    list.wheelTurned(list.screenColumn() + cell.x, list.screenRow() + cell.y, -notches, 0);
}

// A person's q.
void TestDriver::closeByHand(const IWindow& window) {
    // Looked up before posting, so a window that is no frame throws at the caller and not within
    // the event loop.
    TerminalFrame* frame = &frameOf(window);
    // The frame may be destroyed before the posted call runs; its life token is checked before the
    // raw pointer is used.
    desktop().post([frame, alive = frame->life()] {
        if (!alive.expired()) frame->closeByKey();
    });
}

// A person gives the terminal the size that makes the frame's client size, or more.
void TestDriver::resizeByHand(const IWindow& window, ISize size) {
    TerminalFrame* frame = &frameOf(window);
    desktop().post([size, alive = frame->life()] {
        if (alive.expired()) return;
        auto& screen = dynamic_cast<MemoryScreen&>(desktop().device());
        // Rounded up to whole cells so that the client gets at least the size asked for: with
        // cells 8 wide, 101 pixels become 13 columns, or 104 pixels. The screen must have its new
        // size before the desktop is told of it.
        screen.resize(int((size.width + cellWidth - 1) / cellWidth), int((size.height + cellHeight - 1) / cellHeight));
        desktop().screenResized();
    });
}

bool TestDriver::showsCells() { return true; }

std::string TestDriver::title(const IWindow& window) {
    auto* frame = dynamic_cast<TerminalFrame*>(&windowOf(window));
    return frame ? frame->shownTitle() : std::string();
}

void TestDriver::moveFocusAway(const IWindow& window) {
    // Waiting events go first, so that one of them cannot hand the keyboard back after it has been
    // taken.
    pumpEvents();
    takeKeyboardFrom(desktop(), windowOf(window));
}

bool TestDriver::isAlive(const IWindowHandle& handle) { return windowOf(handle) != nullptr; }

ISize TestDriver::areaSize(const IWindow& window) {
    if (auto* list = dynamic_cast<TerminalListBox*>(&windowOf(window))) return list->areaSize();
    const IRectangle rect = windowOf(window).place();
    return ISize{std::max<LONG>(0, rect.width()), std::max<LONG>(0, rect.height())};
}

// A frame shows its client, which fills it.
TestDriver::Picture TestDriver::grab(const IWindow& window) {
    // Events come before the lookup, as handling them may destroy the window or change a frame's
    // client.
    pumpEvents();
    TerminalWindow* shown = &windowOf(window);
    if (auto* frame = dynamic_cast<TerminalFrame*>(shown); frame && frame->client()) shown = frame->client();
    auto* list = dynamic_cast<TerminalListBox*>(shown);
    if (!list) {
        const ISize size = areaSize(window);
        // What is no list box has no cells to show here, so its picture is plain white at the
        // window's size.
        return Picture{int(size.width), int(size.height), std::vector<std::uint32_t>(std::size_t(size.width * size.height), 0xFFFFFF)};
    }
    // Painted afresh, so the cells are current even if no paint was due.
    list->paintAll();
    return pictureOf(list->area());
}

void TestDriver::repaintNow(const IWindow& window) {
    if (auto* list = dynamic_cast<TerminalListBox*>(&windowOf(window))) list->paintAll();
}

bool TestDriver::paintAfter(const IWindow& window, const std::function<void()>& action, int) {
    TerminalListBox& list = listOf(window);
    // Taken before the action, which may destroy the list; the count is read again only if the
    // list still lives.
    const std::weak_ptr<bool> alive = list.life();
    const std::size_t before = list.paintCount();
    action();
    pumpEvents();
    return !alive.expired() && list.paintCount() > before;
}

int TestDriver::horizontalScroll(const IListBox& list) {
    pumpEvents();
    return int(listOf(list).scroll().sideways);
}

int TestDriver::horizontalScrollMaximum(const IListBox& list) {
    pumpEvents();
    const ScrollState& scroll = listOf(list).scroll();
    // Content 300 wide in an area of 200 can scroll by 100; content narrower than the area gives
    // 0, not a negative number.
    return int(std::max<LONG>(0, scroll.width - scroll.areaWidth));
}

void TestDriver::setHorizontalScroll(const IListBox& list, int pixels) {
    TerminalListBox& shown = listOf(list);
    // Goes through the owner, passing the present top along so that only the sideways position
    // changes.
    shown.owner().scrolled(shown.scroll().top, pixels);
}
