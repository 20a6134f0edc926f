// The test driver on the headless backend: input goes to the windows' owners
// as the backend would report it, and pictures are the list boxes' own.
#include <platform/testing/TestDriver.hpp>

#include <platform/IApplication.hpp>
#include <platform/IListBox.hpp>

#include "desktop/testing/DesktopDriving.hpp"
#include "headless/HeadlessFrame.hpp"
#include "headless/HeadlessListBox.hpp"
#include "headless/HeadlessWaits.hpp"

#include <cctype>
#include <stdexcept>

namespace {

HeadlessDesktop& desktop() { return HeadlessDesktop::get(); }

HeadlessWindow* windowOf(const IWindowHandle& handle) { return liveWindowOf<HeadlessWindow>(desktop(), handle); }

HeadlessWindow& windowOf(const IWindow& window) { return liveWindowOf<HeadlessWindow>(desktop(), window); }

// Only the window itself is looked at: a frame is refused even if its client is a list box,
// whereas grab goes on to the client.
HeadlessListBox& listOf(const IListBox& list) {
    auto* found = dynamic_cast<HeadlessListBox*>(&windowOf(list));
    if (!found) throw std::logic_error("TestDriver: not a list box");
    return *found;
}

// The leading :: reaches the shared template, which this function's own name would otherwise hide.
// The result can be null, and callers test for it.
HeadlessListBox* inputOf(const IWindow& window) { return ::inputOf<HeadlessListBox>(desktop(), windowOf(window)); }

KeyInput keyOf(TestDriver::Key key, unsigned modifiers) {
    using Key = TestDriver::Key;
    const unsigned held = heldOf(modifiers);
    switch (key) {
    case Key::Up: return {KeyCode::up, held};
    case Key::Down: return {KeyCode::down, held};
    case Key::Left: return {KeyCode::left, held};
    case Key::Right: return {KeyCode::right, held};
    case Key::PageUp: return {KeyCode::pageUp, held};
    case Key::PageDown: return {KeyCode::pageDown, held};
    case Key::Home: return {KeyCode::home, held};
    case Key::End: return {KeyCode::end, held};
    // Enter and Space carry the text they would type besides their key code; the movement keys
    // carry none.
    case Key::Enter: return {KeyCode::enter, held, "\r"};
    case Key::Space: return {KeyCode::space, held, " "};
    case Key::Escape: return {KeyCode::escape, held};
    case Key::Tab: return {KeyCode::tab, held};
    case Key::Backspace: return {KeyCode::backspace, held};
    case Key::Delete: return {KeyCode::deleteKey, held};
    case Key::Menu: return {KeyCode::menu, held};
    // Copying has no key code of its own: it goes as the character c, with control added to
    // whatever else is held and with no text.
    case Key::Copy: return {KeyCode::character, held | modifier::control, "", U'c'};
    }
    return {};
}

void send(const IWindow& window, const KeyInput& key) {
    if (HeadlessListBox* list = inputOf(window)) list->owner().keyPressed(key);
}

TestDriver::Picture pictureOf(const HeadlessPicture& picture) {
    return TestDriver::Picture{picture.width, picture.height, picture.pixels};
}

PointerInput pointerAt(IPoint at, unsigned modifiers, TestDriver::Button button = TestDriver::Button::Left) {
    const PointerButton pressed = button == TestDriver::Button::Right    ? PointerButton::right
                                  : button == TestDriver::Button::Middle ? PointerButton::middle
                                                                         : PointerButton::left;
    return PointerInput{PixelPoint{int(at.x), int(at.y)}, pressed, heldOf(modifiers)};
}

}  // namespace

void TestDriver::pumpEvents() { IApplication::current().processEvents(); }

std::optional<std::size_t> TestDriver::runLoop(const std::vector<std::function<void()>>& steps) { return runSteps(desktop(), steps); }

// This is the loop's virtual clock, which moves on only while the loop waits. Compare its times
// with each other, not with the real steady clock.
std::chrono::steady_clock::time_point TestDriver::loopTime() { return HeadlessWaits::get().now(); }

// The menu key reaches the owner twice, first as a request for a context menu that comes from the
// keyboard and has no position, then as a plain key. send looks the input up anew, so no pointer
// from before the request is used after the owner has handled it.
void TestDriver::pressKey(const IWindow& window, Key key, unsigned modifiers) {
    if (key == Key::Menu)
        if (HeadlessListBox* list = inputOf(window)) list->owner().contextMenuRequested(ContextMenuInput{{}, true, heldOf(modifiers)});
    send(window, keyOf(key, modifiers));
}

void TestDriver::pressFunctionKey(const IWindow& window, unsigned number, unsigned modifiers) {
    KeyInput key{KeyCode::function, heldOf(modifiers)};
    // One key code stands for all function keys, and this number, passed on unchecked, tells them
    // apart.
    key.function = number;
    send(window, key);
}

// Sends one key press for each UTF-8 character, not for each byte, and looks up the receiving list
// box anew every time, so that a press may change where the next one goes.
void TestDriver::typeText(const IWindow& window, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // A character is its first byte and the continuation bytes after it, those of the form
        // 10xxxxxx. For C3 A9, A9 & C0 is 80, so the length becomes 2. It is at least 1, so the
        // loop always moves on.
        std::size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
        const std::string character(text.substr(at, length));
        // The symbol names the key rather than the text: "A" goes with the text "A" and the symbol
        // a. A character of several bytes gets the symbol 0, and its text alone identifies it.
        const char32_t symbol = length == 1 ? char32_t(std::tolower(static_cast<unsigned char>(character[0]))) : 0;
        send(window, KeyInput{KeyCode::character, 0, character, symbol});
        at += length;
    }
}

// Shift raises letters only, so a shifted 1 stays 1. Control turns a letter into its control
// character: c is 0x63, and 0x63 & 0x1F gives 0x03, the same as for C. Other characters keep their
// text under control. The symbol is the character as it was passed in, whatever is held.
void TestDriver::pressCharacter(const IWindow& window, char character, unsigned modifiers) {
    const char shown = modifiers & shift ? char(std::toupper(static_cast<unsigned char>(character))) : character;
    const bool isLetter = std::isalpha(static_cast<unsigned char>(character));
    const std::string text(1, modifiers & control && isLetter ? char(shown & 0x1F) : shown);
    send(window, KeyInput{KeyCode::character, heldOf(modifiers), text, char32_t(static_cast<unsigned char>(character))});
}

std::chrono::milliseconds TestDriver::typingPause() { return headlessInputSettings().typingPause; }

std::string TestDriver::clipboardText() { return desktop().clipboard(); }

void TestDriver::setClipboardText(std::string_view text) { desktop().setClipboard(std::string(text)); }

void TestDriver::click(const IWindow& window, IPoint at, unsigned modifiers, Button button) {
    // The window itself must be a list box: the cast of the reference throws std::bad_cast for any
    // other kind, before anything is sent.
    ListBoxOwner& owner = listOf(dynamic_cast<const IListBox&>(window)).owner();
    const PointerInput input = pointerAt(at, modifiers, button);
    owner.pointerPressed(input);
    // The request comes between press and release, so the owner has already dealt with the press,
    // such as a change of selection, when it is asked for a menu. The false marks it as coming
    // from the pointer, at the point pressed.
    if (button == Button::Right) owner.contextMenuRequested(ContextMenuInput{input.at, false, input.modifiers});
    owner.pointerReleased(input);
}

void TestDriver::doubleClick(const IWindow& window, IPoint at) {
    ListBoxOwner& owner = listOf(dynamic_cast<const IListBox&>(window)).owner();
    const PointerInput input = pointerAt(at, noModifier);
    owner.pointerPressed(input);
    owner.pointerReleased(input);
    // The second press comes as a double press only, not as a further pointerPressed, and each of
    // the two presses has its release.
    owner.pointerDoublePressed(input);
    owner.pointerReleased(input);
}

void TestDriver::turnWheel(const IWindow& window, IPoint at, int notches) {
    // Each notch counts 120 units with its sign turned: 2 notches become -240.
    listOf(dynamic_cast<const IListBox&>(window)).owner().wheelTurned(WheelInput{PixelPoint{int(at.x), int(at.y)}, 0, -notches * 120, 0});
}

void TestDriver::closeByHand(const IWindow& window) {
    auto* frame = dynamic_cast<HeadlessFrame*>(&windowOf(window));
    if (!frame) throw std::logic_error("TestDriver: not a top-level window");
    // Closing is only posted, so the frame is still there when this returns and closes once the
    // loop runs. The frame may be destroyed before that, so the call checks its life before
    // touching the pointer.
    desktop().post([frame, alive = frame->life()] {
        if (!alive.expired()) frame->close();
    });
}

// The new size is posted like a closing: until the loop has run, areaSize still gives the old one.
void TestDriver::resizeByHand(const IWindow& window, ISize size) {
    auto* frame = dynamic_cast<HeadlessFrame*>(&windowOf(window));
    if (!frame) throw std::logic_error("TestDriver: not a top-level window");
    desktop().post([frame, size, alive = frame->life()] {
        if (!alive.expired()) frame->resizeByHand(size);
    });
}

bool TestDriver::showsCells() { return false; }

std::string TestDriver::title(const IWindow& window) {
    auto* frame = dynamic_cast<HeadlessFrame*>(&windowOf(window));
    // A window that is no frame has an empty title here, where closing or resizing it by hand
    // would throw.
    return frame ? frame->shownTitle() : std::string();
}

std::string TestDriver::accessibleName(const IListBox& list, std::size_t row, std::size_t column) {
    ListBoxOwner& owner = listOf(list).owner();
    // The counts are asked of the owner at the time of the call, and a cell beyond them gives an
    // empty name, so the owner is never asked for the text of a cell it does not have.
    if (row >= owner.accessibleRowCount() || column >= owner.accessibleColumnCount()) return {};
    return owner.accessibleCellText(row, column);
}

void TestDriver::moveFocusAway(const IWindow& window) {
    // Posted calls get their run first, so that one of them which sets the focus does not undo
    // this afterwards.
    pumpEvents();
    takeKeyboardFrom(desktop(), windowOf(window));
}

bool TestDriver::isAlive(const IWindowHandle& handle) { return windowOf(handle) != nullptr; }

ISize TestDriver::areaSize(const IWindow& window) {
    const IRectangle rect = windowOf(window).place();
    // A rectangle turned inside out counts as empty. grab relies on this when it multiplies the
    // sides into a number of pixels.
    return ISize{std::max<LONG>(0, rect.width()), std::max<LONG>(0, rect.height())};
}

// A frame shows its client, which fills it.
TestDriver::Picture TestDriver::grab(const IWindow& window) {
    // Lets posted changes and waiting paints happen first, so that the picture shows their
    // outcome.
    pumpEvents();
    HeadlessWindow* shown = &windowOf(window);
    if (auto* frame = dynamic_cast<HeadlessFrame*>(shown); frame && frame->client()) shown = frame->client();
    auto* list = dynamic_cast<HeadlessListBox*>(shown);
    // Whatever is not a list box in the end, such as a frame without a client, gives a white
    // picture of the size of the window asked for.
    if (!list) {
        const ISize size = areaSize(window);
        return Picture{int(size.width), int(size.height), std::vector<std::uint32_t>(std::size_t(size.width * size.height), 0xFFFFFF)};
    }
    // Paints even if nothing waits, so the picture follows the owner's present state. This raises
    // the paint count, so an action given to paintAfter that grabs the same list counts as
    // painting it.
    list->paintAll();
    return pictureOf(list->picture());
}

void TestDriver::repaintNow(const IWindow& window) {
    if (auto* list = dynamic_cast<HeadlessListBox*>(&windowOf(window))) list->paintAll();
}

bool TestDriver::paintAfter(const IWindow& window, const std::function<void()>& action, int) {
    auto* list = dynamic_cast<HeadlessListBox*>(&windowOf(window));
    if (!list) throw std::logic_error("TestDriver: not a list box");
    // Taken before the action, which may destroy the list. The last line tests it first, so that
    // paintCount is never read from a list that is gone.
    const std::weak_ptr<bool> alive = list->life();
    const std::size_t before = list->paintCount();
    action();
    pumpEvents();
    return !alive.expired() && list->paintCount() > before;
}

int TestDriver::horizontalScroll(const IListBox& list) {
    // The owner may report its scroll state from a posted call, so those run before the state is
    // read.
    pumpEvents();
    return int(listOf(list).scroll().sideways);
}

int TestDriver::horizontalScrollMaximum(const IListBox& list) {
    pumpEvents();
    const ScrollState& scroll = listOf(list).scroll();
    // Contents 300 wide in an area of 200 can scroll by 100; contents of 150 would give -50, which
    // becomes 0.
    return int(std::max<LONG>(0, scroll.width - scroll.areaWidth));
}

// Acts as a moved scroll bar would: the owner is told the new place, with the vertical one
// unchanged. The kept state changes only when the owner answers with showScroll, and pixels is not
// limited here.
void TestDriver::setHorizontalScroll(const IListBox& list, int pixels) {
    HeadlessListBox& shown = listOf(list);
    shown.owner().scrolled(shown.scroll().top, pixels);
}
