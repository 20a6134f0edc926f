#include "terminal/TerminalDesktop.hpp"

#include "terminal/TerminalStyle.hpp"

#include <algorithm>

namespace {

// So many turns in one go are taken as calls that post each other without end.
constexpr int mostTurnsAtOnce = 100000;
// A second press on the same cell within this is a double click.
constexpr std::chrono::milliseconds doubleClickTime{400};

bool isCloseKey(const KeyInput& key) {
    if (key.modifiers & (modifier::control | modifier::alt | modifier::meta)) return false;
    return key.code == KeyCode::escape || (key.code == KeyCode::character && key.text == "q");
}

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
    device_->release();
}

void TerminalDesktop::processEvents() {
    for (int turns = 0; turns < mostTurnsAtOnce && runTurn(); ++turns) {
    }
    showScreen();
}

// The calls posted before the turn began, then the paints that wait once no
// call is left (shown at once), then the terminal's input, the alarm and the
// descriptors, so that calls which post the next keep neither input nor a
// timer waiting.
bool TerminalDesktop::runTurn() {
    bool ran = false;
    for (std::size_t left = posted_.size(); left > 0 && !quit_; --left) {
        std::function<void()> call = std::move(posted_.front());
        posted_.pop_front();
        call();
        ran = true;
    }
    if (quit_) return ran;
    if (posted_.empty() && paintWaiting()) {
        showScreen();
        ran = true;
    }
    if (!device_->takeInput(*this, TerminalWaits::get(), false)) quit_ = true;
    return ran || !posted_.empty();
}

bool TerminalDesktop::paintWaiting() {
    bool painted = false;
    for (DesktopWindow* window : std::vector<DesktopWindow*>(windows_))
        if (window->showing()) painted = window->paintWaiting() || painted;
    return painted;
}

DesktopWindow* TerminalDesktop::topShown() const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (!(*it)->parentWindow() && (*it)->showing()) return *it;
    return nullptr;
}

CellGrid TerminalDesktop::screen() const {
    Cell blank;
    blank.fore = terminalColor(ColorRole::foreground).asRGBLong();
    blank.back = terminalColor(ColorRole::background).asRGBLong();
    CellGrid screen(columns(), rows(), blank);
    for (DesktopWindow* window : windows_)
        if (!window->parentWindow() && window->showing()) window->drawOn(screen);
    return screen;
}

// Nothing is put on the terminal until a window is shown on it.
void TerminalDesktop::showScreen() {
    if (topShown()) device_->show(screen());
}

void TerminalDesktop::giveFocus(DesktopWindow* window) {
    if (!window || !window->showing()) return;
    DesktopWindow& target = window->keyboardWindow();
    active_ = &target.topLevel();
    raise(*active_);
    if (focused_ == &target) return;
    DesktopWindow* was = focused_;
    focused_ = &target;
    if (was) was->focusChanged(false);
    if (focused_ == &target) target.focusChanged(true);
}

void TerminalDesktop::letGoOf(DesktopWindow& window) {
    auto within = [&](DesktopWindow* w) {
        for (; w; w = w->parentWindow())
            if (w == &window) return true;
        return false;
    };
    if (within(active_)) active_ = nullptr;
    if (within(focused_)) {
        DesktopWindow* was = focused_;
        focused_ = nullptr;
        was->focusChanged(false);
    }
}

void TerminalDesktop::raise(DesktopWindow& window) {
    const auto it = std::find(windows_.begin(), windows_.end(), &window);
    if (it != windows_.end()) std::rotate(it, it + 1, windows_.end());
}

void TerminalDesktop::setClipboard(std::string_view text) {
    clipboard_ = text;
    device_->sendClipboard(text);
}

void TerminalDesktop::windowGone(DesktopWindow& window) {
    std::erase(windows_, &window);
    if (active_ == &window) active_ = nullptr;
    if (focused_ == &window) focused_ = nullptr;
}

// The close keys are the window system's, as a desktop's close shortcut is:
// the window never sees them.
void TerminalDesktop::keyCame(const KeyInput& key) {
    if (isCloseKey(key)) {
        if (active_) active_->closeByKey();
        return;
    }
    if (focused_) focused_->keyPressed(key);
}

void TerminalDesktop::pressCame(int column, int row, PointerButton button, unsigned modifiers) {
    const auto now = std::chrono::steady_clock::now();
    const bool twice = lastPress_ && lastPress_->column == column && lastPress_->row == row && now - lastPress_->at < doubleClickTime;
    lastPress_ = twice ? std::nullopt : std::optional<Press>(Press{column, row, now});
    if (DesktopWindow* top = topShown()) top->pressed(column, row, button, modifiers, twice);
}

void TerminalDesktop::wheelCame(int column, int row, int notches, unsigned modifiers) {
    if (DesktopWindow* top = topShown()) top->wheelTurned(column, row, notches, modifiers);
}

void TerminalDesktop::screenResized() {
    for (DesktopWindow* window : std::vector<DesktopWindow*>(windows_))
        if (!window->parentWindow()) window->screenResized();
}
