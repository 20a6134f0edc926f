#include "qt/windows/DisplayCheck.hpp"

#include <platform/IDisplayUnavailable.hpp>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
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

HeldDisplay noConnection() { return HeldDisplay(nullptr, xcb_disconnect); }

// The connection to the X server that DISPLAY names; null, and why not in
// why, when none answers.
HeldDisplay connectToX(std::string& why) {
    const std::string display = environment("DISPLAY");
    if (display.empty()) {
        why = "no display is named (DISPLAY is not set)";
        return noConnection();
    }
    HeldDisplay connection(xcb_connect(display.c_str(), nullptr), xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) == 0) return connection;
    why = "the display '" + display + "' does not answer";
    return noConnection();
}

// Whether something listens at the socket with that path.
bool answers(const std::string& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socket.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, socket.data(), socket.size());
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = probe >= 0 && ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (probe >= 0) ::close(probe);
    return connected;
}

// Empty when a Wayland compositor listens at its socket; why not otherwise.
// A compositor that is gone may leave its socket behind.
std::string whyNoWayland() {
    std::string socket = environment("WAYLAND_DISPLAY");
    if (socket.empty()) socket = "wayland-0";
    if (socket.front() != '/') socket = environment("XDG_RUNTIME_DIR") + "/" + socket;
    if (answers(socket)) return "";
    struct stat status {};
    return ::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)
               ? "the Wayland compositor at '" + socket + "' does not answer"
               : "no Wayland compositor at '" + socket + "'";
}

}  // namespace

HeldDisplay requireDisplay() {
    std::string reasons;
    for (const std::string& platform : platformsToTry()) {
        std::string why;
        if (platform == "xcb") {
            if (HeldDisplay connection = connectToX(why)) return connection;
        } else if (platform == "wayland") {
            why = whyNoWayland();
        }
        // Platforms that need no display of ours (offscreen, minimal, a frame buffer) are left to Qt.
        if (why.empty()) return noConnection();
        reasons += (reasons.empty() ? "" : "; ") + why;
    }
    throw IDisplayUnavailable("cannot open a display: " + reasons);
}
