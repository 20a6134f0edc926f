#pragma once

#include "core/windows/NativeWindow.hpp"

#include <platform/IListBoxDrawItemHandler.hpp>

#include <cstdio>
#include <exception>
#include <vector>

// Asks the owner-draw handlers of a window in turn, the one attached last
// first, until one answers true. A copy of the chain is walked, so that a
// handler may detach itself. An exception stops here, short of the backend's
// event loop: it is reported on standard error, and the request counts as
// answered with onFailure.
template <typename Call>
bool askOwnerDrawHandlers(const NativeWindow& record, const char* request, bool onFailure, Call call) {
    const std::vector<IHandler*> handlers = record.handlers;
    for (IHandler* handler : handlers) {
        auto* owner = dynamic_cast<IListBoxDrawItemHandler*>(handler);
        if (!owner) continue;
        try {
            if (call(*owner)) return true;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "list box %u: owner-draw handler failed in %s: %s\n", unsigned(record.id()), request, error.what());
            return onFailure;
        } catch (...) {
            std::fprintf(stderr, "list box %u: owner-draw handler failed in %s\n", unsigned(record.id()), request);
            return onFailure;
        }
    }
    return false;
}
