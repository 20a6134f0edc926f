// What the program's keyboard and mouse handlers hear of a list box's input,
// and that what they take the list box leaves alone.
#include "WindowTestSupport.hpp"

#include <platform/IKeyboardHandler.hpp>
#include <platform/IMouseHandler.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Key = TestDriver::Key;
using Button = IMouseEvent::Button;
constexpr std::size_t none = IListBox::notFound;
constexpr int itemHeight = 20;

// A copy of what a key event answers, so that a whole event can be compared and printed at once
// after the handler has returned.
struct HeardKey {
    IKeyboardEvent::Key key;
    unsigned modifiers;
    // The text the key types, empty for keys such as Down. Shift and control change it: D with
    // shift is "D", with control the character 4.
    std::string text;
    // The character of the key itself, whatever modifiers are held: 'd' for both shift D and
    // control D. It is 0 for keys that are not of the kind character, space included.
    char32_t character;
    // 5 for F5, and 0 for a key that is no function key.
    unsigned functionNumber;
    friend bool operator==(const HeardKey&, const HeardKey&) = default;
    friend void PrintTo(const HeardKey& k, std::ostream* out) {
        *out << "key " << int(k.key) << " modifiers " << k.modifiers << " text '" << k.text << "' character "
             << unsigned(k.character) << " F" << k.functionNumber;
    }
};

// Records every key before it asks takes, so a key is on record even when takes throws.
class RecordingKeyboardHandler : public IKeyboardHandler {
public:
    bool keyPressed(IKeyboardEvent& event) override {
        keys.push_back({event.key(), event.modifiers(), std::string(event.text().view()), event.character(), event.functionNumber()});
        windows.push_back(event.window());
        return takes(event);
    }
    // Decides the answer of keyPressed. By default it takes nothing, and the key goes on to the
    // next handler and the list box.
    std::function<bool(const IKeyboardEvent&)> takes = [](const IKeyboardEvent&) { return false; };
    std::vector<HeardKey> keys;
    std::vector<IWindow*> windows;
};

// One entry of the mouse handler as it was called.
struct Heard {
    std::string entry;
    Button button;
    std::size_t item;
    // Zero by default, so that expected entries without modifiers can leave it out.
    unsigned modifiers = 0;
    friend bool operator==(const Heard&, const Heard&) = default;
    friend void PrintTo(const Heard& h, std::ostream* out) {
        *out << h.entry << " button " << int(h.button) << " item " << h.item << " modifiers " << h.modifiers;
    }
};

// Each entry of the mouse handler goes through heard, which records it and answers whether the
// test wants it taken. The entries calls, positions and windows grow together, so one index names
// the same event in all three. The turns and fromKeyboard lists grow only with their own kind of
// event and need an index of their own.
class RecordingMouseHandler : public IMouseHandler {
public:
    bool buttonPressed(IMouseEvent& event) override { return heard("pressed", event); }
    bool buttonReleased(IMouseEvent& event) override { return heard("released", event); }
    bool doubleClicked(IMouseEvent& event) override { return heard("doubleClicked", event); }
    bool wheelTurned(IMouseWheelEvent& event) override {
        turns.push_back(event.turn());
        return heard("wheel", event);
    }
    bool contextMenuRequested(IContextMenuEvent& event) override {
        fromKeyboard.push_back(event.isFromKeyboard());
        return heard("contextMenu", event);
    }

    std::vector<std::string> takes;  // the entries that answer true
    std::vector<Heard> calls;
    std::vector<IPoint> positions;
    std::vector<int> turns;
    std::vector<bool> fromKeyboard;
    std::vector<IWindow*> windows;

private:
    // Recording comes first and does not depend on the answer, so events that are passed on are
    // found in calls as well.
    bool heard(const std::string& entry, const IMouseEvent& event) {
        calls.push_back({entry, event.button(), event.itemIndex(), event.modifiers()});
        positions.push_back(event.position());
        windows.push_back(event.window());
        return std::find(takes.begin(), takes.end(), entry) != takes.end();
    }
};

// Ten items in rows 20 high, with the keyboard on the list and one recording handler of each kind
// attached. The handlers take nothing until a test says so.
class InputHandlers : public testing::Test {
protected:
    void SetUp() override {
        // Set before items are added and drawn, because pointOfRow counts on rows of this height.
        box.handler.size = {300, itemHeight};
        box.addItems(10);
        box.frame.setFocus();
        grabItems(box.list);
        // Attached after the list was shown and given the focus, so that the tests start with
        // empty records.
        keys.handleEventsFor(&box.list);
        mouse.handleEventsFor(&box.list);
    }
    // A point 5 pixels into the row, counted from the top: row 3 gives y 65. Right only while the
    // list is not scrolled.
    IPoint pointOfRow(std::size_t row) const { return {10, LONG(row) * itemHeight + 5}; }
    // Needed to turn y round: the driver's points count down from the top, the events' positions
    // count up from the bottom.
    LONG areaHeight() const { return TestDriver::areaSize(box.list).height; }

    FramedListBox box;
    RecordingKeyboardHandler keys;
    RecordingMouseHandler mouse;
};

struct KeyCase {
    const char* shows;
    std::function<void(const IListBox&)> press;
    HeardKey heard;
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.shows; }
};

class KeysHeard : public InputHandlers, public testing::WithParamInterface<KeyCase> {};

// Only the first key heard is compared, and it must name the list box as its window.
TEST_P(KeysHeard, AsTheyWerePressed) {
    GetParam().press(box.list);
    ASSERT_FALSE(keys.keys.empty());
    EXPECT_EQ(keys.keys.front(), GetParam().heard);
    EXPECT_EQ(keys.windows.front(), &box.list);
}

using K = IKeyboardEvent::Key;
// The modifiers as events report them, which are other constants than those the driver presses
// keys with.
constexpr unsigned shiftHeld = IInputEvent::shift, ctrlHeld = IInputEvent::ctrl;

// The expected values are key, modifiers, text, character and function number. Control D shows why
// text and character are kept apart: the text is the control character, the character is still
// 'd'.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysHeard,
    testing::Values(KeyCase{"down", [](const IListBox& l) { TestDriver::pressKey(l, Key::Down); }, {K::down, 0, "", 0, 0}},
                    KeyCase{"shiftDown", [](const IListBox& l) { TestDriver::pressKey(l, Key::Down, TestDriver::shift); },
                            {K::down, shiftHeld, "", 0, 0}},
                    KeyCase{"delete", [](const IListBox& l) { TestDriver::pressKey(l, Key::Delete); }, {K::deleteKey, 0, "", 0, 0}},
                    KeyCase{"space", [](const IListBox& l) { TestDriver::pressKey(l, Key::Space); }, {K::space, 0, " ", 0, 0}},
                    KeyCase{"aLetter", [](const IListBox& l) { TestDriver::typeText(l, "x"); }, {K::character, 0, "x", U'x', 0}},
                    KeyCase{"ctrlD", [](const IListBox& l) { TestDriver::pressCharacter(l, 'd', TestDriver::control); },
                            {K::character, ctrlHeld, "\x04", U'd', 0}},
                    KeyCase{"shiftD", [](const IListBox& l) { TestDriver::pressCharacter(l, 'd', TestDriver::shift); },
                            {K::character, shiftHeld, "D", U'd', 0}},
                    KeyCase{"f5", [](const IListBox& l) { TestDriver::pressFunctionKey(l, 5); }, {K::function, 0, "", 0, 5}},
                    KeyCase{"ctrlF12", [](const IListBox& l) { TestDriver::pressFunctionKey(l, 12, TestDriver::control); },
                            {K::function, ctrlHeld, "", 0, 12}},
                    KeyCase{"theMenuKey", [](const IListBox& l) { TestDriver::pressKey(l, Key::Menu); }, {K::menu, 0, "", 0, 0}}),
    [](const auto& info) { return std::string(info.param.shows); });

struct TakenCase {
    const char* shows;
    std::function<void(const IListBox&)> press;  // with item 4 selected and the clipboard "before"
    bool listActsWhenNotTaken;                    // the selection or the clipboard changes
    friend void PrintTo(const TakenCase& c, std::ostream* out) { *out << c.shows; }
};

class AKeyTaken : public InputHandlers, public testing::WithParamInterface<TakenCase> {};

// The fault it catches: the list box moved, copied or searched by a key a
// handler had already used for something of its own.
TEST_P(AKeyTaken, IsLeftAloneByTheListBox) {
    for (const bool taken : {false, true}) {
        // Both are set again in each round, because the round before may have changed them.
        box.list.select(4);
        TestDriver::setClipboardText("before");
        keys.takes = [taken](const IKeyboardEvent&) { return taken; };
        GetParam().press(box.list);
        // One test for all cases: a move, typing or control Space shows in the selection, a copy
        // in the clipboard.
        const bool acted = box.list.selection() != 4 || TestDriver::clipboardText() != "before";
        // The list box may act only in the round where the handler passed the key on, and only for
        // keys that mean something to it.
        EXPECT_EQ(acted, !taken && GetParam().listActsWhenNotTaken) << (taken ? "taken" : "not taken");
    }
}

// Delete is the case with false: the list box does nothing with it of its own, so neither round
// may change anything.
INSTANTIATE_TEST_SUITE_P(Keys, AKeyTaken,
                         testing::Values(TakenCase{"aMove", [](const IListBox& l) { TestDriver::pressKey(l, Key::Down); }, true},
                                         TakenCase{"copy", [](const IListBox& l) { TestDriver::pressKey(l, Key::Copy); }, true},
                                         TakenCase{"ctrlSpace",
                                                   [](const IListBox& l) { TestDriver::pressKey(l, Key::Space, TestDriver::control); },
                                                   true},
                                         TakenCase{"typing", [](const IListBox& l) { TestDriver::typeText(l, "item 7"); }, true},
                                         TakenCase{"delete", [](const IListBox& l) { TestDriver::pressKey(l, Key::Delete); }, false}),
                         [](const auto& info) { return std::string(info.param.shows); });

TEST_F(InputHandlers, KeyHandlersAreAskedTheLastAttachedFirstUntilOneTakesTheKey) {
    RecordingKeyboardHandler later;
    later.handleEventsFor(&box.list);
    // Takes Up alone. The later handler therefore hears both keys, and the first one only Down.
    later.takes = [](const IKeyboardEvent& event) { return event.key() == IKeyboardEvent::Key::up; };
    TestDriver::pressKey(box.list, Key::Up);
    TestDriver::pressKey(box.list, Key::Down);
    EXPECT_EQ(later.keys.size(), 2u);
    ASSERT_EQ(keys.keys.size(), 1u) << "the one attached first heard the key the later one took";
    EXPECT_EQ(keys.keys.front().key, IKeyboardEvent::Key::down);
}

// An exception counts as an answer of false: the list box still moves from 4 to 5, and the log
// names the entry that failed along with the message.
TEST_F(InputHandlers, AKeyHandlerThatFailsLeavesTheKeyToTheListBox) {
    // The return type is spelled out because a lambda that only throws would return void, which
    // does not fit takes.
    keys.takes = [](const IKeyboardEvent&) -> bool { throw std::runtime_error("broken"); };
    box.list.select(4);
    testing::internal::CaptureStderr();
    TestDriver::pressKey(box.list, Key::Down);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(box.list.selection(), 5u);
    EXPECT_NE(errors.find("keyPressed: broken"), std::string::npos) << errors;
}

// The press and the release each carry the item and the modifiers held. The driver's y 65 comes
// back as areaHeight() - 1 - 65, so in an area 200 high the handler would be told 134.
TEST_F(InputHandlers, AClickIsAPressAndAReleaseOverTheItemUnderThePointer) {
    TestDriver::click(box.list, pointOfRow(3), TestDriver::control);
    EXPECT_EQ(mouse.calls, (std::vector<Heard>{{"pressed", Button::left, 3, ctrlHeld}, {"released", Button::left, 3, ctrlHeld}}));
    ASSERT_EQ(mouse.positions.size(), 2u);
    // A terminal tells the middle of the cell pressed.
    if (!TestDriver::showsCells())
        EXPECT_EQ(mouse.positions.front(), (IPoint{10, areaHeight() - 1 - (3 * itemHeight + 5)})) << "y up, as items are drawn";
    EXPECT_EQ(mouse.windows.front(), &box.list);
    mouse.calls.clear();
    // Ten rows of 20 end at y 200, so y 300 is over no item and the handler is told notFound.
    TestDriver::click(box.list, {10, 15 * itemHeight}, TestDriver::noModifier, TestDriver::Button::Middle);
    EXPECT_EQ(mouse.calls, (std::vector<Heard>{{"pressed", Button::middle, none}, {"released", Button::middle, none}}))
        << "below the last item";
}

TEST_F(InputHandlers, APressTakenSelectsNothing) {
    mouse.takes = {"pressed"};
    box.list.select(1);
    TestDriver::click(box.list, pointOfRow(3));
    EXPECT_EQ(box.list.selection(), 1u);
    // The same click with nothing taken selects row 3, which shows that it was the answer that
    // held the selection at 1.
    mouse.takes.clear();
    TestDriver::click(box.list, pointOfRow(3));
    EXPECT_EQ(box.list.selection(), 3u);
}

// The select handler stands for what the list box would do by itself. While the double click is
// taken it hears no activation, and once it is passed on it hears exactly one, for item 2.
TEST_F(InputHandlers, ADoubleClickIsToldInPlaceOfItsSecondPressAndTakingItActivatesNothing) {
    RecordingSelectHandler selections;
    selections.handleEventsFor(&box.list);
    mouse.takes = {"doubleClicked"};
    TestDriver::doubleClick(box.list, pointOfRow(2));
    EXPECT_EQ(mouse.calls, (std::vector<Heard>{{"pressed", Button::left, 2},
                                               {"released", Button::left, 2},
                                               {"doubleClicked", Button::left, 2},
                                               {"released", Button::left, 2}}));
    EXPECT_TRUE(selections.activations.empty());
    mouse.takes.clear();
    TestDriver::doubleClick(box.list, pointOfRow(2));
    EXPECT_EQ(selections.activations, std::vector<std::size_t>{2});
}

TEST_F(InputHandlers, AWheelTurnTakenScrollsNothing) {
    // Ten items may all fit in the window. A hundred more make sure that there is something to
    // scroll.
    box.addItems(100);
    mouse.takes = {"wheel"};
    TestDriver::turnWheel(box.list, pointOfRow(1), 2);
    EXPECT_EQ(box.list.top(), 0u);
    // Both steps arrive as one event, with the item under the pointer and no button. Its turn is
    // -240, which is 120 a step.
    EXPECT_EQ(mouse.calls, (std::vector<Heard>{{"wheel", Button::none, 1}}));
    EXPECT_EQ(mouse.turns, std::vector<int>{-240}) << "towards the end of the list";
    mouse.takes.clear();
    TestDriver::turnWheel(box.list, pointOfRow(1), 2);
    // The control: the same turn scrolls when no handler takes it.
    EXPECT_GT(box.list.top(), 0u);
}

TEST_F(InputHandlers, TheRightButtonSelectsTheItemAndAsksForAContextMenuAboutIt) {
    TestDriver::click(box.list, pointOfRow(6), TestDriver::noModifier, TestDriver::Button::Right);
    // The request comes between press and release, and all three name item 6 although it was not
    // selected before the click.
    EXPECT_EQ(mouse.calls, (std::vector<Heard>{{"pressed", Button::right, 6},
                                               {"contextMenu", Button::right, 6},
                                               {"released", Button::right, 6}}));
    EXPECT_EQ(mouse.fromKeyboard, std::vector<bool>{false});
    // Index 1 is the context menu's entry in calls, and positions runs alongside it.
    if (!TestDriver::showsCells()) EXPECT_EQ(mouse.positions.at(1), (IPoint{10, areaHeight() - 1 - (6 * itemHeight + 5)}));
    EXPECT_EQ(box.list.selection(), 6u);
}

// A menu about the rows selected: the right button on one of them keeps them all.
TEST_F(InputHandlers, TheRightButtonOnOneOfSeveralSelectedItemsKeepsThemAll) {
    // Several items can be selected together only in this style.
    box.list.setSelectionStyle(IListBox::SelectionStyle::extended);
    box.list.setSelected(2).setSelected(3).setSelected(7);
    TestDriver::click(box.list, pointOfRow(3), TestDriver::noModifier, TestDriver::Button::Right);
    EXPECT_EQ(box.list.selectedItems(), (std::vector<std::size_t>{2, 3, 7}));
    // Row 5 is not among the selected ones, so the click replaces all three by it.
    TestDriver::click(box.list, pointOfRow(5), TestDriver::noModifier, TestDriver::Button::Right);
    EXPECT_EQ(box.list.selectedItems(), std::vector<std::size_t>{5}) << "one not selected is selected alone";
}

// By the keyboard the menu is about the keyboard's row, and belongs where it
// shows; the key itself still reaches the keyboard handlers.
TEST_F(InputHandlers, TheContextMenuKeyAsksAboutTheKeyboardsRowWhereItShows) {
    // Selecting an item also puts the keyboard on its row, which the menu key then asks about.
    box.list.select(2);
    TestDriver::pressKey(box.list, Key::Menu);
    EXPECT_EQ(mouse.calls, (std::vector<Heard>{{"contextMenu", Button::none, 2}}));
    EXPECT_EQ(mouse.fromKeyboard, std::vector<bool>{true});
    // Row 2 lies 40 to 59 pixels below the top. With y counted upwards its position must be below
    // areaHeight() - 40 and at least areaHeight() - 60. In an area 200 high that is 140 to 159.
    const LONG rowTop = areaHeight() - 2 * itemHeight, rowBottom = rowTop - itemHeight;
    ASSERT_EQ(mouse.positions.size(), 1u);
    EXPECT_LT(mouse.positions.front().y, rowTop);
    EXPECT_GE(mouse.positions.front().y, rowBottom);
    ASSERT_EQ(keys.keys.size(), 1u);
    EXPECT_EQ(keys.keys.front().key, IKeyboardEvent::Key::menu);

    // With no row to ask about the request still comes, and its item is notFound.
    box.list.removeAll();
    mouse.calls.clear();
    TestDriver::pressKey(box.list, Key::Menu);
    EXPECT_EQ(mouse.calls, (std::vector<Heard>{{"contextMenu", Button::none, none}})) << "an empty list";
}

}  // namespace
