#pragma once

#include "ChildProcess.hpp"
#include "ViewerRun.hpp"
#include "VirtualDisplay.hpp"

#include <memory>

// A real window manager (Debian's openbox, with its default settings) on a
// display, managing windows once the constructor returns.
class WindowManager {
public:
    explicit WindowManager(VirtualDisplay& display);

private:
    std::unique_ptr<ChildProcess> manager_;
};

// Where the whole of a top-level window lies, decorations included: the
// window that holds it as a child of the screen's root, y from the top.
WindowGeometry wholeWindow(const VirtualDisplay& display, unsigned long window);
// Where the window itself lies on the screen, y from the top.
WindowGeometry windowOnScreen(const VirtualDisplay& display, unsigned long window);
