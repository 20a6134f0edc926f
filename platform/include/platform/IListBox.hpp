#pragma once

#include <platform/Export.hpp>
#include <platform/IColor.hpp>
#include <platform/IString.hpp>
#include <platform/IWindow.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

// A list box window: a vertical list of text items, one selected at a time,
// scrolled by items. With owner drawing on, the list box asks the owner-draw
// handler attached to it for the size of its items and to draw each item.
class PLATFORM_EXPORT IListBox : public IWindow {
public:
    class Style {
    public:
        constexpr explicit Style(ULONG flags = 0) : flags_(flags) {}
        constexpr ULONG asUnsignedLong() const { return flags_; }
        friend constexpr Style operator|(Style a, Style b) { return Style(a.flags_ | b.flags_); }
        friend constexpr bool operator==(Style, Style) = default;

    private:
        ULONG flags_;
    };
    static const Style visible;
    static const Style horizontalScroll;

    static constexpr std::size_t notFound = std::size_t(-1);

    // A new list box window, owned by the object.
    IListBox(ULONG id, IWindow* parent, IWindow* owner, const IRectangle& rect, const Style& style = defaultStyle());
    // Takes over the list box that is parent's child with that identifier.
    IListBox(ULONG id, IWindow* parent);
    // Takes over the list box window of that handle.
    explicit IListBox(const IWindowHandle& window);
    ~IListBox() override;

    static Style defaultStyle();
    // A list box window that no object owns, to be taken over later.
    static IWindowHandle createWindow(ULONG id, const IWindowHandle& parent, const IWindowHandle& owner, const IRectangle& rect,
                                      const Style& style = defaultStyle());

    IListBox& setOwnerDraw(bool on = true);
    bool isOwnerDraw() const;

    std::size_t count() const;
    // Appends one item whose text is text up to its zero; returns its index.
    std::size_t addItem(const char* text);
    IString itemText(std::size_t index) const;  // "" outside the list
    // The bytes of item index as stored, without a copy ("" outside the
    // list); valid until the list box's items next change.
    std::string_view itemBytes(std::size_t index) const;
    // A number that changes whenever an item already in the list changes or
    // moves (inserted, removed, replaced, or all removed), not when one is
    // appended, and that no other list box of the process had: equal numbers
    // mean the same texts at the same indexes, so what a program learnt of an
    // item's text under one number holds while the number does.
    std::uint64_t itemsGeneration() const;
    IListBox& removeAll();

    // Editing items, texts up to their zero. The selection stays on the item
    // it was on, wherever that item moves. An edit at the end of the list
    // takes constant time; elsewhere it moves the texts and offsets of the
    // items behind it (some 20 ms in the middle of ten million rows). Each
    // throws std::out_of_range for an index outside the list and
    // std::logic_error when the list box window is gone, changing nothing.
    //
    // Inserts one item before item index (at count() it appends) and returns
    // index; throws std::length_error too when the list is full.
    std::size_t insertItem(std::size_t index, const char* text);
    // Removes item index; when it was selected, nothing is selected any more.
    IListBox& remove(std::size_t index);
    IListBox& setItemText(std::size_t index, const char* text);

    bool isSelected(std::size_t index) const;
    std::size_t selection() const;  // notFound when nothing is selected
    // Selects item index and no other; notFound selects nothing. Any other
    // index outside the list changes nothing.
    IListBox& select(std::size_t index);
    IListBox& setTop(std::size_t index);  // scroll so that index is the first item shown
    std::size_t top() const;

    IColor foregroundColor() const;
    IColor backgroundColor() const;
    IColor hiliteForegroundColor() const;
    IColor hiliteBackgroundColor() const;

protected:
    IListBox() = default;
};

inline constexpr IListBox::Style IListBox::visible{0x0001};
inline constexpr IListBox::Style IListBox::horizontalScroll{0x0002};
