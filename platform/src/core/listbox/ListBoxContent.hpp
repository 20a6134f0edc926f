#pragma once

#include "core/backend/Canvas.hpp"
#include "core/backend/Input.hpp"
#include "core/windows/OwnerFields.hpp"

#include <platform/IGeometry.hpp>
#include <platform/IListBoxTextEvents.hpp>
#include <platform/IWindow.hpp>

#include <cstddef>
#include <optional>
#include <vector>

class ItemStore;

// What a list box's controller asks of its window's record: the items, what
// the owner-draw handlers answer, and the program's handlers to tell.
class ListBoxContent {
public:
    virtual IWindowHandle handle() const = 0;
    // The native window is gone.
    virtual void peerDestroyed() = 0;

    virtual const ItemStore& items() const = 0;
    virtual bool ownerDraws() const = 0;
    // The height of a line of the list box's font: an item's when the owner does not draw it.
    virtual LONG lineHeight() const = 0;
    // The size of every item as the owner-draw handlers answer it, held
    // within 0 and the backend's largest extent; nothing when none answers.
    virtual std::optional<ISize> askItemSize() = 0;
    // Has the owner-draw handlers draw item `row` on canvas; item is its
    // rectangle in space coordinates. False when none of them drew it.
    virtual bool askDrawItem(std::size_t row, Canvas& canvas, const RECTL& item) = 0;
    // What the owner-draw handlers answer for an item's text and cells, and
    // for the columns; nothing (none) while owner drawing is off or none answers.
    virtual std::optional<IListBoxItemTextEvent> askItemText(std::size_t row) = 0;
    virtual std::vector<IListBoxColumnsEvent::Column> askColumns() = 0;
    // The owner-draw handlers that may answer for items' fields, for asking
    // about many items at once; none while owner drawing is off.
    virtual OwnerFields ownerFields() const = 0;

    // The selection changed (row: the first selected now); an item was
    // activated; the top row changed. Told last, as a handler may change the
    // list box again.
    virtual void tellSelectionChanged(std::optional<std::size_t> row) = 0;
    virtual void tellActivated(std::size_t row) = 0;
    virtual void tellTopChanged(std::size_t top, std::size_t before) = 0;

    // Input, told to the program's keyboard and mouse handlers before the
    // list box acts on it; true when one of them took it. Where the pointer
    // was is told in space coordinates, with the row there.
    struct PointerPlace {
        IPoint at;
        std::optional<std::size_t> row;
    };
    enum class ButtonAction { pressed, released, doubleClicked };
    virtual bool tellKey(const KeyInput& key) = 0;
    virtual bool tellButton(ButtonAction action, const PointerInput& input, const PointerPlace& place) = 0;
    virtual bool tellWheel(const WheelInput& wheel, const PointerPlace& place) = 0;
    virtual void tellContextMenu(const ContextMenuInput& request, const PointerPlace& place) = 0;

protected:
    ~ListBoxContent() = default;
};
