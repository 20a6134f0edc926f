// The one alarm that the core asks of Qt's loop, on Qt's timers.
#include "qt/loop/QtLoopWaits.hpp"

#include <platform/IApplication.hpp>

#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

class UnusedOwner : public LoopOwner {
public:
    void alarmRang() override {}
    void descriptorReady(int, bool, bool) override {}
};

QTimer& alarmTimer() {
    QTimer* timer = QtLoopWaits::get().findChild<QTimer*>();
    if (!timer) throw std::logic_error("the loop's waits hold no timer");
    return *timer;
}

// Qt's timers count milliseconds in an int, some 24.8 days: an alarm further
// off that was set as it came was never started; one a day off rings, finds
// nothing due, and is set again.
TEST(LoopWaits, AnAlarmPastWhatQtCountsIsSetForADayAtMost) {
    IApplication::current();
    UnusedOwner owner;
    for (const auto ahead : {std::chrono::hours(24 * 30), std::chrono::hours(24 * 365 * 10)}) {
        QtLoopWaits::get().setAlarm(owner, LoopClock::now() + ahead);
        EXPECT_TRUE(alarmTimer().isActive());
        EXPECT_GT(alarmTimer().remainingTime(), 0);
        EXPECT_LE(alarmTimer().remainingTime(), std::chrono::milliseconds(24h).count());
    }
    QtLoopWaits::get().setAlarm(owner, std::nullopt);
    EXPECT_FALSE(alarmTimer().isActive());
}

}  // namespace
