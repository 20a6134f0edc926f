/*
 * Prints the exception a window's handler threw.
 */
#include "core/windows/HandlerChain.hpp"

#include <cstdio>
#include <exception>

void reportHandlerFailure(unsigned windowId, const char* request) noexcept {
    try {
        // Rethrows the current exception to learn its type, so this must be called from inside a
        // catch block.
        throw;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window %u: a handler failed in %s: %s\n", windowId, request, error.what());
    } catch (...) {
        std::fprintf(stderr, "window %u: a handler failed in %s\n", windowId, request);
    }
}
