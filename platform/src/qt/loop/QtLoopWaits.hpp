#pragma once

#include "core/backend/Backend.hpp"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <optional>
#include <unordered_map>

// What the QApplication's loop waits for on the core's behalf: the alarm is
// one precise single-shot QTimer, each watched descriptor a QSocketNotifier
// for each direction. Qt's dispatcher sleeps in its poll until one of them,
// or its own input, comes.
class QtLoopWaits : public QObject {
public:
    // Made on the GUI thread at first use, and never destroyed, as the QApplication is not.
    static QtLoopWaits& get();

    void setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at);
    void watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing);

private:
    struct Notifiers {
        QSocketNotifier* reading = nullptr;
        QSocketNotifier* writing = nullptr;
    };

    QtLoopWaits();
    QSocketNotifier* notifier(LoopOwner& owner, int descriptor, QSocketNotifier::Type type);

    QTimer alarm_;
    LoopOwner* alarmOwner_ = nullptr;
    std::unordered_map<int, Notifiers> notifiers_;
};
