// The check that a display answers, before Qt would end the program with a
// core dump for want of one: which platforms it tries, whether it gives up,
// and the connection it holds on an X server of the test's own, which must
// stay open for Qt to connect after it: a server left without clients resets
// and refuses Qt meanwhile.
#include "qt/windows/DisplayCheck.hpp"

#include <platform/IDisplayUnavailable.hpp>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Xvfb on a display number it picks itself, without clients.
class BareServer {
public:
    BareServer() {
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
        const std::string fd = std::to_string(pipe[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", nullptr};
        const int spawned = ::posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ);
        ::close(pipe[1]);
        if (spawned != 0) {
            ::close(pipe[0]);
            throw std::runtime_error("cannot start Xvfb");
        }
        name_ = ":";
        for (char c = 0;;) {
            pollfd ready{pipe[0], POLLIN, 0};
            if (::poll(&ready, 1, 30'000) != 1 || ::read(pipe[0], &c, 1) != 1 || c == '\n') break;
            name_ += c;
        }
        ::close(pipe[0]);
        if (name_ == ":") throw std::runtime_error("Xvfb did not say its display number");
    }
    ~BareServer() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    BareServer(const BareServer&) = delete;
    BareServer& operator=(const BareServer&) = delete;

    const std::string& name() const noexcept { return name_; }

private:
    pid_t pid_ = 0;
    std::string name_;
};

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Each test sets the variables that the check reads; they are put back after it.
class DisplayCheck : public testing::Test {
protected:
    ~DisplayCheck() override {
        for (const auto& [name, value] : saved_) {
            if (value) ::setenv(name, value->c_str(), 1);
            else ::unsetenv(name);
        }
    }
    static void set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

private:
    const std::pair<const char*, std::optional<std::string>> saved_[3] = {
        {"QT_QPA_PLATFORM", variable("QT_QPA_PLATFORM")},
        {"DISPLAY", variable("DISPLAY")},
        {"WAYLAND_DISPLAY", variable("WAYLAND_DISPLAY")},
    };
};

// Whether the connection is open and the server answers on it.
bool answers(xcb_connection_t* connection) {
    if (!connection || xcb_connection_has_error(connection)) return false;
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(connection);
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, cookie, nullptr), &std::free);
    return reply != nullptr;
}

// A server each: one whose only client went resets, and refuses the next.
TEST_F(DisplayCheck, HoldsTheConnectionThatFoundAnXServerOpen) {
    set("WAYLAND_DISPLAY", "/nonexistent/wayland");
    for (const char* platforms : {"xcb", "xcb:nomitshm", "wayland;xcb"}) {
        const BareServer server;
        set("DISPLAY", server.name());
        set("QT_QPA_PLATFORM", platforms);
        const HeldDisplay held = requireDisplay();
        EXPECT_TRUE(answers(held.get())) << platforms << ": the server answers on the connection held";
    }
}

TEST_F(DisplayCheck, GivesUpOnlyWhenNoPlatformToTryHasADisplay) {
    set("DISPLAY", ":9731");
    set("WAYLAND_DISPLAY", "/nonexistent/wayland");
    const struct {
        const char* platforms;
        bool givesUp;
    } cases[] = {
        {"xcb", true},
        {"xcb:nomitshm", true},  // the name without its options
        {"wayland", true},
        {"wayland:option;xcb:nomitshm", true},
        {"offscreen", false},
        {"offscreen:configfile=/nonexistent", false},
        {"xcb;offscreen", false},
        {"minimal", false},
    };
    for (const auto& c : cases) {
        set("QT_QPA_PLATFORM", c.platforms);
        bool gaveUp = false;
        try {
            const HeldDisplay held = requireDisplay();
            EXPECT_EQ(held, nullptr) << c.platforms << ": no X server answered";
        } catch (const IDisplayUnavailable&) {
            gaveUp = true;
        }
        EXPECT_EQ(gaveUp, c.givesUp) << c.platforms;
    }
}

}  // namespace
