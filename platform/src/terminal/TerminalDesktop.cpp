#include "terminal/TerminalDesktop.hpp"

#include "terminal/TerminalStyle.hpp"

#include <algorithm>

namespace {

// A second press on the same cell within this is a double click.
constexpr std::chrono::milliseconds doubleClickTime{400};

bool isCloseKey(const KeyInput& key) {
    if (key.modifiers & (modifier::control | modifier::alt | modifier::meta)) return false;
    return key.code == KeyCode::escape || (key.code == KeyCode::character && key.text == "q");
}

// Every window on the terminal's desktop is drawn on its screen.
ScreenWindow& onScreen(DesktopWindow& window) { return static_cast<ScreenWindow&>(window); }

}  // namespace

TerminalDesktop& TerminalDesktop::get() {
    static TerminalDesktop desktop;
    return desktop;
}

void TerminalDesktop::run() {
    quit_ = false;
    while (!quit_) {
        if (runTurn() || quit_) continue;
        // The input of the turn may have left windows to paint.
        if (paintWaiting()) continue;
        showScreen();
        if (!device_->takeInput(*this, TerminalWaits::get(), true)) break;
    }
    // The quit ended this run; the events processed after it go on.
    quit_ = false;
    device_->release();
}

void TerminalDesktop::processEvents() {
    takeTurns();
    showScreen();
}

// The calls posted before the turn began, then the paints that wait once no
// call is left (shown at once), then the terminal's input, the alarm and the
// descriptors, so that calls which post the next keep neither input nor a
// timer waiting.
bool TerminalDesktop::runTurn() {
    bool ran = runPosted();
    if (quit_) return ran;
    if (!anyPosted() && paintWaiting()) {
        showScreen();
        ran = true;
    }
    if (!device_->takeInput(*this, TerminalWaits::get(), false)) quit_ = true;
    return ran || anyPosted();
}

ScreenWindow* TerminalDesktop::topShown() const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (!(*it)->parentWindow() && (*it)->showing()) return &onScreen(**it);
    return nullptr;
}

CellGrid TerminalDesktop::screen() const {
    Cell blank;
    blank.fore = terminalColor(ColorRole::foreground).asRGBLong();
    blank.back = terminalColor(ColorRole::background).asRGBLong();
    CellGrid screen(columns(), rows(), blank);
    for (DesktopWindow* window : windows_)
        if (!window->parentWindow() && window->showing()) onScreen(*window).drawOn(screen);
    return screen;
}

// Nothing is put on the terminal until a window is shown on it.
void TerminalDesktop::showScreen() {
    if (topShown()) device_->show(screen());
}

void TerminalDesktop::broughtForward(DesktopWindow& window) {
    const auto it = std::find(windows_.begin(), windows_.end(), &window);
    if (it != windows_.end()) std::rotate(it, it + 1, windows_.end());
}

void TerminalDesktop::setClipboard(std::string text) {
    Desktop::setClipboard(std::move(text));
    device_->sendClipboard(clipboard());
}

// The close keys are the window system's, as a desktop's close shortcut is:
// the window never sees them.
void TerminalDesktop::keyCame(const KeyInput& key) {
    if (isCloseKey(key)) {
        if (active()) onScreen(*active()).closeByKey();
        return;
    }
    if (focused()) onScreen(*focused()).keyPressed(key);
}

void TerminalDesktop::pressCame(int column, int row, PointerButton button, unsigned modifiers) {
    const auto now = std::chrono::steady_clock::now();
    const bool twice = lastPress_ && lastPress_->column == column && lastPress_->row == row && now - lastPress_->at < doubleClickTime;
    lastPress_ = twice ? std::nullopt : std::optional<Press>(Press{column, row, now});
    if (ScreenWindow* top = topShown()) top->pressed(column, row, button, modifiers, twice);
}

void TerminalDesktop::wheelCame(int column, int row, int notches, unsigned modifiers) {
    if (ScreenWindow* top = topShown()) top->wheelTurned(column, row, notches, modifiers);
}

void TerminalDesktop::screenResized() {
    for (DesktopWindow* window : std::vector<DesktopWindow*>(windows_))
        if (!window->parentWindow()) onScreen(*window).screenResized();
}
