// Calls posted from other threads: made on the GUI thread, in the order they
// were posted, each once, waking the event loop from its sleep; dropped
// when the way they were posted by goes first.

#include "LoopTestSupport.hpp"

#include <platform/IApplication.hpp>
#include <platform/IGuiThreadCalls.hpp>
#include <platform/testing/TestDriver.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The worker sleeps 300 ms before it posts, which gives the loop time to fall asleep with nothing
// else to do. The posted call then notes its own thread and the GUI thread's processor time, and
// ends the loop. If posting did not wake the loop, nothing else in the test would end it early,
// and run() answers false.
TEST(GuiThreadCalls, ACallFromAnotherThreadIsMadeOnTheGuiThreadAndWakesTheSleepingLoop) {
    RunningLoop loop;
    IGuiThreadCalls calls;
    constexpr auto sleptFor = 300ms;
    std::thread::id madeOn;
    std::chrono::nanoseconds usedWhileAsleep{};
    TestDriver::pumpEvents();  // the frame is shown and painted before the loop sleeps
    // Taken after the pumping, so that the cost of showing and painting the frame does not count
    // as time used while asleep.
    const std::chrono::nanoseconds usedBefore = threadProcessorTime();
    std::thread worker([&] {
        std::this_thread::sleep_for(sleptFor);
        calls.post([&] {
            madeOn = std::this_thread::get_id();
            // Read within the call, so both readings come from the same thread and span just the
            // wait. The limit checked below is 300 ms / 3 = 100 ms.
            usedWhileAsleep = threadProcessorTime() - usedBefore;
            loop.end();
        });
    });
    const bool ended = loop.run();
    // Joined before the assertion, because a failing ASSERT returns from the test and destroying a
    // thread not yet joined ends the program.
    worker.join();
    ASSERT_TRUE(ended) << "the posted call never woke the loop";
    EXPECT_EQ(madeOn, guiThread);
    // A loop that spun instead of sleeping would use the processor all along.
    EXPECT_LT(usedWhileAsleep, sleptFor / 3) << "the loop did not sleep";
}

// Four workers post 500 calls each, and the 2000th call made ends the loop. The map and the
// counter have no lock: they rely on the calls being made one after another on the GUI thread.
TEST(GuiThreadCalls, CallsFromManyThreadsAreEachMadeOnceInTheOrderPosted) {
    RunningLoop loop;
    IGuiThreadCalls calls;
    constexpr int threads = 4, callsEach = 500;
    std::map<int, std::vector<int>> made;  // by thread, the calls in the order made
    int count = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < callsEach; ++i)
                calls.post([&, t, i] {
                    // t and i are captured by value, since the loops that hold them have moved on
                    // by the time the call is made.
                    made[t].push_back(i);
                    if (++count == threads * callsEach) loop.end();
                });
        });
    const bool ended = loop.run();
    for (std::thread& worker : workers) worker.join();
    ASSERT_TRUE(ended);
    std::vector<int> inOrder(callsEach);
    for (int i = 0; i < callsEach; ++i) inOrder[std::size_t(i)] = i;
    // Comparing whole vectors with 0 to 499 finds a call lost, made twice or out of order. How the
    // calls of different threads interleave is left open.
    for (int t = 0; t < threads; ++t) EXPECT_EQ(made[t], inOrder) << "thread " << t;
}

// The call is posted before "posted" is noted, so a post() that made it at once would give the
// reverse order.
TEST(GuiThreadCalls, ACallPostedOnTheGuiThreadIsMadeAfterPostReturns) {
    RunningLoop loop;
    IGuiThreadCalls calls;
    std::vector<std::string> events;
    calls.post([&] {
        events.push_back("made");
        loop.end();
    });
    events.push_back("posted");
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(events, (std::vector<std::string>{"posted", "made"}));
}

TEST(GuiThreadCalls, ProcessEventsMakesTheCallsPostedBefore) {
    IApplication::current();
    IGuiThreadCalls calls;
    int made = 0;
    // The join ensures that the call is waiting before the events are pumped; a single
    // pumpEvents() has to make it.
    std::thread([&] { calls.post([&] { ++made; }); }).join();
    TestDriver::pumpEvents();
    EXPECT_EQ(made, 1);
}

TEST(GuiThreadCalls, DestroyingTheWayInDropsItsCallsAndNoOthers) {
    IApplication::current();
    auto doomed = std::make_unique<IGuiThreadCalls>();
    IGuiThreadCalls kept;
    // Counts the living copies of the calls: both doomed calls capture it, so its use count falls
    // back to 1 once they are destroyed.
    const auto held = std::make_shared<int>(0);
    std::vector<std::string> made;
    std::thread([&] {
        doomed->post([&, held] { made.push_back("dropped one"); });
        kept.post([&] { made.push_back("kept"); });
        doomed->post([&, held] { made.push_back("dropped two"); });
    }).join();
    // Destroyed while its two calls still wait, one on each side of the kept one, as no events
    // were pumped since they were posted.
    doomed.reset();
    EXPECT_EQ(held.use_count(), 1) << "the dropped calls were not destroyed with their way in";
    TestDriver::pumpEvents();
    EXPECT_EQ(made, (std::vector<std::string>{"kept"}));
}

TEST(GuiThreadCalls, AFailingCallIsLoggedAndTheNextIsMade) {
    RunningLoop loop;
    IGuiThreadCalls calls;
    bool next = false;
    // The exception leaves the call inside the loop. The second call can end the loop only if the
    // loop outlives that.
    calls.post([] { throw std::runtime_error("the worker's result was bad"); });
    calls.post([&] {
        next = true;
        loop.end();
    });
    testing::internal::CaptureStderr();
    const bool ended = loop.run();
    // Fetched before the assertions, which ends the capture even when one of them fails and
    // returns.
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_TRUE(next);
    EXPECT_NE(log.find("a call posted to the GUI thread failed: the worker's result was bad"), std::string::npos) << log;
}

TEST(GuiThreadCalls, AnEmptyCallIsRejectedOnTheThreadThatPostsIt) {
    IApplication::current();
    IGuiThreadCalls calls;
    bool rejected = false;
    std::thread([&] {
        // Caught within the worker, as an exception that leaves a thread's function ends the
        // program. This also shows that post() itself throws, not the later making of the call.
        try {
            calls.post(std::function<void()>());
        } catch (const std::invalid_argument&) {
            rejected = true;
        }
    }).join();
    EXPECT_TRUE(rejected);
}

}  // namespace
