#pragma once

#include "core/backend/Backend.hpp"
#include "core/loop/DescriptorWatches.hpp"
#include "core/loop/TimerSchedule.hpp"
#include "core/windows/GuiThread.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

// The core's side of the event loop's waits, on the GUI thread: the calls of
// timers, idle work and descriptor watches, kept by id, called when the
// backend's alarm rings or a descriptor is ready, and the one alarm and the
// descriptors' directions the backend is asked for. A call is the program's:
// an exception that leaves it is logged on standard error and goes no
// further. A call may stop, start or forget any call, itself included.
class LoopDispatcher final : public LoopOwner {
public:
    using Id = std::uint64_t;
    using Duration = LoopClock::duration;

    // A call of the program's, and what becomes of it. It answers whether it
    // goes on: false stops its timer or watch.
    struct Call {
        std::function<bool()> run;
        const char* what;          // "a timer", in the message of a failure
        bool goesOnAfterFailure;   // as if it answered true, or false
    };

    static LoopDispatcher& get();

    // A call kept under a new id, neither scheduled nor watching.
    Id add(Call call, PlatformCall caller = PlatformCall::here());
    // Stops and forgets the call; one that runs now finishes.
    void remove(Id id, PlatformCall caller = PlatformCall::here());

    // Schedules the call delay from now, then every interval when given
    // (every pass of the loop for 0); replaces its schedule and its watch.
    void schedule(Id id, Duration delay, std::optional<Duration> interval, PlatformCall caller = PlatformCall::here());
    // Calls it while descriptor is ready for the direction; replaces its schedule and its watch.
    void watch(Id id, int descriptor, bool writing, PlatformCall caller = PlatformCall::here());
    // Neither scheduled nor watching any more.
    void stop(Id id, PlatformCall caller = PlatformCall::here());
    bool isScheduled(Id id) const noexcept { return schedule_.isRunning(id); }
    bool isWatching(Id id) const noexcept { return watches_.isWatching(id); }

    void alarmRang() override;
    void descriptorReady(int descriptor, bool readable, bool writable) override;

private:
    LoopDispatcher() = default;

    // Runs the call of id, if it is still kept, within the exception boundary.
    void run(Id id);
    void stopQuietly(Id id);
    // Tells the backend of the alarm due now and of a descriptor's directions, where they changed.
    void updateAlarm(Backend& backend);
    void updateWatch(Backend& backend, int descriptor);

    std::unordered_map<Id, std::shared_ptr<Call>> calls_;
    TimerSchedule schedule_;
    DescriptorWatches watches_;
    std::unordered_map<int, DescriptorWatches::Interest> told_;
    std::optional<LoopClock::time_point> alarm_;
    Id nextId_ = 1;
};
