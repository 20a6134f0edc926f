// The headless loop's clock: it moves only while the loop waits, jumping to
// the next timer when nothing else can come, so timers of hours take no real
// time; with a descriptor watched it waits for real, and the clock goes on
// by the time waited.

#include "LoopTestSupport.hpp"

#include <platform/IApplication.hpp>
#include <platform/IFileDescriptorWatch.hpp>
#include <platform/IFrameWindow.hpp>
#include <platform/ITimer.hpp>
#include <platform/testing/TestDriver.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(VirtualClock, TimersOfHoursAreCalledExactlyWhenDueInNoRealTime) {
    RunningLoop loop(48h);
    std::vector<Clock::duration> calls;
    const Clock::time_point started = TestDriver::loopTime();
    const Clock::time_point realStart = Clock::now();
    ITimer hourly([&] { calls.push_back(TestDriver::loopTime() - started); });
    ITimer ender([&] { loop.end(); });
    hourly.start(1h);
    ender.startOnce(3h + 30min);
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(calls, (std::vector<Clock::duration>{1h, 2h, 3h}));
    EXPECT_LT(Clock::now() - realStart, 10s);
}

TEST(VirtualClock, StandsStillWhileThereIsWork) {
    IApplication::current();
    const Clock::time_point before = TestDriver::loopTime();
    int calls = 0;
    ITimer soon([&] { ++calls; });
    ITimer later([&] { ++calls; });
    soon.startOnce(0ms);
    later.startOnce(1ms);
    std::this_thread::sleep_for(5ms);
    TestDriver::pumpEvents();
    EXPECT_EQ(calls, 1) << "processing the waiting events let time pass";
    EXPECT_EQ(TestDriver::loopTime(), before);
}

TEST(VirtualClock, AWatchedDescriptorMakesTheLoopWaitForRealUntilTheNextTimer) {
    RunningLoop loop;
    Pipe pipe;
    const Clock::time_point started = TestDriver::loopTime();
    Clock::duration readAfter{};
    IFileDescriptorWatch watch(pipe.readEnd(), IFileDescriptorWatch::Direction::reading, [&] {
        readAfter = TestDriver::loopTime() - started;
        loop.end();
    });
    std::thread writer([&] {
        std::this_thread::sleep_for(50ms);
        pipe.write("x");
    });
    ITimer unreached([] { ADD_FAILURE() << "the clock jumped past the wait"; });
    unreached.startOnce(1h);
    const bool ended = loop.run();
    writer.join();
    ASSERT_TRUE(ended);
    EXPECT_GE(readAfter, 50ms);
    EXPECT_LT(readAfter, 1h);
}

TEST(VirtualClock, TheLoopEndsWhenNothingIsLeftAndNothingCanCome) {
    IFrameWindow frame(1);
    frame.show();
    ITimer stopped([] {});
    stopped.start(1s);
    stopped.stop();
    // A shown frame alone never ends the loop of a window system; here nothing could.
    IApplication::current().run();
    EXPECT_TRUE(frame.isVisible());
}

}  // namespace
