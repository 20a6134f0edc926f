#pragma once

#include "desktop/DesktopWaits.hpp"

// What the headless event loop waits for besides the calls posted to it: an
// alarm by a virtual clock, and descriptors. Time passes only while the loop
// waits: with no descriptor watched, nothing but the alarm can come, so the
// clock jumps to it at once and tests of timers take no real time; with one
// watched, the loop sleeps in poll until it is ready or the alarm is due, and
// the clock goes on by the time slept.
class HeadlessWaits final : public DesktopWaits {
public:
    // Never destroyed: the core may unset its alarm or watches at exit.
    static HeadlessWaits& get();

    LoopClock::time_point now() const noexcept { return now_; }

    // Tells the owner of a due alarm, or of the descriptors that are ready,
    // without waiting; whether anything was due or ready.
    bool handleWaiting();
    // Waits for the alarm or a descriptor and tells of it; false when neither
    // is set, and nothing could ever come.
    bool waitForNext();

private:
    // How a poll of the descriptors ended: a signal came, time ran out, or
    // some were ready, but for nothing still watched, or for what is.
    enum class Polled { interrupted, timedOut, readyForNone, ready };

    HeadlessWaits() = default;
    // Polls the descriptors for up to timeoutMs (-1: for as long as it takes) and tells of those ready.
    Polled pollDescriptors(int timeoutMs);

    LoopClock::time_point now_{};
};
