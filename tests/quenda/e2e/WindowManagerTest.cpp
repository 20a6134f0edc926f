// The viewer's frame under a real window manager: the program's rectangle
// names the whole window, decorations included, as it does without one.

#include "ViewerRun.hpp"
#include "VirtualDisplay.hpp"
#include "WindowManager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// (100, 100) from the screen's bottom left, 200 wide and 300 high.
const WindowGeometry framePlace{100, VirtualDisplay::screenHeight - 400, 200, 300};

bool inside(const WindowGeometry& inner, const WindowGeometry& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

struct Placement {
    WindowGeometry whole;
    WindowGeometry client;
};

// The manager decorates the window after it is mapped, and the frame then
// fits its client area into the place: wait until both have settled there.
Placement settledPlacement(const VirtualDisplay& display, ViewerRun& viewer) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    for (;;) {
        const Placement now{wholeWindow(display, viewer.window()), windowOnScreen(display, viewer.window())};
        if ((now.whole == framePlace && inside(now.client, now.whole)) || std::chrono::steady_clock::now() >= deadline) return now;
        std::this_thread::sleep_for(20ms);
    }
}

std::string describe(const WindowGeometry& g) {
    return std::to_string(g.width) + "x" + std::to_string(g.height) + " at " + std::to_string(g.x) + "," + std::to_string(g.y);
}

TEST(ViewerUnderAWindowManager, TheWholeWindowTakesTheFramesPlaceAndSize) {
    const std::filesystem::path table = std::filesystem::temp_directory_path() / ("quenda-wm-" + std::to_string(::getpid()));
    std::ofstream(table) << ";\nalpha;beta\n";
    VirtualDisplay display;
    WindowManager manager(display);
    ViewerRun viewer(display, {table.string()});

    const Placement placed = settledPlacement(display, viewer);
    EXPECT_EQ(placed.whole, framePlace) << "the whole window is " << describe(placed.whole);
    EXPECT_TRUE(inside(placed.client, placed.whole)) << "the client is " << describe(placed.client);
    // The manager did decorate it: the viewer's own window is smaller.
    EXPECT_LT(placed.client.width * placed.client.height, placed.whole.width * placed.whole.height) << "no decorations";

    EXPECT_EQ(viewer.close(), 0);
    std::filesystem::remove(table);
}

}  // namespace
