// A Qt program and the platform, each holding the other's windows: a
// ColumnListBox in a QMainWindow paints its rows there and takes keys, a Qt
// widget in a platform frame fills it and gets the keyboard, and a widget
// and its platform window name each other.

#include <torvanel/ColumnListBox.hpp>

#include <platform/IFrameWindow.hpp>
#include <platform/IFont.hpp>
#include <platform/IListBoxSelectHandler.hpp>
#include <platform/qt/IQtWindow.hpp>
#include <platform/testing/TestDriver.hpp>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Puts Qt widgets and platform windows inside each other, both ways round, and checks each nesting
// from both sides, with Qt's geometry and parents against the platform's rectangles and handles.
// The list box tests share one main window, in which a key goes to the list box, its selection
// event to the handler, and the new index into the status bar, where the test reads it. The other
// tests build their windows themselves, since they are about who owns a widget and which object
// may go first. Events are pumped after showing, before any layout or focus is read.
class SelectionInStatusBar : public IListBoxSelectHandler {
public:
    explicit SelectionInStatusBar(QStatusBar& bar) : bar_(bar) {}
    bool selectionChanged(IListBoxSelectEvent& event) override {
        // The index counts from 0, so choosing the second row shows "1".
        bar_.showMessage(QString::number(event.index()));
        return true;
    }

private:
    QStatusBar& bar_;
};

// A main window with a menu and a status bar, and a ColumnListBox of three
// rows in the middle.
struct MainWindowWithList {
    MainWindowWithList() {
        window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"));
        window.statusBar()->showMessage(QStringLiteral("none"));
        list.addColumn(2, 60, DT_LEFT);
        list.addColumn(70, 60, DT_RIGHT);
        // The tab parts the texts of the two columns.
        for (const char* row : {"a\t1", "b\t2", "c\t3"}) list.addItem(row);
        handler.handleEventsFor(&list);
        // Qt moves the list box's widget under the main window's layout here, so from now on Qt
        // decides its place and size, not the empty rectangle it was made with.
        window.setCentralWidget(IQtWindow::widgetOf(list));
        window.resize(300, 240);
        window.show();
        // The layout is settled only once the events of show() have run; the tests read sizes
        // right after this.
        TestDriver::pumpEvents();
    }

    // The order of the members matters: each one below uses one above, and they are destroyed in
    // reverse, so the handler goes before the list, the list before its host, and the host before
    // the window it took over.
    QMainWindow window;
    IQtWindow host{&window};
    ColumnListBox list{7, &host, &host, IRectangle(), IListBox::defaultStyle()};
    // statusBar() makes the bar on its first call, so it is there before the constructor's body
    // runs. The window owns it, and the handler only keeps a reference.
    SelectionInStatusBar handler{*window.statusBar()};
};

TEST(ListBoxInAMainWindow, LiesBetweenTheMenuAndTheStatusBar) {
    MainWindowWithList main;
    QWidget* widget = IQtWindow::widgetOf(main.list);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->window(), &main.window);
    EXPECT_EQ(main.window.centralWidget(), widget);
    EXPECT_TRUE(main.list.isVisible());
    // Mapped into the main window's coordinates, which the geometry of the menu bar and of the
    // status bar uses too.
    const QRect inWindow(widget->mapTo(&main.window, QPoint(0, 0)), widget->size());
    // bottom() of a QRect is its last row of pixels, top + height - 1, not the row after it.
    EXPECT_GE(inWindow.top(), main.window.menuBar()->geometry().bottom());
    EXPECT_LE(inWindow.bottom(), main.window.statusBar()->geometry().top());
    EXPECT_EQ(main.list.rect().width(), widget->width()) << "the platform sees the size Qt gave it";
}

TEST(ListBoxInAMainWindow, PaintsItsRows) {
    MainWindowWithList main;
    const TestDriver::Picture picture = TestDriver::grab(main.list);
    ASSERT_GT(picture.height, 0);
    const std::uint32_t background = std::uint32_t(main.list.backgroundColor().asRGBLong());
    // The height of one row of text, from which the test reckons where the first row ends and
    // where the third does.
    const LONG rowHeight = main.list.font().maxAscender() + main.list.font().maxDescender();
    // Ink in the first row's text, none below the last row.
    auto inkBetween = [&](int top, int bottom) {
        // The range is cut at the picture's height, so a caller may pass a bottom beyond it.
        for (int y = top; y < std::min(bottom, picture.height); ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.at(x, y) != background) return true;
        return false;
    };
    EXPECT_TRUE(inkBetween(0, int(rowHeight)));
    // Two pixels of slack after the third row: with rows of 15 the search starts at 47.
    EXPECT_FALSE(inkBetween(int(3 * rowHeight) + 2, picture.height));
}

TEST(ListBoxInAMainWindow, KeysMoveTheSelectionAndTheProgramHearsOfIt) {
    MainWindowWithList main;
    // From the first row, where the keyboard starts, to the second.
    TestDriver::pressKey(main.list, TestDriver::Key::Down);
    EXPECT_EQ(main.list.selection(), 1u);
    // The text was "none" before, so this also shows that the handler was called.
    EXPECT_EQ(main.window.statusBar()->currentMessage(), QStringLiteral("1"));
}

TEST(ListBoxInAMainWindow, ItsParentIsTheTakenOverMainWindow) {
    MainWindowWithList main;
    EXPECT_EQ(main.list.parentHandle(), main.host.handle());
    // Looking the id up under the host must lead to the same window, though Qt has since made it
    // the central widget.
    EXPECT_EQ(IWindow::handleWithId(7, main.host.handle()), main.list.handle());
    EXPECT_EQ(main.host.widget(), &main.window);
}

TEST(ListBoxInAMainWindow, MovedOutOfItsParentByQtItForgetsTheParentThatGoes) {
    QMainWindow window;
    auto parent = std::make_unique<QWidget>();
    auto host = std::make_unique<IQtWindow>(parent.get());
    IListBox list(7, host.get(), host.get(), IRectangle(), IListBox::defaultStyle());
    // This takes the list box's widget out of `parent`. Had it stayed there, Qt would delete it as
    // a child when `parent` goes below.
    window.setCentralWidget(IQtWindow::widgetOf(list));
    // The object that took the parent over goes first and leaves the widget alone, which the
    // unique_ptr then deletes.
    host.reset();
    parent.reset();
    EXPECT_EQ(IQtWindow::widgetOf(list)->window(), &window);
    EXPECT_FALSE(list.parentHandle().isValid()) << "a handle of a parent that went would dangle";
    EXPECT_FALSE(list.ownerHandle().isValid());
}

TEST(QtWidgetInAFrame, FillsTheFrameAndGetsTheKeyboard) {
    IFrameWindow frame(1);
    // Nothing here deletes the edit: it comes to lie under the frame's widget, and Qt deletes
    // children with their parent.
    auto* edit = new QPlainTextEdit;
    IQtWindow client(edit);
    frame.setClient(&client);
    frame.moveSizeTo(IRectangle(100, 100, 400, 300));
    frame.show();
    // The focus is given to the frame, but the client must end up with it.
    frame.setFocus();
    TestDriver::pumpEvents();
    EXPECT_EQ(edit->window(), IQtWindow::widgetOf(frame));
    EXPECT_EQ(edit->size(), IQtWindow::widgetOf(frame)->size());
    EXPECT_TRUE(client.isVisible());
    EXPECT_TRUE(client.hasFocus());
    EXPECT_EQ(client.parentHandle(), frame.handle());
    // Relative to the frame: 400 - 100 = 300 wide and 300 - 100 = 200 high, as a rectangle names
    // two corners, not a corner and a size.
    EXPECT_EQ(client.rect(), IRectangle(0, 0, 300, 200));
}

TEST(QtWidgetInAFrame, MovesAndSizesAsThePlatformSays) {
    QWidget parent;
    parent.resize(200, 100);
    auto* child = new QWidget(&parent);
    IQtWindow window(child);
    window.moveSizeTo(IRectangle(10, 20, 60, 40));
    // The upper edge is 40 above the parent's bottom, so Qt's y is 100 - 40 = 60; the size is 60 -
    // 10 = 50 by 40 - 20 = 20.
    EXPECT_EQ(child->geometry(), QRect(10, 100 - 40, 50, 20)) << "y up from the parent's bottom";
    EXPECT_EQ(window.rect(), IRectangle(10, 20, 60, 40));
}

TEST(Handles, AWidgetAndItsPlatformWindowNameEachOther) {
    QWidget widget;
    const IWindowHandle handle = IQtWindow::handleOf(&widget);
    ASSERT_TRUE(handle.isValid());
    EXPECT_EQ(IQtWindow::handleOf(&widget), handle) << "the same handle every time";
    EXPECT_EQ(IQtWindow::widgetOf(handle), &widget);
    // A short-lived object taking the widget over must find the handle it already has, not make a
    // second one.
    EXPECT_EQ(IQtWindow(&widget).handle(), handle);

    IFrameWindow frame(1);
    IListBox list(2, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    // The same holds for widgets the platform made itself: they lead back to the handle of their
    // own window.
    EXPECT_EQ(IQtWindow::handleOf(IQtWindow::widgetOf(list)), list.handle());
    EXPECT_EQ(IQtWindow::handleOf(IQtWindow::widgetOf(frame)), frame.handle());
}

TEST(Handles, NoWidgetIsNoWindow) {
    EXPECT_FALSE(IQtWindow::handleOf(nullptr).isValid());
    EXPECT_EQ(IQtWindow::widgetOf(IWindowHandle()), nullptr);
    // The lookups answer with nothing, but an object cannot be made without a widget to take over.
    EXPECT_THROW(IQtWindow(nullptr), std::invalid_argument);
}

TEST(Handles, TwoObjectsTakingOneWidgetOverShareItsWindow) {
    QWidget widget;
    auto first = std::make_unique<IQtWindow>(&widget);
    IQtWindow second(&widget);
    EXPECT_EQ(first->handle(), second.handle());
    // The object that goes must not take the shared window with it, so the second one can still
    // find and size the widget.
    first.reset();
    EXPECT_EQ(second.widget(), &widget);
    second.moveSizeTo(IRectangle(0, 0, 40, 30));
    EXPECT_EQ(widget.size(), QSize(40, 30));
}

TEST(Handles, DestroyWindowLeavesTheProgramsWidget) {
    QWidget widget;
    IQtWindow window(&widget);
    // The widget is on the stack and belongs to the program, so the platform must not delete it.
    IWindow::destroyWindow(window.handle());
    EXPECT_EQ(window.widget(), &widget);
}

TEST(Threads, ACallFromAnotherThreadEndsTheProgramNamingIt) {
    QWidget widget;
    IQtWindow::handleOf(&widget);  // this thread, the first to use the platform, is its GUI thread
    // In this style the child process runs the test again from its start, so the call above makes
    // the child's main thread its GUI thread too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The inner handleOf() runs first on the new thread, so it is the call the message names, not
    // widgetOf().
    EXPECT_DEATH(std::thread([&] { IQtWindow::widgetOf(IQtWindow::handleOf(&widget)); }).join(),
                 "IQtWindow::handleOf.* was called on a thread other than the GUI thread");
}

}  // namespace
