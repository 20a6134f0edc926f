#pragma once

#include <QObject>

class QWidget;

// Tells when a widget has first been painted since the watch was made: the
// flag goes up as the paint event is delivered, so once processEvents returns
// with it up, the paint is done.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget);

    // Handles events until the widget has been painted; false when that has
    // not happened within ten seconds.
    bool waitForPaint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool painted_ = false;
};
