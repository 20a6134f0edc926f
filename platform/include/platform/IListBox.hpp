#pragma once

#include <platform/Export.hpp>
#include <platform/IColor.hpp>
#include <platform/IString.hpp>
#include <platform/IWindow.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

/// \file
/// The list box window.

/// A list box window: a vertical list of text items, scrolled by items, in
/// which a person selects one item or, by its selection style, several. With
/// owner drawing on, the list box asks the owner-draw handlers attached to it
/// (IListBoxDrawItemHandler) for the size of its items and to draw each item.
///
/// An item's text is bytes, kept as given up to its zero and decoded as
/// UTF-8 only when drawn; beside it, each item keeps a value of the
/// program's (setItemData()). The items, their values and the selection
/// belong to the window, not to the object: an object that takes the window
/// over sees them, they stay with the window when a taking-over object goes,
/// and they go with the window. All calls run on the GUI thread only.
///
/// Besides the select handlers (IListBoxSelectHandler), a list box tells
/// keyboard handlers (IKeyboardHandler) and mouse handlers (IMouseHandler) of
/// its input before it acts on it, and scroll handlers
/// (IListBoxScrollHandler) of a new top item.
class PLATFORM_EXPORT IListBox : public IWindow {
public:
    /// The style flags a list box window is made with.
    class Style {
    public:
        /// The style of these flags.
        constexpr explicit Style(ULONG flags = 0) : flags_(flags) {}
        /// The flags.
        constexpr ULONG asUnsignedLong() const { return flags_; }
        /// Both styles' flags.
        friend constexpr Style operator|(Style a, Style b) { return Style(a.flags_ | b.flags_); }
        /// The same flags.
        friend constexpr bool operator==(Style, Style) = default;

    private:
        ULONG flags_;
    };
    /// The window shows with its parent; without it, it stays hidden.
    static const Style visible;
    /// The window has a horizontal scroll bar for items wider than it.
    static const Style horizontalScroll;
    /// The window starts with the multiple selection style.
    static const Style multipleSelect;
    /// The window starts with the extended selection style; it wins over
    /// multipleSelect.
    static const Style extendedSelect;

    /// How a person selects items with the keys and the pointer.
    enum class SelectionStyle {
        /// One item at a time: a click or a key that moves selects the item
        /// it lands on, and only it. The style of a list box made without
        /// multipleSelect or extendedSelect.
        single,
        /// Any number of items: a click or Space switches one item's
        /// selection and leaves the others; the keys that move only move
        /// the keyboard's row.
        multiple,
        /// One item, or with Shift and Ctrl any number, as desktop lists
        /// select files: a click or a key that moves selects one item; with
        /// Shift the items from the anchor (the item selected or switched
        /// last) to it; Ctrl+click and Ctrl+Space switch one item, and Ctrl
        /// with a key that moves moves only the keyboard's row.
        extended,
    };

    /// The index that names no item: nothing selected, nothing found.
    static constexpr std::size_t notFound = std::size_t(-1);

    /// A new list box window, owned by the object, inside parent (a top-level
    /// window for null) at rect in the parent's coordinates. Throws
    /// IDisplayUnavailable when there is no display.
    IListBox(ULONG id, IWindow* parent, IWindow* owner, const IRectangle& rect, const Style& style = defaultStyle());
    /// Takes over the list box that is parent's child with that identifier;
    /// the window outlives the object. Throws std::invalid_argument when
    /// parent has no such child, or it is no list box.
    IListBox(ULONG id, IWindow* parent);
    /// Takes over the list box window of that handle; the window outlives the
    /// object. Throws std::invalid_argument when the handle names no live list
    /// box window.
    explicit IListBox(const IWindowHandle& window);
    /// Destroys the window when the object created it (IWindow::~IWindow).
    ~IListBox() override;

    /// visible | horizontalScroll.
    static Style defaultStyle();
    /// A new list box window that no object owns, to be taken over later; it
    /// lives until its parent goes or IWindow::destroyWindow() is called.
    /// Throws IDisplayUnavailable when there is no display.
    static IWindowHandle createWindow(ULONG id, const IWindowHandle& parent, const IWindowHandle& owner, const IRectangle& rect,
                                      const Style& style = defaultStyle());

    /// Turns owner drawing on or off; the items are measured and drawn anew.
    /// Returns the list box.
    IListBox& setOwnerDraw(bool on = true);
    /// Whether owner drawing is on.
    bool isOwnerDraw() const;

    /// The number of items.
    std::size_t count() const;
    /// Appends one item whose text is text up to its zero (null gives "");
    /// returns its index. Throws std::length_error when the list is full,
    /// std::logic_error when the list box window is gone, and
    /// std::bad_alloc when memory runs out, each changing nothing.
    std::size_t addItem(const char* text);
    /// A copy of item index's text; "" outside the list.
    IString itemText(std::size_t index) const;
    /// The bytes of item index as stored, without a copy; "" outside the
    /// list. The view stays valid until the list box's items next change
    /// (any add, insert, remove, replace or removeAll), so it must not be
    /// passed back to insertItem() or setItemText() of the same list box.
    std::string_view itemBytes(std::size_t index) const;
    /// A number that changes whenever an item already in the list changes or
    /// moves (inserted, removed, replaced, or all removed), not when one is
    /// appended, and that no other list box of the process had: equal numbers
    /// mean the same texts at the same indexes, so what a program learnt of
    /// an item's text under one number holds while the number does.
    std::uint64_t itemsGeneration() const;
    /// Removes every item with its value; nothing is selected any more.
    /// Returns the list box.
    IListBox& removeAll();

    /// Gives item index a value of the program's, such as a pointer to what
    /// the item shows (cast to std::uintptr_t). The value stays with its
    /// item: it moves with it when items are inserted or removed before it,
    /// stays when its text is replaced, and goes when the item is removed.
    /// The list box never reads it, and itemsGeneration() does not change.
    /// Items take no memory for values until one is set: then eight bytes
    /// each, up to the last item that was given a value. Throws
    /// std::out_of_range for an index outside the list, std::logic_error when
    /// the list box window is gone, and std::bad_alloc when memory runs out,
    /// each changing nothing. Returns the list box.
    IListBox& setItemData(std::size_t index, std::uintptr_t data);
    /// The value of item index; 0 for an item that was given none, and
    /// outside the list.
    std::uintptr_t itemData(std::size_t index) const;

    /// Inserts one item whose text is text up to its zero before item index
    /// (at count() it appends) and returns index. The selection stays on the
    /// items it was on, wherever they move; the new item is not selected. An edit at the end of the
    /// list takes constant time; elsewhere it moves the texts and offsets of
    /// the items behind it (some 20 ms in the middle of ten million rows).
    /// Throws std::out_of_range for an index past count(), std::length_error
    /// when the list is full, std::logic_error when the list box window is
    /// gone, and std::bad_alloc when memory runs out, each changing nothing.
    std::size_t insertItem(std::size_t index, const char* text);
    /// Removes item index, which leaves the selection; the selection stays
    /// on the other items it was on. Throws
    /// std::out_of_range for an index outside the list and std::logic_error
    /// when the list box window is gone, changing nothing. Returns the list box.
    IListBox& remove(std::size_t index);
    /// Gives item index the text up to its zero; the selection stays. Throws
    /// std::out_of_range for an index outside the list, std::logic_error when
    /// the list box window is gone, and std::bad_alloc when memory runs out,
    /// each changing nothing. Returns the list box.
    IListBox& setItemText(std::size_t index, const char* text);

    /// How a person selects items; single until set otherwise.
    SelectionStyle selectionStyle() const;
    /// Sets how a person selects items. Going to single keeps one selected
    /// item: the keyboard's row when it is selected, else the first selected.
    /// Returns the list box.
    IListBox& setSelectionStyle(SelectionStyle style);

    /// Whether item index is selected.
    bool isSelected(std::size_t index) const;
    /// The index of the selected item, of the first of several; notFound
    /// when nothing is selected.
    std::size_t selection() const;
    /// The number of selected items.
    std::size_t selectedCount() const;
    /// The indexes of every selected item, in ascending order: one
    /// std::size_t each, so mind a selection of millions of items
    /// (selectedCount() costs nothing).
    std::vector<std::size_t> selectedItems() const;
    /// Selects item index and no other, which becomes the keyboard's row and
    /// is brought into view; notFound selects nothing. Any other index
    /// outside the list changes nothing. The select handlers hear of a
    /// change before it returns. Returns the list box.
    IListBox& select(std::size_t index);
    /// Selects or deselects item index and leaves the others, in the
    /// multiple and extended styles; in the single style selecting it is
    /// select(index). An index outside the list changes nothing. The select
    /// handlers hear of a change before it returns. Returns the list box.
    IListBox& setSelected(std::size_t index, bool selected = true);
    /// Selects every item in the multiple and extended styles; the single
    /// style changes nothing. The select handlers hear of it once. Returns the
    /// list box.
    IListBox& selectAll();
    /// Deselects every item; the select handlers hear of it once. Returns the
    /// list box.
    IListBox& deselectAll();

    /// Scrolls so that item index is the first item shown, as far as the
    /// list scrolls. Returns the list box.
    IListBox& setTop(std::size_t index);
    /// The index of the first item shown.
    std::size_t top() const;
    /// The number of items that fit wholly in the list box, at least 1; 0
    /// when the list box window is gone.
    std::size_t itemsPerPage() const;
    /// Scrolls as little as it can so that item index shows wholly (its top
    /// part, in a list box lower than an item); an index outside the list
    /// changes nothing. Returns the list box.
    IListBox& makeVisible(std::size_t index);

    /// The colour of an item's text, as the window system's style has it;
    /// a list box that is gone answers the style's default colours.
    IColor foregroundColor() const;
    /// The colour behind an item.
    IColor backgroundColor() const;
    /// The colour of the selected item's text.
    IColor hiliteForegroundColor() const;
    /// The colour behind the selected item.
    IColor hiliteBackgroundColor() const;

protected:
    /// An object that wraps no window, for a class that attaches one itself.
    IListBox() = default;
};

inline constexpr IListBox::Style IListBox::visible{0x0001};
inline constexpr IListBox::Style IListBox::horizontalScroll{0x0002};
inline constexpr IListBox::Style IListBox::multipleSelect{0x0004};
inline constexpr IListBox::Style IListBox::extendedSelect{0x0008};
