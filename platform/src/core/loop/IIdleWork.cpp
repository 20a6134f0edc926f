#include <platform/IIdleWork.hpp>

#include "core/loop/LoopDispatcher.hpp"

#include <stdexcept>
#include <utility>

namespace {

std::function<bool()> checked(std::function<bool()> step) {
    if (!step) throw std::invalid_argument("IIdleWork: the step is empty");
    return step;
}

}  // namespace

// A step that fails is taken to leave no work.
IIdleWork::IIdleWork(std::function<bool()> step)
    : id_(LoopDispatcher::get().add({checked(std::move(step)), "idle work", false})) {}

IIdleWork::~IIdleWork() { LoopDispatcher::get().remove(id_); }

IIdleWork& IIdleWork::start() {
    requireGuiThread(PlatformCall::here());
    // Due on every pass of the loop, from this one on.
    LoopDispatcher& dispatcher = LoopDispatcher::get();
    if (!dispatcher.isScheduled(id_)) dispatcher.schedule(id_, {}, LoopDispatcher::Duration::zero());
    return *this;
}

IIdleWork& IIdleWork::stop() {
    LoopDispatcher::get().stop(id_);
    return *this;
}

bool IIdleWork::isRunning() const {
    requireGuiThread(PlatformCall::here());
    return LoopDispatcher::get().isScheduled(id_);
}
