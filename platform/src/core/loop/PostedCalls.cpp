#include "core/loop/PostedCalls.hpp"

#include "core/loop/LoggedCall.hpp"

#include <cerrno>
#include <system_error>
#include <utility>

#include <sys/eventfd.h>
#include <unistd.h>

PostedCalls& PostedCalls::get() {
    // Never destroyed, nor its descriptor closed: a way in may close at exit, after the core's statics.
    static PostedCalls& calls = *new PostedCalls;
    return calls;
}

std::uint64_t PostedCalls::open(PlatformCall caller) {
    requireGuiThread(caller);
    LoopDispatcher& dispatcher = LoopDispatcher::get();
    if (wakeUp_ < 0) {
        const int descriptor = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "IGuiThreadCalls: no descriptor to wake the event loop by");
        wakeUp_ = descriptor;
        watch_ = dispatcher.add({[this] {
                                     makeCalls();
                                     return true;
                                 },
                                 "a call posted to the GUI thread", true},
                                caller);
    }
    if (open_ == 0) dispatcher.watch(watch_, wakeUp_, false, caller);
    ++open_;
    return nextWay_++;
}

void PostedCalls::close(std::uint64_t way, PlatformCall caller) {
    requireGuiThread(caller);
    std::deque<Posted> dropped;
    const auto drop = [&](std::deque<Posted>& calls) {
        for (auto it = calls.begin(); it != calls.end();) {
            if (it->way != way) {
                ++it;
                continue;
            }
            dropped.push_back(std::move(*it));
            it = calls.erase(it);
        }
    };
    {
        const std::lock_guard lock(mutex_);
        drop(waiting_);
    }
    drop(taken_);
    if (--open_ == 0) LoopDispatcher::get().stop(watch_, caller);
    // The calls go here, outside the lock, should destroying one post again.
}

void PostedCalls::post(std::uint64_t way, std::function<void()> call) {
    bool first;
    {
        const std::lock_guard lock(mutex_);
        first = waiting_.empty();
        waiting_.push_back(Posted{way, std::move(call)});
    }
    // Calls that were waiting already have woken the loop, or are being taken
    // now; the descriptor is read before they are.
    if (!first) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp_, &one, sizeof one);
}

void PostedCalls::makeCalls() {
    std::uint64_t wakeUps;
    [[maybe_unused]] const ssize_t read = ::read(wakeUp_, &wakeUps, sizeof wakeUps);
    {
        const std::lock_guard lock(mutex_);
        for (Posted& posted : waiting_) taken_.push_back(std::move(posted));
        waiting_.clear();
    }
    // A call may make the loop run again within it, which then goes on with the ones after it.
    while (!taken_.empty()) {
        const Posted posted = std::move(taken_.front());
        taken_.pop_front();
        callLogged("a call posted to the GUI thread", posted.call);
    }
}
