#include "core/loop/LoopDispatcher.hpp"

#include "core/loop/LoggedCall.hpp"

LoopDispatcher& LoopDispatcher::get() {
    // Never destroyed: a timer or watch of the program's may go at exit, after the core's statics.
    static LoopDispatcher& dispatcher = *new LoopDispatcher;
    return dispatcher;
}

LoopDispatcher::Id LoopDispatcher::add(Call call, PlatformCall caller) {
    requireGuiThread(caller);
    const Id id = nextId_++;
    calls_.emplace(id, std::make_shared<Call>(std::move(call)));
    return id;
}

void LoopDispatcher::remove(Id id, PlatformCall caller) {
    stop(id, caller);
    calls_.erase(id);
}

void LoopDispatcher::schedule(Id id, Duration delay, std::optional<Duration> interval, PlatformCall caller) {
    Backend& backend = guiBackend(caller);
    stopQuietly(id);
    schedule_.start(id, backend.now(), delay, interval);
    updateAlarm(backend);
}

void LoopDispatcher::watch(Id id, int descriptor, bool writing, PlatformCall caller) {
    Backend& backend = guiBackend(caller);
    stopQuietly(id);
    watches_.watch(id, descriptor, writing);
    updateWatch(backend, descriptor);
}

void LoopDispatcher::stop(Id id, PlatformCall caller) {
    requireGuiThread(caller);
    // A call that never ran needs no window system, not even to be forgotten.
    if (isScheduled(id) || isWatching(id)) stopQuietly(id);
}

void LoopDispatcher::alarmRang() {
    // The backend's alarm is unset once it rang.
    alarm_.reset();
    Backend& backend = guiBackend();
    const TimerSchedule::Pass pass = schedule_.beginPass(backend.now());
    while (const std::optional<Id> due = schedule_.takeDue(pass)) run(*due);
    updateAlarm(backend);
}

void LoopDispatcher::descriptorReady(int descriptor, bool readable, bool writable) {
    // A call may stop or move the watches after it.
    for (const Id id : watches_.readyFor(descriptor, readable, writable))
        if (watches_.isFor(id, descriptor, readable, writable)) run(id);
}

void LoopDispatcher::run(Id id) {
    const auto found = calls_.find(id);
    if (found == calls_.end()) return;
    // Kept while it runs, should the call's owner go during it.
    const std::shared_ptr<Call> call = found->second;
    bool goesOn = false;
    if (!callLogged(call->what, [&] { goesOn = call->run(); })) goesOn = call->goesOnAfterFailure;
    if (!goesOn) stop(id);
}

void LoopDispatcher::stopQuietly(Id id) {
    Backend& backend = guiBackend();
    if (schedule_.isRunning(id)) {
        schedule_.stop(id);
        updateAlarm(backend);
    }
    const int descriptor = watches_.stop(id);
    if (descriptor >= 0) updateWatch(backend, descriptor);
}

void LoopDispatcher::updateAlarm(Backend& backend) {
    const std::optional<LoopClock::time_point> due = schedule_.nextDue();
    if (due == alarm_) return;
    alarm_ = due;
    backend.setAlarm(*this, due);
}

void LoopDispatcher::updateWatch(Backend& backend, int descriptor) {
    const DescriptorWatches::Interest interest = watches_.interest(descriptor);
    const auto told = told_.find(descriptor);
    const DescriptorWatches::Interest before = told == told_.end() ? DescriptorWatches::Interest{} : told->second;
    if (interest == before) return;
    if (interest == DescriptorWatches::Interest{}) told_.erase(descriptor);
    else told_[descriptor] = interest;
    backend.watchDescriptor(*this, descriptor, interest.reading, interest.writing);
}
