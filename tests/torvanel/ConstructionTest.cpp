/*
 * Runs the same checks over the ways of constructing a control, which differ in who made the
 * window and so in who must destroy it. Each way starts with owner drawing on, one line per item,
 * no columns and the default grid style of that moment. The later tests cover what initialize
 * resets, that size requests reach the control's own handler, and that deletion through a base
 * class is complete.
 */
#include "ControlFixture.hpp"

#include <platform/IApplication.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class Construction : public ControlTest {};

// The three ways a control comes into being, each into a window of its own.
struct Way {
    const char* name;
    // True when the control made the window itself, so that destroying the control destroys the
    // window too.
    bool ownsWindow;
    std::function<std::unique_ptr<ColumnListBox>(IFrameWindow& frame, ULONG id)> make;
};

const Way ways[] = {
    {"a new list box window", true,
     [](IFrameWindow& frame, ULONG id) {
         return std::make_unique<ColumnListBox>(id, &frame, &frame, IRectangle(0, 0, 200, 100), IListBox::defaultStyle());
     }},
    {"an existing list box taken over by identifier and parent", false,
     [](IFrameWindow& frame, ULONG id) {
         // The window has to exist first: the constructor below gets only the identifier and the
         // parent to find it by.
         IListBox::createWindow(id, frame.handle(), frame.handle(), IRectangle(0, 0, 200, 100));
         return std::make_unique<ColumnListBox>(id, &frame);
     }},
    {"a window taken over by its handle", false,
     [](IFrameWindow& frame, ULONG id) {
         return std::make_unique<ColumnListBox>(IListBox::createWindow(id, frame.handle(), frame.handle(), IRectangle(0, 0, 200, 100)));
     }},
};

TEST_F(Construction, EveryWayGivesAnOwnerDrawnControlOfOneLineWithoutColumns) {
    ULONG id = 500;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        auto box = way.make(frame, id);
        ASSERT_TRUE(box->handle().isValid());
        EXPECT_EQ(box->id(), id);
        EXPECT_TRUE(box->isOwnerDraw());
        EXPECT_TRUE(box->columns().empty());
        EXPECT_EQ(box->gridStyle(), ColumnListBox::GridStyle(1, 0));

        // These controls do not come from makeControl, so the font is set here: 10 + 3 = 13 high,
        // with width 0 because there are no columns.
        setLineHeight(*box, 10, 3);
        IListBoxSizeItemEvent size;
        EXPECT_TRUE(box->setItemSize(size));
        EXPECT_EQ(size.itemSize(), (ISize{0, 13})) << "one line per item";

        // Taken before the reset, since the control cannot be asked for it afterwards and a
        // taken-over window still has to be destroyed.
        const IWindowHandle window = box->handle();
        box.reset();
        EXPECT_EQ(IWindow::handleWithId(id, frame.handle()).isValid(), !way.ownsWindow)
            << "a taken-over window outlives the control";
        if (!way.ownsWindow) IWindow::destroyWindow(window);
        // A new identifier for each way keeps handleWithId from finding the window of another.
        ++id;
    }
}

// A default changed before construction must reach the control by every way:
// one that ignored it would start with the load-time (1, 0).
TEST_F(Construction, EveryWayStartsWithTheDefaultGridStyleAsItIsThen) {
    // Both words differ from the load-time value, so losing either one shows. The fixture puts the
    // old default back.
    const ColumnListBox::GridStyle changed(0x5A, 0xA5);
    ColumnListBox::setDefaultGridStyle(changed);
    ULONG id = 510;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        auto box = way.make(frame, id);
        EXPECT_EQ(box->gridStyle(), changed);
        const IWindowHandle window = box->handle();
        box.reset();
        if (!way.ownsWindow) IWindow::destroyWindow(window);
        ++id;
    }
}

TEST_F(Construction, InitializeTurnsOwnerDrawingOnAndStartsAgainFromOneLine) {
    auto box = makeControl();
    setLineHeight(*box, 10, 3);
    // Four lines would make the height 52, so the 13 expected below shows that initialize reset
    // the count.
    box->setNumberOfLines(4);
    box->setOwnerDraw(false);
    box->initialize();
    EXPECT_TRUE(box->isOwnerDraw());
    IListBoxSizeItemEvent size;
    box->setItemSize(size);
    EXPECT_EQ(size.itemSize(), (ISize{0, 13})) << "the lines per item were not set back to one";
}

// Counts the size requests that reach it, to show whose handler answers them.
class SizeCountingBox : public ColumnListBox {
public:
    using ColumnListBox::ColumnListBox;
    bool setItemSize(IListBoxSizeItemEvent& event) override {
        ++sizeRequests;
        return ColumnListBox::setItemSize(event);
    }
    int sizeRequests = 0;
};

// The test never calls setItemSize itself, so a count above zero means the request came through
// the control's own handling while it was filled, shown or processing events.
TEST_F(Construction, TheControlAnswersItsOwnSizeRequests) {
    SizeCountingBox box(300, &frame, &frame, IRectangle(0, 0, 200, 100), IListBox::visible);
    box.addItem("one");
    box.addItem("two");
    frame.setClient(&box);
    frame.show();
    IApplication::current().processEvents();
    EXPECT_GT(box.sizeRequests, 0);
}

// Tells when the whole control has been destroyed.
class DestructionWatchingBox : public ColumnListBox {
public:
    // The flag is held by reference and written in the destructor, so it must outlive the box.
    DestructionWatchingBox(ULONG id, IWindow* parent, bool& destroyed)
        : ColumnListBox(id, parent, parent, IRectangle(0, 0, 100, 100), IListBox::defaultStyle()), destroyed_(destroyed) {}
    ~DestructionWatchingBox() override { destroyed_ = true; }

private:
    bool& destroyed_;
};

// Deleting through a base pointer reaches ~DestructionWatchingBox only if that base has a virtual
// destructor, hence one deletion through each base.
TEST_F(Construction, DeletingThroughEitherBaseDestroysTheWholeControl) {
    {
        bool destroyed = false;
        IListBox* asListBox = new DestructionWatchingBox(301, &frame, destroyed);
        delete asListBox;
        EXPECT_TRUE(destroyed) << "through the list box";
        EXPECT_FALSE(IWindow::handleWithId(301, frame.handle()).isValid()) << "the window it made goes with it";
    }
    {
        bool destroyed = false;
        IListBoxDrawItemHandler* asHandler = new DestructionWatchingBox(302, &frame, destroyed);
        delete asHandler;
        EXPECT_TRUE(destroyed) << "through the owner-draw handler";
        EXPECT_FALSE(IWindow::handleWithId(302, frame.handle()).isValid());
    }
}

}  // namespace
