/*
 * Ties a callback on a descriptor to the lifetime of an object. The constructor registers the
 * callback with the loop's dispatcher and starts watching at once; stop() and start() then switch
 * the watching under the same id, and the destructor removes the registration.
 */
#include <platform/IFileDescriptorWatch.hpp>

#include "core/loop/LoopDispatcher.hpp"

#include <stdexcept>
#include <utility>

namespace {

// Runs while the argument of add() is being built, so a bad descriptor or an empty call throws
// before anything is registered.
std::function<void()> checked(int descriptor, std::function<void()> ready) {
    if (descriptor < 0) throw std::invalid_argument("IFileDescriptorWatch: the descriptor is negative");
    if (!ready) throw std::invalid_argument("IFileDescriptorWatch: the call is empty");
    return ready;
}

}  // namespace

IFileDescriptorWatch::IFileDescriptorWatch(int descriptor, Direction direction, std::function<void()> ready)
    : id_(LoopDispatcher::get().add({[ready = checked(descriptor, std::move(ready))] {
                                         ready();
                                         return true;
                                     },
                                     "a descriptor watch", true})),
      descriptor_(descriptor), direction_(direction) {
    try {
        start();
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the entry has to be
        // removed here.
        LoopDispatcher::get().remove(id_);
        throw;
    }
}

IFileDescriptorWatch::~IFileDescriptorWatch() { LoopDispatcher::get().remove(id_); }

IFileDescriptorWatch& IFileDescriptorWatch::stop() {
    LoopDispatcher::get().stop(id_);
    return *this;
}

IFileDescriptorWatch& IFileDescriptorWatch::start() {
    requireGuiThread(PlatformCall::here());
    LoopDispatcher& dispatcher = LoopDispatcher::get();
    // Starting twice is harmless: a watch already running is left as it is.
    if (!dispatcher.isWatching(id_)) dispatcher.watch(id_, descriptor_, direction_ == Direction::writing);
    return *this;
}

bool IFileDescriptorWatch::isWatching() const {
    requireGuiThread(PlatformCall::here());
    return LoopDispatcher::get().isWatching(id_);
}
