// The viewer as the only client of an X server, as under a bare X server
// started for it alone: such a server resets whenever its last client
// disconnects and refuses connections while it does. The viewer's check
// that a display answers must not be that last client, or Qt's own
// connection right after it meets the reset and the program dies with a
// core dump. The race is narrow, so the viewer is started a number of times,
// each on a server of its own.
#include "ChildProcess.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr int starts = 12;

TEST(OnlyClient, TheViewerStartsOnAServerWithNoOtherClient) {
    for (int start = 0; start < starts; ++start) {
        VirtualDisplay display(VirtualDisplay::ServerAlone{});
        char errorPath[] = "/tmp/quenda-only-client-XXXXXX";
        ::close(::mkstemp(errorPath));
        ChildProcess viewer({QUENDA_PATH, "/etc/hostname"},
                            {.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display.name()}},
                             .standardError = errorPath});
        // A viewer that met the reset has ended by now; one that started runs on.
        const std::optional<int> ended = viewer.waitForExit(1500ms);
        const std::string errors = readFile(errorPath);
        ::unlink(errorPath);
        ASSERT_FALSE(ended.has_value()) << "start " << start << " ended with " << *ended << ": " << errors;
    }
}

}  // namespace
