/*
 * Each object holds one way in to PostedCalls from construction to destruction, and an empty call
 * is refused before it is queued.
 */
#include <platform/IGuiThreadCalls.hpp>

#include "core/loop/PostedCalls.hpp"

#include <stdexcept>
#include <utility>

IGuiThreadCalls::IGuiThreadCalls() : id_(PostedCalls::get().open()) {}

IGuiThreadCalls::~IGuiThreadCalls() { PostedCalls::get().close(id_); }

void IGuiThreadCalls::post(std::function<void()> call) {
    if (!call) throw std::invalid_argument("IGuiThreadCalls::post: the call is empty");
    PostedCalls::get().post(id_, std::move(call));
}
