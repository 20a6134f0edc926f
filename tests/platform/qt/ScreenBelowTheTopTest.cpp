// Frames on a screen whose top is 120 pixels below the origin of Qt's
// coordinates: y still grows upward from the screen's bottom edge, 720 in
// Qt's coordinates, not from its height.
#include "QtWindows.hpp"

#include <platform/IFrameWindow.hpp>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ScreenBelowTheTop, AFrameIsPlacedFromTheScreensBottomEdge) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 120, 800, 600)) << "the screen the test is set up for";
    const struct {
        const char* shows;
        IRectangle rect;
        QRect geometry;
    } cases[] = {
        {"a frame in the middle", IRectangle(100, 100, 300, 400), QRect(100, 720 - 400, 200, 300)},
        {"a frame on the bottom edge", IRectangle(0, 0, 200, 100), QRect(0, 620, 200, 100)},
        {"a frame on the top edge", IRectangle(10, 500, 210, 600), QRect(10, 120, 200, 100)},
    };
    for (const auto& c : cases) {
        IFrameWindow frame(1, IFrameWindow::noBorder);
        frame.moveSizeTo(c.rect);
        frame.show();
        pumpEvents();
        EXPECT_EQ(widgetOf(frame).geometry(), c.geometry) << c.shows;
        EXPECT_EQ(frame.rect(), c.rect) << c.shows << ": read back as placed";
    }
}

}  // namespace
