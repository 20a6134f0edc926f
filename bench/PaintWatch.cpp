/*
 * An event filter raises a flag at the widget's first paint event, while waitForPaint runs the
 * event loop until it is up or time runs out.
 */
#include "PaintWatch.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

PaintWatch::PaintWatch(QWidget& widget) { widget.installEventFilter(this); }

bool PaintWatch::waitForPaint() {
    QDeadlineTimer deadline(10'000);
    while (!painted_ && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return painted_;
}

bool PaintWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) painted_ = true;
    // Passing the event on lets the widget do its painting.
    return false;
}
