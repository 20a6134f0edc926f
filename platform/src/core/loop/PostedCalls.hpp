#pragma once

#include "core/loop/LoopDispatcher.hpp"
#include "core/windows/GuiThread.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

// Calls posted to the GUI thread from any thread, through ways in that the
// GUI thread opens and closes. A post wakes the event loop by a descriptor
// of the core's own, which the loop watches while a way in is open; the
// calls are then made on the GUI thread in the order they were posted.
class PostedCalls {
public:
    static PostedCalls& get();

    // On the GUI thread: a way in, under a new number. Throws
    // std::system_error when no descriptor is left to wake the loop by.
    std::uint64_t open(PlatformCall caller = PlatformCall::here());
    // On the GUI thread: drops the way's calls not yet made, destroying them here.
    void close(std::uint64_t way, PlatformCall caller = PlatformCall::here());
    // On any thread.
    void post(std::uint64_t way, std::function<void()> call);

private:
    struct Posted {
        std::uint64_t way;
        std::function<void()> call;
    };

    PostedCalls() = default;
    // On the GUI thread, once the descriptor is ready.
    void makeCalls();

    std::mutex mutex_;
    std::deque<Posted> waiting_;  // under mutex_
    std::deque<Posted> taken_;    // the GUI thread's, being made
    int wakeUp_ = -1;
    LoopDispatcher::Id watch_ = 0;
    std::size_t open_ = 0;
    std::uint64_t nextWay_ = 1;
};
