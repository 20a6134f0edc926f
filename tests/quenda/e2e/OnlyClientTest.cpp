// The viewer as the only client of an X server, as under a bare X server
// started for it alone: such a server resets whenever its last client
// disconnects and refuses connections while it does. The viewer's check
// that a display answers must not be that last client, or Qt's own
// connection right after it meets the reset and the program dies with a
// core dump. The race with a reset is narrow; a server that ends instead,
// as this one does, shows the fault at every start.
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

TEST(OnlyClient, TheViewerStartsOnAServerWithNoOtherClient) {
    VirtualDisplay display(VirtualDisplay::ServerAlone{});
    char errorPath[] = "/tmp/quenda-only-client-XXXXXX";
    ::close(::mkstemp(errorPath));
    ChildProcess viewer({QUENDA_PATH, "/etc/hostname"},
                        {.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display.name()}},
                         .standardError = errorPath});
    // A viewer that found no server has ended by now; one that started runs on.
    const std::optional<int> ended = viewer.waitForExit(1500ms);
    const std::string errors = readFile(errorPath);
    ::unlink(errorPath);
    ASSERT_FALSE(ended.has_value()) << "ended with " << *ended << ": " << errors;
}

}  // namespace
