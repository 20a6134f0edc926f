/*
 * Pins down which event ends a native window: its wrapper's destructor, its parent's end, or an
 * explicit destroyWindow. A wrapper built from an id, a parent and an owner owns the window it
 * makes, while one built from an existing handle takes over a window that outlives it. Tests let
 * one side go, then ask the other side and TestDriver::isAlive what is left. On a wrapper whose
 * window has gone, calls must do nothing or answer an empty value.
 */
#include "WindowTestSupport.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(WindowLifetime, DeletingTheWrapperOfATakenOverWindowLeavesTheWindow) {
    IFrameWindow frame(1);
    IWindowHandle window = IListBox::createWindow(5, frame.handle(), frame.handle(), IRectangle());
    {
        IListBox list(window);
        // Declared after list, so it is destroyed first, while the wrapper it is attached to still
        // exists.
        RecordingDrawHandler handler;
        handler.handleEventsFor(&list);
        list.addItem("survives");
    }
    ASSERT_TRUE(TestDriver::isAlive(window));
    // Paints once with wrapper and handler both gone, which would bring out a drawing path that
    // still leads to either.
    grabItems(IListBox(window));
    EXPECT_EQ(IWindow::handleWithId(5, frame.handle()), window);
    EXPECT_EQ(IListBox(window).itemText(0), "survives");
    IWindow::destroyWindow(window);
    EXPECT_FALSE(TestDriver::isAlive(window));
}

TEST(WindowLifetime, DeletingTheWrapperOfACreatedWindowDestroysTheWindow) {
    IFrameWindow frame(1);
    auto list = std::make_unique<IListBox>(5, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    // Copied before the reset, as there is no wrapper left to ask afterwards.
    const IWindowHandle window = list->handle();
    list.reset();
    EXPECT_FALSE(TestDriver::isAlive(window));
    EXPECT_FALSE(IWindow::handleWithId(5, frame.handle()).isValid());
}

TEST(WindowLifetime, AWindowDestroyedWithItsParentLeavesItsWrapperSafe) {
    auto frame = std::make_unique<IFrameWindow>(1);
    IListBox list(5, frame.get(), frame.get(), IRectangle(), IListBox::defaultStyle());
    RecordingDrawHandler handler;
    handler.handleEventsFor(&list);
    list.addItem("text");
    frame->setClient(&list);
    // The parent goes while list is still on the stack, so list's destructor later runs for a
    // window already destroyed.
    frame.reset();
    EXPECT_FALSE(TestDriver::isAlive(list.handle()));
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(list.selection(), IListBox::notFound);
    // The whole chain runs without a window; the rectangle below stays empty although moveSizeTo
    // was given 10 by 10.
    list.select(0).setTop(0).setOwnerDraw().refresh().moveSizeTo(IRectangle(0, 0, 10, 10));
    EXPECT_EQ(list.rect(), IRectangle());
    EXPECT_EQ(list.count(), 0u) << "the items went with the window";
}

TEST(WindowLifetime, AHandlerOutlivingItsWindowIsDetachedFromIt) {
    RecordingDrawHandler handler;
    // Outlives the list as a bare address to ask about; the test itself never reads through it.
    const IListBox* gone = nullptr;
    {
        IListBox list(5, nullptr, nullptr, IRectangle(), IListBox::Style());
        handler.handleEventsFor(&list);
        ASSERT_TRUE(handler.isHandlingEventsFor(&list));
        gone = &list;
    }
    // Its destructor must not reach for the window that is gone.
    EXPECT_FALSE(handler.isHandlingEventsFor(gone));
}

TEST(WindowLifetime, DestroyWindowLeavesAWindowItsObjectOwns) {
    IFrameWindow frame(1);
    IListBox list(5, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    IWindow::destroyWindow(list.handle());
    EXPECT_TRUE(TestDriver::isAlive(list.handle()));
}

TEST(WindowLifetime, DestroyWindowTakesATakenOverWindowFromUnderItsWrapper) {
    IFrameWindow frame(1);
    IListBox list(IListBox::createWindow(5, frame.handle(), frame.handle(), IRectangle()));
    IWindow::destroyWindow(list.handle());
    EXPECT_FALSE(TestDriver::isAlive(list.handle()));
    EXPECT_EQ(list.count(), 0u);
}

TEST(WindowLifetime, TwoWrappersOfOneWindowGoInEitherOrder) {
    IFrameWindow frame(1);
    {
        auto owner = std::make_unique<IListBox>(5, &frame, &frame, IRectangle(), IListBox::defaultStyle());
        IListBox(owner->handle()).addItem("through the second wrapper");
        EXPECT_EQ(owner->itemText(0), "through the second wrapper");
        IListBox second(owner->handle());
        // The temporary wrapper above went before the owner; here the owner goes before `second`,
        // which covers both orders.
        owner.reset();
        EXPECT_FALSE(TestDriver::isAlive(second.handle())) << "the owner took its window along";
        EXPECT_EQ(second.count(), 0u);
    }
    EXPECT_FALSE(IWindow::handleWithId(5, frame.handle()).isValid());
}

}  // namespace
