#include "qt/loop/QtLoopWaits.hpp"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>

QtLoopWaits& QtLoopWaits::get() {
    static QtLoopWaits& waits = *new QtLoopWaits;
    return waits;
}

QtLoopWaits::QtLoopWaits() : QObject(QCoreApplication::instance()), alarm_(this) {
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, [this] {
        if (alarmOwner_) alarmOwner_->alarmRang();
    });
}

void QtLoopWaits::setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at) {
    alarmOwner_ = &owner;
    if (!at) {
        alarm_.stop();
        return;
    }
    // Qt counts in whole milliseconds, rounded up so that the alarm never
    // rings early, and in an int: a later alarm rings after a day, and the
    // owner, finding nothing due, sets it again.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(*at - LoopClock::now(), LoopClock::duration::zero()));
    alarm_.start(std::min<std::chrono::milliseconds>(wait, std::chrono::hours(24)));
}

void QtLoopWaits::watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing) {
    Notifiers& notifiers = notifiers_[descriptor];
    const auto want = [&](QSocketNotifier*& kept, QSocketNotifier::Type type, bool wanted) {
        if (wanted && !kept) kept = notifier(owner, descriptor, type);
        if (wanted || !kept) return;
        // It may be the one whose call is being made: it goes once that returns.
        kept->setEnabled(false);
        kept->deleteLater();
        kept = nullptr;
    };
    want(notifiers.reading, QSocketNotifier::Read, reading);
    want(notifiers.writing, QSocketNotifier::Write, writing);
    if (!notifiers.reading && !notifiers.writing) notifiers_.erase(descriptor);
}

QSocketNotifier* QtLoopWaits::notifier(LoopOwner& owner, int descriptor, QSocketNotifier::Type type) {
    auto* notifier = new QSocketNotifier(descriptor, type, this);
    const bool writing = type == QSocketNotifier::Write;
    connect(notifier, &QSocketNotifier::activated, this,
            [&owner, descriptor, writing] { owner.descriptorReady(descriptor, !writing, writing); });
    return notifier;
}
