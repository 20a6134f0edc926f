#include "core/windows/GuiThread.hpp"

#if defined(TORVANEL_CHECK_GUI_THREAD)

#include <cstdio>
#include <cstdlib>
#include <thread>

void requireGuiThread(PlatformCall call) {
    // Initialised once, by the first thread that gets here, whichever it is.
    static const std::thread::id guiThread = std::this_thread::get_id();
    if (std::this_thread::get_id() == guiThread) return;
    std::fprintf(stderr,
                 "platform: %s was called on a thread other than the GUI thread, the one that first used the "
                 "platform; windows, fonts and the application are used from that thread only\n",
                 call.name());
    std::abort();
}

#endif
