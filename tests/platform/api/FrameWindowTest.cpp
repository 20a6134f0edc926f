#include "WindowTestSupport.hpp"

#include "qt/QtAccess.hpp"

#include <platform/IApplication.hpp>

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

int screenBottom() {
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.top() + screen.height();
}

struct PlaceCase {
    const char* shows;
    unsigned char creation;
    IRectangle rect;
    friend void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.shows; }
};

class FramePlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(FramePlacement, MoveSizeToAndRectRoundTripFromTheBottomOfTheScreen) {
    IFrameWindow frame(1, GetParam().creation);
    const IRectangle& rect = GetParam().rect;
    frame.moveSizeTo(rect);
    frame.show();
    pumpEvents();
    EXPECT_EQ(frame.rect(), rect);
    EXPECT_EQ(qtWidget(frame.handle())->geometry(), QRect(rect.left(), screenBottom() - rect.top(), rect.width(), rect.height()));
    // Placing it again works also for a frame of fixed size.
    IRectangle moved(rect.left() + 10, rect.bottom() + 20, rect.right() + 40, rect.top() + 50);
    frame.moveSizeTo(moved);
    EXPECT_EQ(frame.rect(), moved);
}

INSTANTIATE_TEST_SUITE_P(Frames, FramePlacement,
                         testing::Values(PlaceCase{"sizingBorder", IFrameWindow::sizingBorder, IRectangle(100, 100, 300, 400)},
                                         PlaceCase{"thinBorder", IFrameWindow::thinBorder, IRectangle(100, 100, 300, 400)},
                                         PlaceCase{"noBorder", IFrameWindow::noBorder, IRectangle(0, 0, 50, 40)},
                                         PlaceCase{"smallerThanTheClientWouldLike", 2, IRectangle(5, 5, 25, 25)}),
                         [](const auto& info) { return std::string(info.param.shows); });

struct BorderCase {
    const char* shows;
    unsigned char creation;
    bool resizable;
    bool frameless;
    friend void PrintTo(const BorderCase& c, std::ostream* out) { *out << c.shows; }
};

class FrameBorder : public testing::TestWithParam<BorderCase> {};

TEST_P(FrameBorder, TheCreationValueChoosesTheBorder) {
    IFrameWindow frame(1, GetParam().creation);
    frame.moveSizeTo(IRectangle(0, 0, 200, 100));
    QWidget* widget = qtWidget(frame.handle());
    EXPECT_EQ(widget->minimumSize() != widget->maximumSize(), GetParam().resizable);
    EXPECT_EQ(widget->windowFlags().testFlag(Qt::FramelessWindowHint), GetParam().frameless);
}

INSTANTIATE_TEST_SUITE_P(Creation, FrameBorder,
                         testing::Values(BorderCase{"none", 0, true, true}, BorderCase{"thinIsFixed", 1, false, false},
                                         BorderCase{"sizing", 2, true, false}, BorderCase{"largerIsSizing", 7, true, false}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST(FrameClient, FillsTheFrameAndFollowsItsSize) {
    IFrameWindow frame(1);
    IListBox list(2, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    frame.setClient(&list);
    EXPECT_EQ(frame.client(), &list);
    frame.moveSizeTo(IRectangle(100, 100, 300, 400));
    frame.show();
    pumpEvents();
    EXPECT_EQ(list.rect(), IRectangle(0, 0, 200, 300));
    frame.moveSizeTo(IRectangle(100, 100, 450, 250));
    pumpEvents();
    EXPECT_EQ(list.rect(), IRectangle(0, 0, 350, 150));
}

TEST(FrameClient, AWindowMadeElsewhereMovesIntoTheFrame) {
    IFrameWindow frame(1);
    IListBox list(2, nullptr, nullptr, IRectangle(0, 0, 10, 10), IListBox::visible);
    frame.setClient(&list);
    frame.moveSizeTo(IRectangle(0, 0, 120, 80));
    frame.show();
    pumpEvents();
    EXPECT_EQ(list.parentHandle(), frame.handle());
    EXPECT_EQ(IWindow::handleWithId(2, frame.handle()), list.handle());
    EXPECT_EQ(list.rect(), IRectangle(0, 0, 120, 80));
}

TEST(FrameClient, ShowAndFocusGiveTheClientTheKeyboard) {
    IFrameWindow frame(1);
    IListBox list(2, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    frame.setClient(&list);
    frame.moveSizeTo(IRectangle(100, 100, 300, 400));
    frame.show(true);
    frame.setFocus();
    pumpEvents();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(list.hasFocus());
}

// Whether the application's event loop has been told to end: a loop started
// after that returns at once with -1, otherwise it runs until its own quit.
bool loopToldToEnd() {
    QEventLoop probe;
    QTimer::singleShot(0, &probe, &QEventLoop::quit);
    return probe.exec() == -1;
}

// Runs the application's loop with steps, the first of them as soon as it
// runs; ends the loop after the steps if nothing else did.
void runWith(const std::function<void()>& steps) {
    QTimer::singleShot(0, [&] {
        steps();
        if (!loopToldToEnd()) QCoreApplication::exit(0);
    });
    IApplication::current().run();
}

TEST(ApplicationLoop, ClosingTheFrameEndsRun) {
    IFrameWindow frame(1);
    frame.moveSizeTo(IRectangle(0, 0, 100, 100));
    frame.show();
    bool ended = false;
    runWith([&] {
        frame.close();
        ended = loopToldToEnd();
    });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(frame.isVisible());
}

TEST(ApplicationLoop, RunEndsOnlyWhenTheLastFrameCloses) {
    IFrameWindow first(1), second(2);
    first.show();
    second.show();
    bool endedEarly = true, ended = false;
    runWith([&] {
        first.close();
        endedEarly = loopToldToEnd();
        second.close();
        ended = loopToldToEnd();
    });
    EXPECT_FALSE(endedEarly) << "run ended while a frame was still open";
    EXPECT_TRUE(ended);
}

TEST(ApplicationLoop, AListBoxWithoutParentDoesNotKeepRunAlive) {
    IListBox loose(3, nullptr, nullptr, IRectangle(0, 0, 50, 50), IListBox::visible);
    IFrameWindow frame(1);
    frame.show();
    bool ended = false;
    runWith([&] {
        frame.close();
        ended = loopToldToEnd();
    });
    EXPECT_TRUE(ended);
}

}  // namespace
