#pragma once

#include "core/windows/NativeWindow.hpp"

#include <platform/IListBoxDrawItemHandler.hpp>

#include <vector>

// How a window's handlers answered an event.
enum class HandlerAnswer { none, handled, failed };

// The window's handlers of kind Handler as they stand, the one attached last first.
template <class Handler>
std::vector<Handler*> handlersOf(const NativeWindow& record) {
    std::vector<Handler*> found;
    for (IHandler* handler : record.handlers)
        if (auto* asked = dynamic_cast<Handler*>(handler)) found.push_back(asked);
    return found;
}

// Reports the exception being handled on standard error, naming the window
// and the request that a handler failed in.
void reportHandlerFailure(unsigned windowId, const char* request) noexcept;

// Asks handlers in turn until one answers true. An exception stops here,
// short of the backend's event loop: it is reported, and ends the walk as an
// answer (failed).
template <class Handler, class Call>
HandlerAnswer askEach(const std::vector<Handler*>& handlers, unsigned windowId, const char* request, Call call) {
    for (Handler* handler : handlers) {
        try {
            if (call(*handler)) return HandlerAnswer::handled;
        } catch (...) {
            reportHandlerFailure(windowId, request);
            return HandlerAnswer::failed;
        }
    }
    return HandlerAnswer::none;
}

// Asks the window's handlers of kind Handler, as askEach does. The chain is
// taken as it stands, so a handler may attach or detach handlers while it is asked.
template <class Handler, class Call>
HandlerAnswer askHandlers(const NativeWindow& record, const char* request, Call call) {
    return askEach(handlersOf<Handler>(record), unsigned(record.id()), request, call);
}

// The owner-draw handlers of a list box: whether one answered, a failure
// counting as answered with onFailure.
template <typename Call>
bool askOwnerDrawHandlers(const NativeWindow& record, const char* request, bool onFailure, Call call) {
    const HandlerAnswer answer = askHandlers<IListBoxDrawItemHandler>(record, request, call);
    return answer == HandlerAnswer::handled || (answer == HandlerAnswer::failed && onFailure);
}
