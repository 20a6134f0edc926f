// Preloaded into a Qt program (LD_PRELOAD) to time its first frame: when the
// item area of a list, a table or a list box (a scroll area's viewport)
// first receives its paint event, the probe waits for that paint to finish,
// prints "first-paint <ns>" with the CLOCK_MONOTONIC time on standard output,
// and ends the process at once, without its teardown. A program that is not
// a Qt program is not touched.

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (seen_ || event->type() != QEvent::Paint || !isItemArea(watched)) return false;
        seen_ = true;
        // Runs once the paint in progress, and the frame it belongs to, are done.
        QTimer::singleShot(0, [] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
            std::fflush(stdout);
            _exit(0);
        });
        return false;
    }

private:
    static bool isItemArea(QObject* object) {
        auto* view = qobject_cast<QAbstractScrollArea*>(object->parent());
        return view && view->viewport() == object;
    }

    bool seen_ = false;
};

void installProbe() { QCoreApplication::instance()->installEventFilter(new FirstPaintProbe); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
