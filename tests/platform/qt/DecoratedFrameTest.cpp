// Frames on a platform that decorates top-level windows (Qt's offscreen
// platform as it comes: two pixels on each side): position and size name the
// whole window, decorations included.
#include "QtWindows.hpp"
#include "WindowTestSupport.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Turns a rectangle measured upward from the bottom of the screen into Qt's, measured downward
// from the top. On a screen 800 high that starts at 0, the rectangle (100, 100, 300, 400) has its
// top at 400 and becomes x 100, y 800 - 400 = 400, 200 wide and 300 high.
QRect qtRect(const IRectangle& rect) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return QRect(rect.left(), screen.top() + screen.height() - rect.top(), rect.width(), rect.height());
}

TEST(DecoratedFrame, TheWholeWindowTakesThePlaceAndTheClientWhatIsLeft) {
    IFrameWindow frame(1);
    IListBox list(2, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    frame.setClient(&list);
    const IRectangle place(100, 100, 300, 400);
    frame.moveSizeTo(place);
    frame.show();
    pumpEvents();
    QWidget* widget = &widgetOf(frame);
    const QMargins decorations = widget->windowHandle()->frameMargins();
    // Without margins the whole window and its client area would coincide, and the checks below
    // could pass with the decorations ignored.
    ASSERT_FALSE(decorations.isNull()) << "the platform does not decorate windows";
    EXPECT_EQ(widget->frameGeometry(), qtRect(place));
    EXPECT_EQ(frame.rect(), place);
    // With two pixels on each side the client keeps 200 - 4 = 196 by 300 - 4 = 296.
    EXPECT_EQ(list.rect(), IRectangle(0, 0, 200 - decorations.left() - decorations.right(),
                                      300 - decorations.top() - decorations.bottom()));

    // Placed again while shown.
    const IRectangle moved(20, 30, 270, 190);
    frame.moveSizeTo(moved);
    pumpEvents();
    EXPECT_EQ(frame.rect(), moved);
    EXPECT_EQ(widget->frameGeometry(), qtRect(moved));
}

TEST(DecoratedFrame, AFrameOfFixedSizeKeepsItsWholeSize) {
    IFrameWindow frame(1, IFrameWindow::thinBorder);
    frame.show();
    pumpEvents();
    const IRectangle place(10, 10, 130, 90);
    frame.moveSizeTo(place);
    pumpEvents();
    QWidget* widget = &widgetOf(frame);
    EXPECT_EQ(frame.rect(), place);
    // Equal limits are how Qt fixes a widget's size. They leave the decorations out, while the 120
    // by 80 below takes them in.
    EXPECT_EQ(widget->minimumSize(), widget->maximumSize());
    EXPECT_EQ(widget->frameGeometry().size(), QSize(120, 80));
}

}  // namespace
