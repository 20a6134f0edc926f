// Idle work: steps made once the waiting events are handled, one on each
// turn of the event loop, so that windows are painted between them, until a
// step answers that nothing remains or the work is stopped.

#include "LoopTestSupport.hpp"
#include "WindowTestSupport.hpp"

#include <platform/IApplication.hpp>
#include <platform/IIdleWork.hpp>
#include <platform/testing/TestDriver.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(IdleWork, StepsOnTheGuiThreadUntilAStepAnswersItIsDone) {
    // Steps 1 and 2 answer true, and step 3 answers false after starting the timer that ends the
    // loop. The 30 ms that follow leave time for a wrong fourth step to show up in the count.
    RunningLoop loop;
    int steps = 0;
    std::thread::id steppedOn;
    ITimer ender([&] { loop.end(); });
    IIdleWork work([&] {
        steppedOn = std::this_thread::get_id();
        if (++steps < 3) return true;
        ender.startOnce(30ms);
        return false;
    });
    EXPECT_FALSE(work.isRunning());
    work.start();
    EXPECT_TRUE(work.isRunning());
    EXPECT_EQ(steps, 0) << "stepped before the loop ran";
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(steppedOn, guiThread);
    EXPECT_FALSE(work.isRunning());
}

// Work that adds a row a step, and would go on for long, ends once the list
// was painted: painting is not held up until the work is done.
TEST(IdleWork, AListIsPaintedWhileTheWorkGoesOn) {
    FramedListBox shown;
    shown.addItems(1);
    TestDriver::pumpEvents();
    // The paintings so far are the baseline: any draw beyond this number happened while the work
    // was going on.
    const std::size_t drawnBefore = shown.handler.draws.size();
    constexpr int mostSteps = 1'000'000;
    int steps = 0;
    IIdleWork work([&] {
        shown.list.addItem("one more");
        // Steps are counted only while nothing new was painted, as && stops at the first false
        // side. If painting waited for the work, the count would reach 1,000,000, the work would
        // end there and the last check would fail.
        if (shown.handler.draws.size() == drawnBefore && ++steps < mostSteps) return true;
        // Ends run(), which has no RunningLoop here to end it.
        shown.frame.close();
        return false;
    });
    work.start();
    IApplication::current().run();
    EXPECT_GT(shown.handler.draws.size(), drawnBefore);
    EXPECT_LT(steps, mostSteps) << "the list was painted only once the work was done";
}

struct EndCase {
    const char* shows;
    // Takes the pointer itself by reference, so that a case can empty it and not just act on the
    // work.
    std::function<void(std::unique_ptr<IIdleWork>&)> end;  // within its step, which then answers true
    friend void PrintTo(const EndCase& c, std::ostream* out) { *out << c.shows; }
};

class EndingItsOwnWork : public testing::TestWithParam<EndCase> {};

// The step asks to go on by answering true, so a count of 1 shows that stopping or destroying the
// work outweighs its answer.
TEST_P(EndingItsOwnWork, MakesItTheLastStep) {
    RunningLoop loop;
    int steps = 0;
    ITimer ender([&] { loop.end(); });
    // Declared empty first, because the step captures this pointer by reference before the work it
    // will hold exists.
    std::unique_ptr<IIdleWork> work;
    work = std::make_unique<IIdleWork>([&] {
        ++steps;
        // In the "destroyed" case this destroys the work while its step is running. The count is
        // therefore raised before it, and nothing captured is used after it.
        GetParam().end(work);
        return true;
    });
    work->start();
    // The work cannot end the loop itself, so the timer does, late enough for a second step to
    // have been made.
    ender.startOnce(50ms);
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(steps, 1);
    // Empty in the "destroyed" case, where there is no work left to ask.
    if (work) EXPECT_FALSE(work->isRunning());
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingItsOwnWork,
                         testing::Values(EndCase{"stopped", [](std::unique_ptr<IIdleWork>& w) { w->stop(); }},
                                         EndCase{"destroyed", [](std::unique_ptr<IIdleWork>& w) { w.reset(); }}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(IdleWork, StoppedItStepsNoMoreUntilStartedAgain) {
    IApplication::current();
    int steps = 0;
    IIdleWork work([&] {
        ++steps;
        return true;
    });
    work.start();
    TestDriver::pumpEvents();
    // How many steps one pumpEvents() makes is not fixed here, so the checks compare with the
    // count noted at the stop and expect no exact number.
    EXPECT_GE(steps, 1);
    work.stop();
    const int stepsWhenStopped = steps;
    TestDriver::pumpEvents();
    EXPECT_EQ(steps, stepsWhenStopped);
    work.start();
    TestDriver::pumpEvents();
    EXPECT_GT(steps, stepsWhenStopped);
}

TEST(IdleWork, AFailingStepIsLoggedAndStopsTheWork) {
    RunningLoop loop;
    int steps = 0;
    ITimer ender([&] { loop.end(); });
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit a std::function<bool()>.
    IIdleWork work([&]() -> bool {
        ++steps;
        throw std::runtime_error("the step broke");
    });
    work.start();
    ender.startOnce(50ms);
    testing::internal::CaptureStderr();
    const bool ended = loop.run();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    // One step in 50 ms shows that the work was not tried again after the failure.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(work.isRunning());
    EXPECT_NE(log.find("idle work failed: the step broke"), std::string::npos) << log;
}

// An empty function is refused on construction, before start() could lead to calling it.
TEST(IdleWork, WithoutAStepIsRejected) { EXPECT_THROW(IIdleWork(std::function<bool()>()), std::invalid_argument); }

}  // namespace
