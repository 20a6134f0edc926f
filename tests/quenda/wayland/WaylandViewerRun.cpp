#include "WaylandViewerRun.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Generous: these only stop a test that would otherwise wait for ever.
constexpr auto windowLimit = 60s;
constexpr auto paintLimit = 30s;
constexpr auto exitLimit = 30s;

std::string scratchPath() {
    char path[] = "/tmp/quenda-wayland-stderr-XXXXXX";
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

std::map<std::string, std::string> viewerEnvironment(const HeadlessWeston& weston) {
    std::map<std::string, std::string> environment = weston.clientEnvironment();
    environment["QT_QPA_PLATFORM"] = "wayland";
    return environment;
}

// The smallest box that holds every pixel that is neither the desktop's nor
// the parked cursor's; none while the screen shows only those.
std::optional<Box> windowOn(const Image& screen) {
    int left = screen.width, top = screen.height, right = -1, bottom = -1;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.at(x, y) != HeadlessWeston::desktopColour && !HeadlessWeston::underParkedCursor(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return std::nullopt;
    return Box{left, top, right - left + 1, bottom - top + 1};
}

Image cut(const Image& image, const Box& box) {
    Image part{box.width, box.height, {}};
    part.pixels.reserve(static_cast<std::size_t>(box.width) * box.height);
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) part.pixels.push_back(image.at(x, y));
    return part;
}

// Qt draws a window's decorations itself on Wayland: a frame of one colour
// around the client area, as wide as the title bar at the top, with the
// title and the buttons on it.
Box clientArea(const Image& whole) {
    const std::uint32_t frame = whole.at(1, whole.height / 2);
    const int middleRow = whole.height / 2, middleColumn = whole.width / 2;
    int left = 0, right = 0, top = 0, bottom = 0;
    while (left < whole.width && whole.at(left, middleRow) == frame) ++left;
    while (right < whole.width && whole.at(whole.width - 1 - right, middleRow) == frame) ++right;
    while (bottom < whole.height && whole.at(middleColumn, whole.height - 1 - bottom) == frame) ++bottom;
    // Beside the rounded corner, left of where the title may be.
    while (top < whole.height && whole.at(left + 1, top) == frame) ++top;
    return {left, top, std::max(0, whole.width - left - right), std::max(0, whole.height - top - bottom)};
}

}  // namespace

WaylandViewerRun::WaylandViewerRun(HeadlessWeston& weston, const std::vector<std::string>& arguments)
    : weston_(weston),
      errorPath_(scratchPath()),
      viewer_(viewerCommand(arguments), {.environment = viewerEnvironment(weston), .standardError = errorPath_}) {
    const auto deadline = std::chrono::steady_clock::now() + windowLimit;
    for (;;) {
        if (!viewer_.isRunning())
            throw std::runtime_error("the viewer ended before its window appeared; it said: " + standardError());
        if (const std::optional<Box> found = windowOn(weston_.share().screen())) {
            whole_ = *found;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error("the viewer's window did not appear");
        std::this_thread::sleep_for(20ms);
    }
}

WaylandViewerRun::~WaylandViewerRun() { std::remove(errorPath_.c_str()); }

Image WaylandViewerRun::wholePicture() const { return cut(weston_.share().screen(), whole_); }

Image WaylandViewerRun::picture(const std::function<bool(const Image&)>& ready) {
    const auto deadline = std::chrono::steady_clock::now() + paintLimit;
    for (;;) {
        const Image whole = wholePicture();
        Image client = cut(whole, clientArea(whole));
        if (ready(client) || std::chrono::steady_clock::now() >= deadline) return client;
        std::this_thread::sleep_for(20ms);
    }
}

void WaylandViewerRun::pressKey(std::uint32_t code) { weston_.share().pressKey(code); }

// The close button is the rightmost of the title bar's buttons: the last mark
// along the title bar's middle, inside the frame.
std::optional<int> WaylandViewerRun::close() {
    const Image whole = wholePicture();
    const Box client = clientArea(whole);
    const std::uint32_t frame = whole.at(1, whole.height / 2);
    const int y = client.y / 2;
    int x = client.x + client.width - 1;
    while (x > client.x && whole.at(x, y) == frame) --x;
    weston_.share().movePointer(whole_.x + x, whole_.y + y);
    weston_.share().clickLeft();
    return viewer_.waitForExit(exitLimit);
}
