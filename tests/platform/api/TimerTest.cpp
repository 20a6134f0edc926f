// Timers: called on the GUI thread while the event loop runs, never before
// they are due, in the order they are due, and never once stopped or
// destroyed, even by a call of the same turn of the loop.

#include "LoopTestSupport.hpp"

#include <platform/IApplication.hpp>
#include <platform/IFrameWindow.hpp>
#include <platform/ITimer.hpp>
#include <platform/testing/TestDriver.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(Timer, StartedOnceIsCalledOnceOnTheGuiThreadAfterItsDelay) {
    RunningLoop loop;
    std::vector<Clock::time_point> calls;
    std::thread::id calledOn;
    ITimer timer([&] {
        // Read from the loop's own clock, as is the start below, because on the headless backend
        // timers need not follow real time.
        calls.push_back(TestDriver::loopTime());
        calledOn = std::this_thread::get_id();
    });
    ITimer ender([&] { loop.end(); });
    const Clock::time_point started = TestDriver::loopTime();
    timer.startOnce(30ms);
    // Ends the loop 120 ms after the timer is due, which leaves time for an unwanted second call
    // to show up.
    ender.startOnce(150ms);
    EXPECT_TRUE(timer.isRunning());
    ASSERT_TRUE(loop.run());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_GE(calls[0] - started, 30ms);
    EXPECT_EQ(calledOn, guiThread);
    EXPECT_FALSE(timer.isRunning());
}

TEST(Timer, RepeatingIsDueEveryIntervalFromItsStartUntilStopped) {
    RunningLoop loop;
    std::vector<Clock::time_point> calls;
    ITimer ender([&] { loop.end(); });
    // The call refers to the timer it is given to. That works because it runs from the loop, long
    // after the timer is constructed.
    ITimer timer([&] {
        calls.push_back(TestDriver::loopTime());
        EXPECT_TRUE(timer.isRunning());
        if (calls.size() < 5) return;
        timer.stop();
        // The loop runs on for five more intervals, in which a timer that had not really stopped
        // would be called again.
        ender.startOnce(50ms);
    });
    const Clock::time_point started = TestDriver::loopTime();
    timer.start(10ms);
    ASSERT_TRUE(loop.run());
    ASSERT_EQ(calls.size(), 5u) << "called after it was stopped";
    // Due times count from the start: call 0 not before 10 ms, call 4 not before 50 ms. Calls may
    // be late, so there is no upper bound.
    for (std::size_t k = 0; k < calls.size(); ++k) EXPECT_GE(calls[k] - started, (k + 1) * 10ms) << "call " << k;
    EXPECT_FALSE(timer.isRunning());
    EXPECT_TRUE(timer.isRepeating());
    EXPECT_EQ(timer.interval(), 10ms);
}

struct OrderCase {
    const char* shows;
    std::vector<std::chrono::milliseconds> delays;  // started in this order
    std::vector<std::size_t> called;                // the timers, as they are called
    friend void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.shows; }
};

class TimerOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(TimerOrder, TimersAreCalledInTheOrderTheyAreDue) {
    RunningLoop loop;
    std::vector<std::size_t> called;
    std::vector<std::unique_ptr<ITimer>> timers;
    for (std::size_t i = 0; i < GetParam().delays.size(); ++i)
        timers.push_back(std::make_unique<ITimer>([&, i] {
            // The index is copied into each call, since the loop variable is gone by the time the
            // timers run. The last call ends the loop; if one were missing, the guard would end it
            // and run() answer false.
            called.push_back(i);
            if (called.size() == GetParam().delays.size()) loop.end();
        }));
    // Started in a loop of their own, once all of them exist, so that the order of starting, which
    // settles equal delays, is the order of the list.
    for (std::size_t i = 0; i < timers.size(); ++i) timers[i]->startOnce(GetParam().delays[i]);
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(called, GetParam().called);
}

// Each second list holds indexes into the first. Delays of 30, 10 and 20 ms are due as timers 1,
// 2, 0; with 5, 0 and 5 ms timer 1 comes first and the tie between 0 and 2 goes to the one started
// first.
INSTANTIATE_TEST_SUITE_P(Delays, TimerOrder,
                         testing::Values(OrderCase{"earliestDueFirst", {30ms, 10ms, 20ms}, {1, 2, 0}},
                                         OrderCase{"sameDelayInTheOrderStarted", {10ms, 10ms, 10ms}, {0, 1, 2}},
                                         OrderCase{"noDelayBeforeAnyDelay", {5ms, 0ms, 5ms}, {1, 0, 2}}),
                         [](const auto& info) { return std::string(info.param.shows); });

// The victim is due at 20 ms; the killer, when it acts within the loop, at
// 10 ms, or with the victim at 20 ms and started before it.
struct StopCase {
    const char* shows;
    bool beforeTheLoop;
    bool dueWithTheVictim;
    // Takes the owning pointer by reference, so that one signature serves both stopping the timer
    // and destroying it.
    std::function<void(std::unique_ptr<ITimer>&)> act;
    friend void PrintTo(const StopCase& c, std::ostream* out) { *out << c.shows; }
};

class StoppedTimer : public testing::TestWithParam<StopCase> {};

TEST_P(StoppedTimer, IsNotCalled) {
    RunningLoop loop;
    int victimCalls = 0;
    auto victim = std::make_unique<ITimer>([&] { ++victimCalls; });
    ITimer killer([&] { GetParam().act(victim); });
    ITimer ender([&] { loop.end(); });
    // Must come before the victim's start: with equal delays the timer started first is called
    // first. Both are then due in the same turn, and the victim has to be dropped although its
    // time has come.
    if (!GetParam().beforeTheLoop) killer.startOnce(GetParam().dueWithTheVictim ? 20ms : 10ms);
    victim->startOnce(20ms);
    ender.startOnce(80ms);
    if (GetParam().beforeTheLoop) GetParam().act(victim);
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(victimCalls, 0);
    // After the destroying cases the pointer is null and there is no timer left to ask.
    if (victim) EXPECT_FALSE(victim->isRunning());
}

void stopIt(std::unique_ptr<ITimer>& timer) { timer->stop(); }
void destroyIt(std::unique_ptr<ITimer>& timer) { timer.reset(); }

// The first flag says that the act happens before the loop. The killer is then not started, so the
// second flag has no effect in those two cases.
INSTANTIATE_TEST_SUITE_P(Ways, StoppedTimer,
                         testing::Values(StopCase{"stoppedBeforeTheLoop", true, false, stopIt},
                                         StopCase{"destroyedBeforeTheLoop", true, false, destroyIt},
                                         StopCase{"stoppedByAnEarlierTimer", false, false, stopIt},
                                         StopCase{"destroyedByAnEarlierTimer", false, false, destroyIt},
                                         StopCase{"stoppedByATimerDueWithIt", false, true, stopIt},
                                         StopCase{"destroyedByATimerDueWithIt", false, true, destroyIt}),
                         [](const auto& info) { return std::string(info.param.shows); });

// A quit ends the run it came in; processing events afterwards goes on as before it.
TEST(Timer, IsCalledByProcessEventsAfterARunThatEnded) {
    {
        // The block ends the life of the loop's frame and guard before the second half, which gets
        // by with processEvents alone.
        RunningLoop loop;
        ITimer ender([&] { loop.end(); });
        ender.startOnce(0ms);
        ASSERT_TRUE(loop.run());
    }
    int calls = 0;
    ITimer soon([&] { ++calls; });
    soon.startOnce(0ms);
    // Stops at the first call and gives up after 200 turns. The sleep of 1 ms between them gives
    // the timer real time to become due.
    for (int turn = 0; turn < 200 && calls == 0; ++turn) {
        IApplication::current().processEvents();
        if (calls == 0) std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(calls, 1);
}

TEST(Timer, ACallMayDestroyItsOwnTimer) {
    RunningLoop loop;
    int calls = 0;
    std::unique_ptr<ITimer> timer;
    // The shared number belongs to the call itself. Were the call destroyed together with its
    // timer, reading keep after the reset would touch freed memory.
    timer = std::make_unique<ITimer>([&, keep = std::make_shared<int>(7)] {
        ++calls;
        timer.reset();
        // What the call holds lives until it returns.
        EXPECT_EQ(*keep, 7);
    });
    ITimer ender([&] { loop.end(); });
    // Repeating, so that a timer that outlived its reset would be called again long before the 60
    // ms are over.
    timer->start(5ms);
    ender.startOnce(60ms);
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(calls, 1);
}

TEST(Timer, ACallMayStartItsOwnTimerAgain) {
    RunningLoop loop;
    int calls = 0;
    ITimer timer([&] {
        // Calls 1 and 2 start the timer anew from within its own call, and call 3 ends the loop. A
        // start lost when the call returns would leave the loop to the guard.
        if (++calls < 3) timer.startOnce(5ms);
        else loop.end();
    });
    timer.startOnce(5ms);
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(calls, 3);
}

TEST(Timer, StartingAgainReplacesTheStartBefore) {
    RunningLoop loop;
    int calls = 0;
    ITimer timer([&] { ++calls; });
    ITimer ender([&] { loop.end(); });
    timer.start(1h);
    // The second start takes over both the interval and the kind. Still repeating at 10 ms, the
    // timer would be called about ten times before the ender at 100 ms.
    timer.startOnce(10ms);
    ender.startOnce(100ms);
    EXPECT_FALSE(timer.isRepeating());
    EXPECT_EQ(timer.interval(), 10ms);
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(calls, 1) << "the repeating start still counted";
    EXPECT_FALSE(timer.isRunning());
}

TEST(Timer, AFailingCallIsLoggedAndTheTimerGoesOn) {
    RunningLoop loop;
    int calls = 0;
    ITimer timer([&] {
        if (++calls == 1) throw std::runtime_error("the tick broke");
        loop.end();
    });
    timer.start(5ms);
    testing::internal::CaptureStderr();
    // The result is kept and asserted only after the captured text is fetched, since a fatal
    // assertion in between would leave the test with stderr still captured.
    const bool ended = loop.run();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_EQ(calls, 2);
    EXPECT_NE(log.find("a timer failed: the tick broke"), std::string::npos) << log;
}

// Steps of the driver's loop, each posted once the one before is done, never leave the loop idle.
TEST(Timer, IsCalledWhileOtherCallsKeepTheLoopBusy) {
    IFrameWindow frame(1);
    frame.show();
    // Minus one stands for not called. The timer notes how many steps were done when its call
    // came, and anything from 0 to 49 means it got in before the last step.
    int stepsBeforeTheCall = -1, steps = 0;
    ITimer timer([&] { stepsBeforeTheCall = steps; });
    timer.startOnce(0ms);
    TestDriver::runLoop(std::vector<std::function<void()>>(50, [&] { ++steps; }));
    EXPECT_GE(stepsBeforeTheCall, 0) << "not called while the loop was busy";
    EXPECT_LT(stepsBeforeTheCall, 50);
}

TEST(Timer, ProcessEventsMakesTheCallsDueAndNoOthers) {
    IApplication::current();
    int soon = 0, late = 0;
    ITimer dueAtOnce([&] { ++soon; });
    ITimer dueInAnHour([&] { ++late; });
    dueAtOnce.startOnce(0ms);
    dueInAnHour.startOnce(1h);
    // Even without a delay, startOnce does not make the call itself; that waits until events are
    // processed.
    EXPECT_EQ(soon, 0) << "called before the loop ran";
    TestDriver::pumpEvents();
    EXPECT_EQ(soon, 1);
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(dueInAnHour.isRunning());
}

TEST(Timer, ADelayOfCenturiesIsAcceptedAndNeverDue) {
    IApplication::current();
    int calls = 0;
    ITimer timer([&] { ++calls; });
    // So many milliseconds do not fit 64 bits once turned into nanoseconds, so a due time reckoned
    // by plain addition would overflow and could land in the past. The repeating start below faces
    // the same.
    timer.startOnce(std::chrono::milliseconds::max());
    TestDriver::pumpEvents();
    EXPECT_TRUE(timer.isRunning());
    timer.start(std::chrono::milliseconds::max());
    TestDriver::pumpEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(timer.interval(), std::chrono::milliseconds::max());
}

struct RejectedCase {
    const char* shows;
    std::function<void(ITimer&)> start;
    friend void PrintTo(const RejectedCase& c, std::ostream* out) { *out << c.shows; }
};

class RejectedStart : public testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedStart, ThrowsAndLeavesTheTimerAsItWas) {
    IApplication::current();
    ITimer timer([] {});
    // Gives the timer a state worth keeping: the rejected start must leave it running, not
    // repeating, and due after 1 h. That holds only if the argument is checked before anything is
    // changed.
    timer.startOnce(1h);
    EXPECT_THROW(GetParam().start(timer), std::invalid_argument);
    EXPECT_TRUE(timer.isRunning());
    EXPECT_FALSE(timer.isRepeating());
    EXPECT_EQ(timer.interval(), 1h);
}

// Zero is refused just for a repeating start, which would be due again at once without end;
// startOnce takes 0 ms, as other tests do, but no negative delay.
INSTANTIATE_TEST_SUITE_P(Starts, RejectedStart,
                         testing::Values(RejectedCase{"repeatingWithoutInterval", [](ITimer& t) { t.start(0ms); }},
                                         RejectedCase{"repeatingBackwards", [](ITimer& t) { t.start(-5ms); }},
                                         RejectedCase{"onceInThePast", [](ITimer& t) { t.startOnce(-1ms); }}),
                         [](const auto& info) { return std::string(info.param.shows); });

// An empty function is refused when the timer is made, not when it first falls due, where the
// failure would surface far from its cause.
TEST(Timer, WithoutACallIsRejected) { EXPECT_THROW(ITimer(std::function<void()>()), std::invalid_argument); }

}  // namespace
