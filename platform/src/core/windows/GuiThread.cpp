/*
 * Makes the first thread to arrive the GUI thread and aborts the program when another comes.
 */
#include "core/windows/GuiThread.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>

constinit thread_local bool onGuiThread = false;

namespace {

std::atomic<bool> guiThreadChosen{false};

}  // namespace

void enterFromUnknownThread(PlatformCall call) {
    bool chosen = false;
    // Only one of several racing threads wins the exchange; its own flag then spares it this path.
    if (guiThreadChosen.compare_exchange_strong(chosen, true)) {
        onGuiThread = true;
        return;
    }
    std::fprintf(stderr,
                 "platform: %s was called on a thread other than the GUI thread, the one that first used the "
                 "platform; windows, fonts and the application are used from that thread only\n",
                 call.name());
    std::abort();
}
