#pragma once

// The platform is used from one thread, the GUI thread: the first one that
// reaches a window, a font or the application. Every build checks it where
// every public call passes on its way in: a window's record (NativeWindow::of
// and its constructor), the backend (guiBackend) and the event loop. A call
// from another thread aborts, naming the public call. On the GUI thread the
// check reads one thread-local flag: the calls made for every row (loading,
// painting) pay a load and a compare each.

#include "core/backend/Backend.hpp"

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

// The public call that reached a check. As a default argument, here() names
// the function whose call supplies it, so a helper with a PlatformCall
// parameter defaulted to here() names the public function that called it.
class PlatformCall {
public:
#if defined(__cpp_lib_source_location)
    static constexpr PlatformCall here(std::source_location where = std::source_location::current()) {
        return PlatformCall(where.function_name());
    }
#else
    // The function's bare name, where the library has no source_location.
    static constexpr PlatformCall here(const char* function = __builtin_FUNCTION()) { return PlatformCall(function); }
#endif
    // The public call of a library beside the platform's, which names itself
    // as it reaches the core through an entry point of the platform library.
    static constexpr PlatformCall named(const char* name) { return PlatformCall(name); }
    constexpr const char* name() const { return name_; }

private:
    constexpr explicit PlatformCall(const char* name) : name_(name) {}
    const char* name_;
};

// Set on the GUI thread once that thread is known. The library is loaded
// with its program, so its flag sits in the static thread-local block.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local bool onGuiThread;

// The way in of a thread not yet known as the GUI thread: the first one to
// come becomes it; any other aborts with a message naming call.
[[gnu::cold]] void enterFromUnknownThread(PlatformCall call);

inline void requireGuiThread(PlatformCall call) {
    if (!onGuiThread) [[unlikely]]
        enterFromUnknownThread(call);
}

// The backend, for a call on the GUI thread: the core's only way to it.
inline Backend& guiBackend(PlatformCall call = PlatformCall::here()) {
    requireGuiThread(call);
    return Backend::instance();
}
