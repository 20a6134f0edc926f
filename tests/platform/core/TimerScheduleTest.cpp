// When timers are due and the order they are called in, by a clock of the
// test's own: the earliest due first, those due together in the order they
// were started, each once a pass, never once stopped.

#include "core/loop/TimerSchedule.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = TimerSchedule::Clock;
using Id = TimerSchedule::Id;

// Times are handed to the schedule as offsets from this point, so no test waits or reads a real
// clock.
const Clock::time_point t0{};

// Every timer a pass at `at` calls, in order.
std::vector<Id> passAt(TimerSchedule& schedule, Clock::duration at) {
    // The time is fixed for the whole pass. The loop ends because a pass gives out each timer
    // once; a repeating timer with an interval of zero would otherwise stay due for ever.
    const TimerSchedule::Pass pass = schedule.beginPass(t0 + at);
    std::vector<Id> called;
    while (const std::optional<Id> due = schedule.takeDue(pass)) called.push_back(*due);
    return called;
}

struct Start {
    Id id;
    Clock::duration at;  // when it is started
    Clock::duration delay;
    // None for a timer that is called once; zero for one that is due again at every pass.
    std::optional<Clock::duration> interval;
};

struct OrderCase {
    // Also the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores.
    const char* shows;
    // Started in this order. An id that comes twice is started again, which replaces its earlier
    // start.
    std::vector<Start> starts;
    Clock::duration passAt;
    std::vector<Id> called;
    friend void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.shows; }
};

class PassOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(PassOrder, CallsTheTimersDueInOrder) {
    TimerSchedule schedule;
    for (const Start& start : GetParam().starts) schedule.start(start.id, t0 + start.at, start.delay, start.interval);
    EXPECT_EQ(passAt(schedule, GetParam().passAt), GetParam().called);
}

// In the second case timer 2 starts at 5 with a delay of 5 and so is due at 10 like the others;
// the order of the start calls decides, not the earlier start time of timer 3. In the fifth,
// starting timer 1 again at 5 moves it from 10 to 15, so the pass at 10 calls nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassOrder,
    testing::Values(
        OrderCase{"earliestDueFirst", {{1, 0ms, 30ms, {}}, {2, 0ms, 10ms, {}}, {3, 0ms, 20ms, {}}}, 40ms, {2, 3, 1}},
        OrderCase{"dueTogetherInTheOrderStarted", {{1, 0ms, 10ms, {}}, {2, 5ms, 5ms, {}}, {3, 0ms, 10ms, {}}}, 10ms, {1, 2, 3}},
        OrderCase{"notYetDueWaits", {{1, 0ms, 10ms, {}}, {2, 0ms, 11ms, {}}}, 10ms, {1}},
        OrderCase{"startedAgainGoesBehind", {{1, 0ms, 10ms, {}}, {2, 0ms, 10ms, {}}, {1, 0ms, 10ms, {}}}, 10ms, {2, 1}},
        OrderCase{"startedAgainLaterIsDueLater", {{1, 0ms, 10ms, {}}, {1, 5ms, 10ms, {}}}, 10ms, {}},
        OrderCase{"repeatingCalledOnceThoughSeveralAreMissed", {{1, 0ms, 10ms, 10ms}}, 35ms, {1}},
        OrderCase{"everyPassTimerOncePerPass", {{1, 0ms, 0ms, 0ms}, {2, 0ms, 0ms, {}}}, 0ms, {1, 2}}),
    [](const auto& info) { return std::string(info.param.shows); });

TEST(TimerSchedule, AOnceTimerStopsAsItIsTakenAndARepeatingOneIsDueOnItsBeat) {
    TimerSchedule schedule;
    schedule.start(1, t0, 10ms, std::nullopt);
    // Its beat is 13, 23, 33, 43. The next call is counted along that beat and not from the pass
    // at 35, which would give 45.
    schedule.start(2, t0 + 3ms, 10ms, 10ms);
    EXPECT_EQ(passAt(schedule, 35ms), (std::vector<Id>{1, 2}));
    EXPECT_FALSE(schedule.isRunning(1));
    EXPECT_TRUE(schedule.isRunning(2));
    // Due at 13, called at 35: the missed 23 and 33 are not made up.
    EXPECT_EQ(schedule.nextDue(), t0 + 43ms);
    EXPECT_EQ(passAt(schedule, 42ms), std::vector<Id>{});
    EXPECT_EQ(passAt(schedule, 43ms), std::vector<Id>{2});
    EXPECT_EQ(schedule.nextDue(), t0 + 53ms);
}

TEST(TimerSchedule, ATimerStartedDuringAPassWaitsForTheNextThoughDueAlready) {
    TimerSchedule schedule;
    schedule.start(1, t0, 0ms, std::nullopt);
    const TimerSchedule::Pass pass = schedule.beginPass(t0 + 5ms);
    EXPECT_EQ(schedule.takeDue(pass), Id{1});
    schedule.start(2, t0 + 5ms, 0ms, std::nullopt);
    // Timer 1 was already taken by this pass, and starting it again does not bring it back into
    // it. A new pass at the very same time takes both, in the order they were started.
    schedule.start(1, t0 + 5ms, 0ms, std::nullopt);
    EXPECT_EQ(schedule.takeDue(pass), std::nullopt);
    EXPECT_EQ(passAt(schedule, 5ms), (std::vector<Id>{2, 1}));
}

TEST(TimerSchedule, ATimerStoppedDuringAPassIsNotCalledByIt) {
    TimerSchedule schedule;
    schedule.start(1, t0, 10ms, std::nullopt);
    schedule.start(2, t0, 10ms, 10ms);
    schedule.start(3, t0, 10ms, std::nullopt);
    const TimerSchedule::Pass pass = schedule.beginPass(t0 + 10ms);
    EXPECT_EQ(schedule.takeDue(pass), Id{1});
    // Timer 2 was due when the pass began, so each takeDue has to look at what is still running
    // and not at a list fixed by beginPass.
    schedule.stop(2);
    EXPECT_EQ(schedule.takeDue(pass), Id{3});
    EXPECT_EQ(schedule.takeDue(pass), std::nullopt);
    EXPECT_FALSE(schedule.isRunning(2));
    // Timers 1 and 3 ended as they were taken and 2 was stopped, so nothing is left to wait for.
    EXPECT_EQ(schedule.nextDue(), std::nullopt);
}

TEST(TimerSchedule, NextDueIsTheEarliestRunningTimer) {
    TimerSchedule schedule;
    EXPECT_EQ(schedule.nextDue(), std::nullopt);
    schedule.start(1, t0, 30ms, std::nullopt);
    schedule.start(2, t0, 20ms, std::nullopt);
    EXPECT_EQ(schedule.nextDue(), t0 + 20ms);
    schedule.stop(2);
    EXPECT_EQ(schedule.nextDue(), t0 + 30ms);
    schedule.stop(2);  // stopped already
    schedule.stop(7);  // never started
    EXPECT_EQ(schedule.nextDue(), t0 + 30ms);
}

}  // namespace
