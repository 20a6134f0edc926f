// An object outlives its window safely: once the window is gone, by
// whichever way it went, every question answers 0, false or an empty value,
// never what the window held, and the handle stays the same.

#include "WindowTestSupport.hpp"

#include <platform/IFont.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

// Not 0, because 0 is what id() answers once the window is gone.
constexpr ULONG listId = 5;

// A list box of many rows, the second selected, scrolled, owner-drawn, in a
// font of its own, whose window is then taken from under the object that asks.
class GoingListBox {
public:
    // The cases are owned and deleted through pointers to this base, so the destructor must be
    // virtual.
    virtual ~GoingListBox() = default;
    IListBox& list() { return *list_; }
    // Takes the window away by the way the derived class stands for, and leaves the object behind
    // list() alive to be asked.
    virtual void go() = 0;

protected:
    // Derived constructors call this once list_ is set. The state must differ from what a list
    // without a window answers: 102 items, data 42, row 1 selected, multiple selection, a font of
    // 31 points. A new question about the list needs its own distinct state here.
    void fill() {
        list_->setOwnerDraw();
        list_->setSelectionStyle(IListBox::SelectionStyle::multiple);
        list_->addItem("first");
        list_->addItem("second");
        for (int row = 0; row < 100; ++row) list_->addItem("more");
        list_->setItemData(1, 42);
        list_->select(1);
        list_->setFont(IFont("", 31));
        frame_->setClient(list_.get());
        frame_->moveSizeTo(IRectangle(100, 100, 300, 400));
        frame_->show();
        frame_->setFocus();
        TestDriver::pumpEvents();
        // Scrolling comes last, after the frame is shown and its events are pumped, so that the
        // list has its place and its rows by then.
        list_->setTop(10);
    }

    std::unique_ptr<IFrameWindow> frame_ = std::make_unique<IFrameWindow>(1);
    std::unique_ptr<IListBox> list_;
};

class WithItsFrame : public GoingListBox {
public:
    WithItsFrame() {
        list_ = std::make_unique<IListBox>(listId, frame_.get(), frame_.get(), IRectangle(0, 0, 200, 100), IListBox::defaultStyle());
        fill();
    }
    // The list's window is a child of the frame, so it goes when the frame does, while list_ still
    // holds the object.
    void go() override { frame_.reset(); }
};

class ByDestroyWindow : public GoingListBox {
public:
    ByDestroyWindow() {
        // The window is made first, without an object, and list_ is then attached to its handle.
        list_ = std::make_unique<IListBox>(IListBox::createWindow(listId, frame_->handle(), frame_->handle(), IRectangle()));
        fill();
    }
    // The window is destroyed through its handle, without a call on the object that stands for it.
    void go() override { IWindow::destroyWindow(list_->handle()); }
};

class WithItsCreator : public GoingListBox {
public:
    WithItsCreator() {
        creator_ = std::make_unique<IListBox>(listId, frame_.get(), frame_.get(), IRectangle(), IListBox::defaultStyle());
        // Two objects now stand for one window: creator_ made it, and list_ is attached to it by
        // its handle. Destroying the creator takes the window from the other.
        list_ = std::make_unique<IListBox>(creator_->handle());
        fill();
    }
    void go() override { creator_.reset(); }

private:
    std::unique_ptr<IListBox> creator_;
};

struct WayOfGoing {
    const char* name;
    // A function rather than a finished object, so that each test builds a list box of its own
    // that no earlier test has taken the window from.
    std::function<std::unique_ptr<GoingListBox>()> make;
    friend void PrintTo(const WayOfGoing& way, std::ostream* out) { *out << way.name; }
};

const WayOfGoing waysOfGoing[] = {
    {"WithItsFrame", [] { return std::make_unique<WithItsFrame>(); }},
    {"ByDestroyWindow", [] { return std::make_unique<ByDestroyWindow>(); }},
    {"WithItsCreator", [] { return std::make_unique<WithItsCreator>(); }},
};

struct Question {
    const char* asks;
    // True when the list answers as it would with no window. The same function is asked before the
    // window goes, when it must be false, and again afterwards, when it must be true.
    std::function<bool(const IListBox&)> answersAsForNoWindow;
};

// Colours and the font are the window system's defaults, as for no window.
const Question questions[] = {
    {"id", [](const IListBox& l) { return l.id() == 0; }},
    {"parentHandle", [](const IListBox& l) { return !l.parentHandle().isValid(); }},
    {"ownerHandle", [](const IListBox& l) { return !l.ownerHandle().isValid(); }},
    {"rect", [](const IListBox& l) { return l.rect() == IRectangle(); }},
    {"isVisible", [](const IListBox& l) { return !l.isVisible(); }},
    {"hasFocus", [](const IListBox& l) { return !l.hasFocus(); }},
    {"font", [](const IListBox& l) { return l.font().pointSize() == IFont(nullptr).pointSize(); }},
    {"isOwnerDraw", [](const IListBox& l) { return !l.isOwnerDraw(); }},
    {"count", [](const IListBox& l) { return l.count() == 0; }},
    {"itemText", [](const IListBox& l) { return l.itemText(0).length() == 0 && l.itemText(1).length() == 0; }},
    {"itemBytes", [](const IListBox& l) { return l.itemBytes(0).empty() && l.itemBytes(1).empty(); }},
    {"itemsGeneration", [](const IListBox& l) { return l.itemsGeneration() == 0; }},
    {"isSelected", [](const IListBox& l) { return !l.isSelected(1); }},
    {"selection", [](const IListBox& l) { return l.selection() == IListBox::notFound; }},
    {"selectedCount", [](const IListBox& l) { return l.selectedCount() == 0; }},
    {"selectedItems", [](const IListBox& l) { return l.selectedItems().empty(); }},
    {"selectionStyle", [](const IListBox& l) { return l.selectionStyle() == IListBox::SelectionStyle::single; }},
    {"itemData", [](const IListBox& l) { return l.itemData(1) == 0; }},
    {"itemsPerPage", [](const IListBox& l) { return l.itemsPerPage() == 0; }},
    {"top", [](const IListBox& l) { return l.top() == 0; }},
};

class GoneListBox : public testing::TestWithParam<WayOfGoing> {};

TEST_P(GoneListBox, EveryQuestionAnswersAsForNoWindow) {
    const std::unique_ptr<GoingListBox> going = GetParam().make();
    IListBox& list = going->list();
    // A question already true here would pass later whatever the list did. For example, count()
    // must be 102 now, not 0, for the later 0 to mean anything.
    for (const Question& question : questions)
        ASSERT_FALSE(question.answersAsForNoWindow(list)) << question.asks << " answers alike before: the case shows nothing";
    // Taken while the window still exists, to be compared with what the object answers after it
    // has gone.
    const IWindowHandle handle = list.handle();
    going->go();
    // If the window were still alive, the answers below would say nothing about a list without
    // one, so the test stops here.
    ASSERT_FALSE(TestDriver::isAlive(handle));
    for (const Question& question : questions) EXPECT_TRUE(question.answersAsForNoWindow(list)) << question.asks;
    EXPECT_EQ(list.handle(), handle) << "the handle stays for the object's life";
    // Measuring text is the exception among the questions: it throws instead of answering 0.
    EXPECT_THROW(list.textWidth("x"), std::logic_error);
}

TEST_P(GoneListBox, ColoursAreTheWindowSystemsDefaults) {
    const std::unique_ptr<GoingListBox> going = GetParam().make();
    going->go();
    const IListBox& list = going->list();
    // The defaults are taken from a new list box whose colours nobody has set, not written down as
    // numbers, since they belong to the window system.
    const IListBox fresh(9, nullptr, nullptr, IRectangle(), IListBox::Style());
    EXPECT_EQ(list.foregroundColor(), fresh.foregroundColor());
    EXPECT_EQ(list.backgroundColor(), fresh.backgroundColor());
    EXPECT_EQ(list.hiliteForegroundColor(), fresh.hiliteForegroundColor());
    EXPECT_EQ(list.hiliteBackgroundColor(), fresh.hiliteBackgroundColor());
}

TEST_P(GoneListBox, EditsThrowAndChangesDoNothing) {
    const std::unique_ptr<GoingListBox> going = GetParam().make();
    going->go();
    IListBox& list = going->list();
    // Calls that add, remove or rewrite an item throw, so that a caller does not take the edit for
    // done.
    EXPECT_THROW(list.addItem("x"), std::logic_error);
    EXPECT_THROW(list.insertItem(0, "x"), std::logic_error);
    EXPECT_THROW(list.remove(0), std::logic_error);
    EXPECT_THROW(list.setItemText(0, "x"), std::logic_error);
    // These calls return the list and must neither throw nor leave a trace. The checks below pick
    // out two: owner drawing stays off although it was just turned on, and the rectangle stays
    // empty although 9 by 9 was asked for.
    list.removeAll().select(0).setTop(1).setOwnerDraw(true).refresh().setFocus().moveSizeTo(IRectangle(0, 0, 9, 9));
    EXPECT_FALSE(list.isOwnerDraw());
    EXPECT_EQ(list.rect(), IRectangle());
}

// Each of the three ways runs each of the three tests, nine in all. A new entry in waysOfGoing is
// picked up here without further change.
INSTANTIATE_TEST_SUITE_P(Ways, GoneListBox, testing::ValuesIn(waysOfGoing), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
