#pragma once

#include "core/windows/HandlerChain.hpp"

#include <platform/IListBoxDrawItemHandler.hpp>
#include <platform/IListBoxTextEvents.hpp>

#include <utility>
#include <vector>

// A list box's owner-draw handlers as they stand, asked for the fields of
// items (queryItemFields), many items in a row: they are looked up once for
// all of them. Valid while no handler is attached, detached or destroyed;
// the handlers asked may change nothing of the list box.
class OwnerFields {
public:
    // None: owner drawing is off.
    OwnerFields() = default;
    OwnerFields(std::vector<IListBoxDrawItemHandler*> handlers, unsigned windowId, IWindow* window)
        : handlers_(std::move(handlers)), windowId_(windowId), window_(window) {}

    bool empty() const noexcept { return handlers_.empty(); }
    // The list box's object, which events are about.
    IWindow* window() const noexcept { return window_; }
    // As askEach: a handler that throws is reported on standard error.
    HandlerAnswer ask(IListBoxItemFieldsEvent& event) const {
        return askEach(handlers_, windowId_, "queryItemFields",
                       [&](IListBoxDrawItemHandler& handler) { return handler.queryItemFields(event); });
    }

private:
    std::vector<IListBoxDrawItemHandler*> handlers_;
    unsigned windowId_ = 0;
    IWindow* window_ = nullptr;
};
