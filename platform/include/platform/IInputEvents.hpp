#pragma once

#include <platform/IEvents.hpp>
#include <platform/IGeometry.hpp>
#include <platform/IString.hpp>

#include <cstddef>

/// \file
/// The events of keys and of the mouse.

/// An event of a person's input: which modifier keys were held.
class IInputEvent : public IEvent {
public:
    /// Modifier keys, or-ed together.
    enum Modifiers : unsigned {
        noModifier = 0,  ///< None.
        shift = 1,       ///< Shift.
        ctrl = 2,        ///< Ctrl.
        alt = 4,         ///< Alt.
        meta = 8         ///< Meta (the Super or Windows key).
    };

    /// Input about window with those Modifiers held.
    explicit IInputEvent(unsigned modifiers, IWindow* window = nullptr) : IEvent(window), modifiers_(modifiers) {}
    /// The Modifiers held, or-ed together.
    unsigned modifiers() const noexcept { return modifiers_; }
    /// Whether Shift was held.
    bool isShiftDown() const noexcept { return modifiers_ & shift; }
    /// Whether Ctrl was held.
    bool isCtrlDown() const noexcept { return modifiers_ & ctrl; }
    /// Whether Alt was held.
    bool isAltDown() const noexcept { return modifiers_ & alt; }
    /// Whether Meta was held.
    bool isMetaDown() const noexcept { return modifiers_ & meta; }

private:
    unsigned modifiers_;
};

/// A key pressed while the window had the keyboard.
class IKeyboardEvent : public IInputEvent {
public:
    /// Which key it was.
    enum class Key {
        character,  ///< A key of a character: character() tells which.
        up,         ///< Arrow up.
        down,       ///< Arrow down.
        left,       ///< Arrow left.
        right,      ///< Arrow right.
        pageUp,     ///< Page Up.
        pageDown,   ///< Page Down.
        home,       ///< Home.
        end,        ///< End.
        enter,      ///< Enter or Return.
        space,      ///< The space bar.
        escape,     ///< Escape.
        tab,        ///< Tab, with Shift too.
        backspace,  ///< Backspace.
        deleteKey,  ///< Delete.
        insert,     ///< Insert.
        menu,       ///< The context-menu key.
        copy,       ///< A keyboard's own Copy key.
        function,   ///< F1, F2 and on: functionNumber() tells which.
        other       ///< Any other key; text() may still say what it types.
    };

    /// A press of key with those Modifiers, which typed text (UTF-8); the
    /// key's own character, without the modifiers (0 for none), and the
    /// number of a function key (0 for another key).
    IKeyboardEvent(Key key, unsigned modifiers, const IString& text, char32_t character = 0, unsigned functionNumber = 0,
                   IWindow* window = nullptr)
        : IInputEvent(modifiers, window), key_(key), text_(text), character_(character), function_(functionNumber) {}
    /// The key.
    Key key() const noexcept { return key_; }
    /// What the key types, UTF-8, as the desktop makes of it with the
    /// modifiers held ("A" for Shift+A, a control character for some Ctrl
    /// keys); empty for most keys that type nothing.
    const IString& text() const noexcept { return text_; }
    /// The character of a Key::character key itself, whatever the modifiers,
    /// letters in lower case: U'c' for C, Shift+C and Ctrl+C alike. 0 for
    /// other keys, and where the desktop does not tell.
    char32_t character() const noexcept { return character_; }
    /// The number of a Key::function key: 1 for F1, 2 for F2, and on; 0 for other keys.
    unsigned functionNumber() const noexcept { return function_; }

private:
    Key key_;
    IString text_;
    char32_t character_;
    unsigned function_;
};

/// A press, release or double click of a mouse button over a window.
class IMouseEvent : public IInputEvent {
public:
    /// Which button.
    enum class Button {
        none,    ///< No button: a wheel, or a request by the keyboard.
        left,    ///< The left (first) button.
        middle,  ///< The middle button, or a pressed wheel.
        right    ///< The right (second) button.
    };

    /// Button at position with those Modifiers held, over item itemIndex of
    /// a list box (std::size_t(-1) for none).
    IMouseEvent(Button button, const IPoint& position, unsigned modifiers, std::size_t itemIndex, IWindow* window = nullptr)
        : IInputEvent(modifiers, window), button_(button), position_(position), item_(itemIndex) {}
    /// The button.
    Button button() const noexcept { return button_; }
    /// Where the pointer was, in presentation-space units: for a list box,
    /// from the bottom left of its item area, y up, as its items are drawn.
    /// It may lie outside the area while a button is held.
    IPoint position() const noexcept { return position_; }
    /// For a list box, the index of the item at position();
    /// std::size_t(-1) (IListBox::notFound) when no item is there.
    std::size_t itemIndex() const noexcept { return item_; }

private:
    Button button_;
    IPoint position_;
    std::size_t item_;
};

/// A turn of a mouse wheel over a window.
class IMouseWheelEvent : public IMouseEvent {
public:
    /// A turn of turn eighths of a degree along and sideways across (see
    /// turn() and turnSideways()); the rest as IMouseEvent.
    IMouseWheelEvent(int turn, int sideways, const IPoint& position, unsigned modifiers, std::size_t itemIndex,
                     IWindow* window = nullptr)
        : IMouseEvent(Button::none, position, modifiers, itemIndex, window), turn_(turn), sideways_(sideways) {}
    /// How far the wheel turned, in eighths of a degree (120 for a notch of
    /// most mice, less for a touchpad's smooth scrolling); positive away from
    /// the person, which scrolls towards the start of a list.
    int turn() const noexcept { return turn_; }
    /// How far a sideways wheel or a touchpad turned, in eighths of a
    /// degree; positive to the left.
    int turnSideways() const noexcept { return sideways_; }

private:
    int turn_;
    int sideways_;
};

/// A request for a context menu, as the desktop has a person make it: with
/// the right mouse button, or with the keyboard (the context-menu key).
class IContextMenuEvent : public IMouseEvent {
public:
    /// A request by the keyboard or by the pointer, at position; the rest as
    /// IMouseEvent.
    IContextMenuEvent(bool fromKeyboard, const IPoint& position, unsigned modifiers, std::size_t itemIndex,
                      IWindow* window = nullptr)
        : IMouseEvent(fromKeyboard ? Button::none : Button::right, position, modifiers, itemIndex, window),
          fromKeyboard_(fromKeyboard) {}
    /// Whether the keyboard asked. Then, for a list box, itemIndex() is the
    /// keyboard's row (IListBox::notFound in an empty list) and position()
    /// the middle of the part of that row that shows, or of the item area
    /// when none of it does; by the pointer, both are the pointer's.
    bool isFromKeyboard() const noexcept { return fromKeyboard_; }

private:
    bool fromKeyboard_;
};
