#pragma once

// The platform is used from one thread, the GUI thread: the first one that
// reaches a window, a font or the application. Debug builds and the sanitizer
// build check it where every public call passes on its way in: a window's
// record (NativeWindow::of and its constructor), the backend (guiBackend) and
// the event loop. A call from another thread aborts, naming the public call;
// in release builds the check compiles away.

#include "core/backend/Backend.hpp"

#include <version>

#if !defined(NDEBUG) && !defined(TORVANEL_CHECK_GUI_THREAD)
#define TORVANEL_CHECK_GUI_THREAD
#endif

#if defined(TORVANEL_CHECK_GUI_THREAD) && defined(__cpp_lib_source_location)
#include <source_location>
#endif

// The public call that reached a check. As a default argument, here() names
// the function whose call supplies it, so a helper with a PlatformCall
// parameter defaulted to here() names the public function that called it.
class PlatformCall {
public:
#if defined(TORVANEL_CHECK_GUI_THREAD)
#if defined(__cpp_lib_source_location)
    static constexpr PlatformCall here(std::source_location where = std::source_location::current()) {
        return PlatformCall(where.function_name());
    }
#else
    // The function's bare name, where the library has no source_location.
    static constexpr PlatformCall here(const char* function = __builtin_FUNCTION()) { return PlatformCall(function); }
#endif
    constexpr const char* name() const { return name_; }

private:
    constexpr explicit PlatformCall(const char* name) : name_(name) {}
    const char* name_;
#else
    static constexpr PlatformCall here() { return PlatformCall(); }
#endif
};

#if defined(TORVANEL_CHECK_GUI_THREAD)
// Aborts with a message naming call unless it runs on the GUI thread; the
// first thread to ask becomes the GUI thread.
void requireGuiThread(PlatformCall call);
#else
inline void requireGuiThread(PlatformCall) {}
#endif

// The backend, for a call on the GUI thread: the core's only way to it.
inline Backend& guiBackend(PlatformCall call = PlatformCall::here()) {
    requireGuiThread(call);
    return Backend::instance();
}
