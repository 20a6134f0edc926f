/*
 * Runs the viewer as a child process on an X display and uses xdotool to find its window and send
 * it clicks and keys. The constructor returns only once the window is visible and its geometry is
 * known; pictures and clicks rely on that stored geometry, so the window must stay where it is. A
 * failed xdotool command throws, while a viewer that does not end in time gives an empty status.
 * Standard error goes to a scratch file that is removed with this object, so it must be read
 * before then.
 */
#include "ViewerRun.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <regex>
#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Generous: these only stop a test that would otherwise wait for ever.
constexpr auto windowLimit = 60s;
// Reaching this limit does not throw: picture() hands back its last image and leaves the verdict
// to the test.
constexpr auto paintLimit = 30s;
constexpr auto exitLimit = 30s;

std::string scratchPath() {
    char path[] = "/tmp/quenda-e2e-stderr-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) throw std::runtime_error("cannot make a scratch file");
    ::close(fd);
    return path;
}

std::vector<std::string> viewerCommand(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{QUENDA_PATH};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}  // namespace

// The scratch file must exist before the viewer starts with its path, which holds because
// errorPath_ is declared before viewer_.
ViewerRun::ViewerRun(VirtualDisplay& display, const std::vector<std::string>& arguments,
                     const std::function<void(pid_t)>& whileStarting)
    : display_(display),
      errorPath_(scratchPath()),
      viewer_(viewerCommand(arguments),
              {.environment = {{"DISPLAY", display.name()}, {"QT_QPA_PLATFORM", "xcb"}},
               .standardError = errorPath_}) {
    // This runs to its end before the search for the window begins, so a caller can limit the
    // process first; what it throws leaves the constructor.
    if (whileStarting) whileStarting(viewer_.pid());
    const auto deadline = std::chrono::steady_clock::now() + windowLimit;
    for (;;) {
        // Asked before each search, so a viewer that died is reported at once with its own words,
        // not as a missing window a minute later.
        if (!viewer_.isRunning())
            throw std::runtime_error("the viewer ended before its window appeared; it said: " + standardError());
        const CommandResult found = runCommand(
            {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(viewer_.pid())}, {{"DISPLAY", display.name()}});
        // stoul stops at the first character that is not a digit, so of several window ids on
        // lines of their own the first is taken.
        if (found.status == 0 && !found.output.empty()) {
            window_ = std::stoul(found.output);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error("the viewer's window did not appear");
        std::this_thread::sleep_for(50ms);
    }
    geometry_ = askGeometry();
}

ViewerRun::~ViewerRun() { std::remove(errorPath_.c_str()); }

WindowGeometry ViewerRun::askGeometry() {
    const CommandResult answer =
        runCommand({"xdotool", "getwindowgeometry", std::to_string(window_)}, {{"DISPLAY", display_.name()}});
    std::smatch match;
    // The [\s\S]* crosses the line break between the two parts, which a dot would not match.
    // "Position: 100,200" followed by "Geometry: 200x300" gives {100, 200, 200, 300}.
    const std::regex layout(R"(Position: (-?\d+),(-?\d+)[\s\S]*Geometry: (\d+)x(\d+))");
    if (answer.status != 0 || !std::regex_search(answer.output, match, layout))
        throw std::runtime_error("no geometry for the window: " + answer.output);
    return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
}

Image ViewerRun::picture(const std::function<bool(const Image&)>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + paintLimit;
    for (;;) {
        Image image = display_.grab(geometry_.x, geometry_.y, geometry_.width, geometry_.height);
        // A pixel in the root window's colour means that part of the window is not painted yet, so
        // this works only while the viewer draws nothing in that colour.
        const bool painted = std::ranges::find(image.pixels, VirtualDisplay::rootColour) == image.pixels.end();
        // ready is asked only about a fully painted image.
        if ((painted && ready(image)) || std::chrono::steady_clock::now() >= deadline) return image;
        std::this_thread::sleep_for(20ms);
    }
}

void ViewerRun::click(int x, int y) {
    // --sync holds the click back until the pointer has moved. For a window at (100, 200),
    // click(120, 30) lands at (220, 230) on the screen.
    const CommandResult clicked = runCommand({"xdotool", "mousemove", "--sync", std::to_string(geometry_.x + x),
                                              std::to_string(geometry_.y + y), "click", "1"},
                                             {{"DISPLAY", display_.name()}});
    if (clicked.status != 0) throw std::runtime_error("xdotool could not click");
}

// Success means only that the keys were sent; a test has to wait for their effect in a picture or
// on the clipboard.
void ViewerRun::pressKeys(const std::string& keys) {
    if (runCommand({"xdotool", "key", keys}, {{"DISPLAY", display_.name()}}).status != 0)
        throw std::runtime_error("xdotool could not press " + keys);
}

void ViewerRun::type(const std::string& text) {
    if (runCommand({"xdotool", "type", text}, {{"DISPLAY", display_.name()}}).status != 0)
        throw std::runtime_error("xdotool could not type " + text);
}

// The window is asked to close and the process is not killed, so the status is the viewer's own,
// and a nonzero one is an answer, not an error here.
std::optional<int> ViewerRun::close() {
    display_.askToClose(window_);
    return viewer_.waitForExit(exitLimit);
}

std::optional<int> ViewerRun::waitForExit() { return viewer_.waitForExit(exitLimit); }
