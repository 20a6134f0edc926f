#include "qt/windows/DisplayCheck.hpp"

#include <platform/IDisplayUnavailable.hpp>

#include <xcb/xcb.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The platforms Qt tries, in order: those QT_QPA_PLATFORM names (each
// without its options), or Qt's own choice for the session.
std::vector<std::string> platformsToTry() {
    std::vector<std::string> names;
    const std::string asked = environment("QT_QPA_PLATFORM");
    for (std::size_t from = 0; from < asked.size();) {
        std::size_t end = asked.find(';', from);
        if (end == std::string::npos) end = asked.size();
        const std::string entry = asked.substr(from, end - from);
        names.push_back(entry.substr(0, entry.find(':')));
        from = end + 1;
    }
    if (names.empty()) names.push_back(environment("XDG_SESSION_TYPE") == "wayland" ? "wayland" : "xcb");
    return names;
}

// Empty when an X server answers on the display that DISPLAY names; why not otherwise.
std::string whyNoX() {
    const std::string display = environment("DISPLAY");
    if (display.empty()) return "no display is named (DISPLAY is not set)";
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers ? "" : "the display '" + display + "' does not answer";
}

// Empty when a Wayland compositor's socket is there; why not otherwise.
std::string whyNoWayland() {
    std::string socket = environment("WAYLAND_DISPLAY");
    if (socket.empty()) socket = "wayland-0";
    if (socket.front() != '/') socket = environment("XDG_RUNTIME_DIR") + "/" + socket;
    struct stat status {};
    return ::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) ? "" : "no Wayland compositor at '" + socket + "'";
}

}  // namespace

void requireDisplay() {
    std::string reasons;
    for (const std::string& platform : platformsToTry()) {
        // Platforms that need no display of ours (offscreen, minimal, a frame buffer) are left to Qt.
        const std::string why = platform == "xcb" ? whyNoX() : platform == "wayland" ? whyNoWayland() : "";
        if (why.empty()) return;
        reasons += (reasons.empty() ? "" : "; ") + why;
    }
    throw IDisplayUnavailable("cannot open a display: " + reasons);
}
