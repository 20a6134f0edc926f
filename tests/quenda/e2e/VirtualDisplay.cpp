/*
 * Runs a private Xvfb server for a test and talks to it through Xlib. The server starts first and
 * reports its display number through a pipe; that number becomes the name used for the test's own
 * connection and for xclip. Screen grabs and close requests go over that connection, while the
 * clipboard is read by a separate process.
 */
#include "VirtualDisplay.hpp"

#include <stdexcept>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// A window that is already gone is no reason to end the test program.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The display number that Xvfb writes once it accepts connections.
std::string readDisplayNumber(int fd) {
    std::string number;
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        // The 30 seconds apply to each byte anew, not to the whole number.
        if (::poll(&ready, 1, 30'000) != 1) throw std::runtime_error("Xvfb did not say its display number");
        char c;
        if (::read(fd, &c, 1) != 1) throw std::runtime_error("Xvfb ended before it said its display number");
        if (c == '\n') return number;
        number += c;
    }
}

}  // namespace

// Once the delegated constructor returns, the object counts as constructed, so a throw from this
// body still runs the destructor; that is why the destructor checks for a null connection.
VirtualDisplay::VirtualDisplay() : VirtualDisplay(false) {
    XSetErrorHandler(ignoreErrors);
    connection_ = XOpenDisplay(name_.c_str());
    if (connection_ == nullptr) throw std::runtime_error("cannot connect to " + name_);
    XSetWindowBackground(connection_, DefaultRootWindow(connection_), rootColour);
    XClearWindow(connection_, DefaultRootWindow(connection_));
    // Waits until the server has painted the background, so that a first grab already finds
    // rootColour.
    XSync(connection_, False);
}

VirtualDisplay::VirtualDisplay(ServerAlone) : VirtualDisplay(true) {}

VirtualDisplay::VirtualDisplay(bool endsWithoutClients) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> command{"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                                     std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24",
                                     "-nolisten", "tcp", "-br"};
    if (endsWithoutClients) command.push_back("-terminate");
    // The parent's write end is closed right after the start: while it stayed open, a server that
    // died early would cause a timeout instead of an end of file.
    server_ = std::make_unique<ChildProcess>(command, ChildProcess::Options{.inheritedDescriptor = pipe[1]});
    ::close(pipe[1]);
    try {
        name_ = ":" + readDisplayNumber(pipe[0]);
    } catch (...) {
        ::close(pipe[0]);
        throw;
    }
    ::close(pipe[0]);
}

VirtualDisplay::~VirtualDisplay() {
    // Runs before the members are destroyed, so the connection closes while server_ still exists.
    if (connection_ != nullptr) XCloseDisplay(connection_);
}

Image VirtualDisplay::grab(int x, int y, int width, int height) {
    XImage* shot = XGetImage(connection_, DefaultRootWindow(connection_), x, y, width, height, AllPlanes, ZPixmap);
    // A rectangle that leaves the screen, such as x 1000 with width 100, ends here, because the
    // installed error handler returns instead of exiting.
    if (shot == nullptr) throw std::runtime_error("cannot grab the screen");
    Image image{width, height, {}};
    image.pixels.reserve(static_cast<std::size_t>(width) * height);
    // Pixels go in row by row, so (column, row) lands at row * width + column.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            image.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(shot, column, row) & 0xFFFFFF));
    XDestroyImage(shot);
    return image;
}

void VirtualDisplay::askToClose(unsigned long window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask the event goes to the client that created the window.
    XSendEvent(connection_, window, False, NoEventMask, &event);
    XFlush(connection_);
}

std::optional<std::string> VirtualDisplay::clipboardText() {
    const CommandResult read = runCommand({"xclip", "-o", "-selection", "clipboard"}, {{"DISPLAY", name_}});
    // An empty text read successfully is an empty string, not nullopt.
    if (read.status != 0) return std::nullopt;
    return read.output;
}
