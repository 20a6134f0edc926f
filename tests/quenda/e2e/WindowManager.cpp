/*
 * Starts openbox on a test's display and measures windows there. The constructor polls a root
 * window property until the manager has announced itself, and the two geometry functions then tell
 * a window's outermost frame from its own area. Each query opens a short connection of its own by
 * display name, apart from the one VirtualDisplay holds.
 */
#include "WindowManager.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;

// One connection for one question, closed however it ends.
struct Connection {
    explicit Connection(const VirtualDisplay& display) : x(XOpenDisplay(display.name().c_str())) {
        // A throw here skips the destructor, so XCloseDisplay never gets a null pointer.
        if (x == nullptr) throw std::runtime_error("cannot connect to " + display.name());
    }
    ~Connection() { XCloseDisplay(x); }
    Display* x;
};

// A manager that follows the window-manager hints says so on the root window.
bool isManaging(const VirtualDisplay& display) {
    Connection connection(display);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    const Atom check = XInternAtom(connection.x, "_NET_SUPPORTING_WM_CHECK", False);
    // Reads at most one 32-bit unit, a single window id. Without the property, type stays None and
    // count 0, so the answer is false.
    XGetWindowProperty(connection.x, DefaultRootWindow(connection.x), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                       &after, &value);
    if (value != nullptr) XFree(value);
    return type == XA_WINDOW && count == 1;
}

}  // namespace

WindowManager::WindowManager(VirtualDisplay& display)
    : manager_(std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"},
                                              ChildProcess::Options{.environment = {{"DISPLAY", display.name()}}})) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!isManaging(display)) {
        // Checked on every round, so a manager that fails to start is reported at once rather than
        // after 30 seconds.
        if (!manager_->isRunning()) throw std::runtime_error("openbox ended before it managed the display");
        if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error("openbox did not manage the display");
        std::this_thread::sleep_for(20ms);
    }
}

WindowGeometry wholeWindow(const VirtualDisplay& display, unsigned long window) {
    Connection connection(display);
    const Window root = DefaultRootWindow(connection.x);
    Window outer = window;
    // Climbs from parent to parent until the root is next; a window without decorations is its own
    // outermost window and stops in the first round.
    for (;;) {
        Window rootReturned = None, parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        // Fails for a destroyed window only because VirtualDisplay's error handler, set for the
        // whole process, returns; Xlib's default one would exit the program.
        if (!XQueryTree(connection.x, outer, &rootReturned, &parent, &children, &count))
            throw std::runtime_error("the window is gone");
        if (children != nullptr) XFree(children);
        if (parent == root) break;
        outer = parent;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection.x, outer, &attributes)) throw std::runtime_error("the window is gone");
    // The border of the holding window is part of what a person sees.
    const int border = attributes.border_width;
    // X sizes leave out the border, but the position is already that of its outer corner: 198 wide
    // with a border of 1 gives 200, and x stays as it is.
    return {attributes.x, attributes.y, attributes.width + 2 * border, attributes.height + 2 * border};
}

WindowGeometry windowOnScreen(const VirtualDisplay& display, unsigned long window) {
    Connection connection(display);
    XWindowAttributes attributes;
    Window child = None;
    int x = 0, y = 0;
    // The attributes' own x and y are relative to the parent, which may be a manager's frame, so
    // the window's origin is translated to the root instead.
    if (!XGetWindowAttributes(connection.x, window, &attributes) ||
        !XTranslateCoordinates(connection.x, window, DefaultRootWindow(connection.x), 0, 0, &x, &y, &child))
        throw std::runtime_error("the window is gone");
    return {x, y, attributes.width, attributes.height};
}
