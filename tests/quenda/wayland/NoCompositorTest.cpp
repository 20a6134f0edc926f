// The viewer on Qt's wayland platform where no compositor answers: one clear
// line and status 1, never a core dump.

#include "ChildProcess.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class NoCompositor : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenda-no-compositor-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    // A socket that was listened on and closed: its file stays, refusing connections.
    void leaveSocketAt(const std::filesystem::path& path) const {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listener, 1), 0);
        ::close(listener);
    }

    struct Run {
        std::optional<int> status;  // a signal shows as its negative number
        std::string standardError;
    };

    // The viewer started on a file, to reach a compositor at the socket.
    Run runViewer(const std::filesystem::path& socket) const {
        const std::filesystem::path errorPath = folder_ / "stderr";
        ChildProcess viewer({QUENDA_PATH, "/etc/hostname"},
                            {.environment = {{"QT_QPA_PLATFORM", "wayland"},
                                             {"XDG_RUNTIME_DIR", folder_.string()},
                                             {"WAYLAND_DISPLAY", socket.filename().string()}},
                             .standardError = errorPath.string()});
        const std::optional<int> status = viewer.waitForExit(std::chrono::seconds(30));
        return {status, readFile(errorPath.string())};
    }

    std::filesystem::path folder_;
};

TEST_F(NoCompositor, WithoutASocketTheViewerSaysSoAndEndsWithStatusOne) {
    const std::filesystem::path socket = folder_ / "wayland-test";
    const Run run = runViewer(socket);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.standardError, "quenda: cannot open a display: no Wayland compositor at '" + socket.string() + "'\n");
}

// Qt's wayland platform ends the program with a core dump when the socket
// refuses it.
TEST_F(NoCompositor, ASocketLeftBehindIsNoCoreDump) {
    const std::filesystem::path socket = folder_ / "wayland-test";
    leaveSocketAt(socket);
    const Run run = runViewer(socket);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.standardError,
              "quenda: cannot open a display: the Wayland compositor at '" + socket.string() + "' does not answer\n");
}

}  // namespace
