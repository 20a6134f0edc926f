#pragma once

#include "core/windows/NativeWindow.hpp"

#include <platform/IListBoxDrawItemHandler.hpp>

#include <cstdio>
#include <exception>
#include <vector>

// How a window's handlers answered an event.
enum class HandlerAnswer { none, handled, failed };

// Asks the window's handlers of kind Handler in turn, the one attached last
// first, until one answers true. A copy of the chain is walked, so a handler
// may attach or detach handlers while it is asked. An exception stops here,
// short of the backend's event loop: it is reported on standard error and
// ends the walk as an answer (failed).
template <class Handler, class Call>
HandlerAnswer askHandlers(const NativeWindow& record, const char* request, Call call) {
    const std::vector<IHandler*> handlers = record.handlers;
    const unsigned id = unsigned(record.id());
    for (IHandler* handler : handlers) {
        auto* asked = dynamic_cast<Handler*>(handler);
        if (!asked) continue;
        try {
            if (call(*asked)) return HandlerAnswer::handled;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "window %u: a handler failed in %s: %s\n", id, request, error.what());
            return HandlerAnswer::failed;
        } catch (...) {
            std::fprintf(stderr, "window %u: a handler failed in %s\n", id, request);
            return HandlerAnswer::failed;
        }
    }
    return HandlerAnswer::none;
}

// The owner-draw handlers of a list box: whether one answered, a failure
// counting as answered with onFailure.
template <typename Call>
bool askOwnerDrawHandlers(const NativeWindow& record, const char* request, bool onFailure, Call call) {
    const HandlerAnswer answer = askHandlers<IListBoxDrawItemHandler>(record, request, call);
    return answer == HandlerAnswer::handled || (answer == HandlerAnswer::failed && onFailure);
}
