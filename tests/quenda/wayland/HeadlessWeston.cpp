/*
 * Starts a weston for a test and returns once its desktop can be seen. The constructor first
 * listens on a socket in its own folder, then starts weston with a configuration whose share
 * command is the courier, given that socket's path. The courier passes on a descriptor, which
 * becomes the ScreenShareHost's connection; through it the pointer is parked and the screen
 * watched until it shows the desktop alone. Each wait on the way also looks at whether weston has
 * ended and whether its time is up, and puts weston's log into the error.
 */
#include "HeadlessWeston.hpp"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Generous: it only stops a test that would otherwise wait for ever.
constexpr auto startLimit = 30s;

// Weston is told to listen under this name and clients are told to look for it. It is looked up
// within XDG_RUNTIME_DIR, so several westons can use the same name, each in its own folder.
const std::string socketName = "wayland-test";

// A word that the shell takes as it stands.
std::string quoted(const std::string& word) {
    // Within single quotes the shell takes everything literally but the quote itself, so each of
    // those closes the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string result = "'";
    for (char c : word) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

sockaddr_un addressOf(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as the array is refused as well, as strcpy also writes the closing NUL.
    if (path.string().size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long: " + path.string());
    std::strcpy(address.sun_path, path.c_str());
    return address;
}

int listenAt(const std::filesystem::path& path) {
    const sockaddr_un address = addressOf(path);
    // Open while weston is being started, so it is marked to close on exec and does not pass into
    // that process.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 1) != 0)
        throw std::runtime_error("cannot listen at " + path.string());
    return listener;
}

// The one descriptor that comes with a byte on the connection; -1 when none does.
int receiveDescriptor(int connection) {
    char byte;
    // A descriptor travels on a stream socket only along with ordinary data, hence the one byte,
    // whose value is ignored.
    iovec payload{&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &payload;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    // Anything but one byte means the other side closed or the call failed. The flag marks the
    // received descriptor close-on-exec as it arrives, leaving no moment in which a new child
    // could inherit it.
    if (::recvmsg(connection, &message, MSG_CMSG_CLOEXEC) != 1) return -1;
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (header == nullptr || header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) return -1;
    int descriptor;
    // Copied bytewise, as the control data need not be aligned for an int.
    std::memcpy(&descriptor, CMSG_DATA(header), sizeof descriptor);
    return descriptor;
}

// The size is compared first, so a screen that does not yet have its full size counts as not ready
// and none of its pixels is asked for. The corner from (1008, 752) on may hold any colour, as the
// parked cursor is drawn there.
bool showsOnlyTheDesktop(const Image& screen) {
    if (screen.width != HeadlessWeston::screenWidth || screen.height != HeadlessWeston::screenHeight) return false;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            if (screen.at(x, y) != HeadlessWeston::desktopColour && !HeadlessWeston::underParkedCursor(x, y)) return false;
    return true;
}

}  // namespace

HeadlessWeston::Folder::Folder() {
    // mkdtemp replaces the X's in place, so afterwards pattern is the folder's real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "quenda-wayland-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a runtime folder");
    path = pattern;
}

HeadlessWeston::Folder::~Folder() {
    // With an error code remove_all reports a failure there and does not throw, which a destructor
    // must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

HeadlessWeston::HeadlessWeston() {
    const std::filesystem::path shareSocket = folder_.path / "share";
    // Has to listen before weston starts, as the courier that weston runs while starting connects
    // here.
    const int listener = listenAt(shareSocket);
    try {
        writeConfiguration(shareSocket);
        weston_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"weston", "--backend=headless-backend.so", "--use-pixman",
                                     "--width=" + std::to_string(screenWidth), "--height=" + std::to_string(screenHeight),
                                     "--socket=" + socketName, "--config=" + (folder_.path / "weston.ini").string(),
                                     "--modules=screen-share.so", "--idle-time=0"},
            ChildProcess::Options{.environment = {{"XDG_RUNTIME_DIR", folder_.path.string()}},
                                  .standardError = (folder_.path / "weston.log").string()});
        // Comes after weston_ is set, since the wait within asks that process whether it has
        // ended.
        share_ = std::make_unique<ScreenShareHost>(takeShareConnection(listener));
    } catch (...) {
        ::close(listener);
        // The listener is a bare descriptor that no member owns, so it is closed here as well as
        // on the way out below. The members built so far are destroyed by the language, though
        // this class's destructor does not run.
        throw;
    }
    ::close(listener);
    waitUntilReady();
}

// Members go in the reverse of their declared order: weston_ first, then share_, and folder_ last,
// so the folder with the socket and the log is removed only after the process object is gone.
HeadlessWeston::~HeadlessWeston() = default;

// A desktop of one colour, where a window is found as what is not that
// colour, and that shows each window at once as it is.
void HeadlessWeston::writeConfiguration(const std::filesystem::path& shareSocket) const {
    char background[16];
    // The desktop's colour with an opaque alpha in front: 0xFF00FF gives 0xffff00ff, ten
    // characters, which fit with their NUL.
    std::snprintf(background, sizeof background, "0xff%06x", static_cast<unsigned>(desktopColour));
    std::ofstream(folder_.path / "weston.ini") << "[shell]\n"
                                               << "background-color=" << background << "\n"
                                               << "panel-position=none\n"
                                               << "locking=false\n"
                                               << "startup-animation=none\n"
                                               << "animation=none\n"
                                               << "close-animation=none\n"
                                               << "focus-animation=none\n"
                                               << "[input-method]\n"
                                               << "path=\n"
                                               << "[screen-share]\n"
                                               << "command=" << quoted(SCREEN_SHARE_COURIER_PATH) << ' '
                                               << quoted(shareSocket.string()) << "\n"
                                               << "start-on-startup=true\n";
}

// Weston starts sharing its screen while it starts, and waits meanwhile for
// its answers: the connection must be served before weston can go on.
int HeadlessWeston::takeShareConnection(int listener) {
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    for (;;) {
        pollfd waiting{listener, POLLIN, 0};
        // Waits a tenth of a second at most, so that the check at the loop's end runs again and
        // again; a plain accept would wait on even after weston had died.
        if (::poll(&waiting, 1, 100) == 1) {
            const int courier = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            const int connection = courier < 0 ? -1 : receiveDescriptor(courier);
            // The courier's own socket has done its work whether or not a descriptor came. When
            // none did, the loop waits for another connection until the deadline.
            if (courier >= 0) ::close(courier);
            if (connection >= 0) return connection;
        }
        throwUnlessStarting(deadline, "weston did not share its screen");
    }
}

// Weston puts its pointer on the screen at (100, 100), where the desktop
// shows a cursor.
void HeadlessWeston::waitUntilReady() {
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    // The pointer is moved only once weston has taken the seat it belongs to.
    while (!share_->seatInUse()) {
        throwUnlessStarting(deadline, "weston took no seat");
        std::this_thread::sleep_for(10ms);
    }
    // The last pixel, (1023, 767), which is inside the corner that the desktop check leaves out;
    // at its first place the cursor would keep that check from ever passing.
    share_->movePointer(screenWidth - 1, screenHeight - 1);
    while (!share_->seatInUse() || !showsOnlyTheDesktop(share_->screen())) {
        throwUnlessStarting(deadline, "weston's desktop did not show");
        std::this_thread::sleep_for(10ms);
    }
}

// The exit is looked at first, without waiting, so a weston that ended is reported with its status
// even when the deadline has passed too.
void HeadlessWeston::throwUnlessStarting(std::chrono::steady_clock::time_point deadline, const std::string& late) {
    if (const std::optional<int> status = weston_->waitForExit(std::chrono::milliseconds(0)))
        throw std::runtime_error("weston ended as it started, with status " + std::to_string(*status) + "; it said: " + log());
    if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error(late + "; it said: " + log());
}

std::map<std::string, std::string> HeadlessWeston::clientEnvironment() const {
    return {{"XDG_RUNTIME_DIR", folder_.path.string()}, {"WAYLAND_DISPLAY", socketName}, {"DISPLAY", ""}};
}

// Reads the file that weston's standard error goes to, anew at each call; it is gone once the
// object is.
std::string HeadlessWeston::log() const { return readFile((folder_.path / "weston.log").string()); }
