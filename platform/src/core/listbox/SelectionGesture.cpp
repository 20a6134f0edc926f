/*
 * Maps a selection style and the held modifier keys to one effect, with a function each for moves,
 * Space and clicks. Nothing is kept between calls. The extended style goes through one shared
 * helper, to which each gesture passes its own effects for no modifier and for Ctrl alone.
 */
#include "core/listbox/SelectionGesture.hpp"

#include "core/backend/Input.hpp"

namespace {

using Style = IListBox::SelectionStyle;
using Effect = SelectionEffect;

// Shift reaches from the anchor; Ctrl keeps the other rows.
Effect extended(unsigned modifiers, Effect plain, Effect withCtrl) {
    const bool shift = modifiers & modifier::shift, ctrl = modifiers & modifier::control;
    // Shift is tested first, so with it held neither plain nor withCtrl matters.
    if (shift) return ctrl ? Effect::addRange : Effect::rangeOnly;
    return ctrl ? withCtrl : plain;
}

}  // namespace

SelectionEffect effectOfMove(IListBox::SelectionStyle style, unsigned modifiers) noexcept {
    switch (style) {
    case Style::single: return Effect::selectOnly;
    // Moving leaves the selection alone here; rows are switched by Space or a click.
    case Style::multiple: return Effect::none;
    case Style::extended: return extended(modifiers, Effect::selectOnly, Effect::none);
    }
    return Effect::none;
}

SelectionEffect effectOfSpace(IListBox::SelectionStyle style, unsigned modifiers) noexcept {
    switch (style) {
    case Style::single: return modifiers & modifier::control ? Effect::toggle : Effect::selectOnly;
    case Style::multiple: return Effect::toggle;
    case Style::extended: return extended(modifiers, Effect::add, Effect::toggle);
    }
    // Reached only by a style value outside the three cases.
    return Effect::none;
}

SelectionEffect effectOfClick(IListBox::SelectionStyle style, unsigned modifiers) noexcept {
    switch (style) {
    case Style::single: return modifiers & modifier::control ? Effect::toggle : Effect::selectOnly;
    case Style::multiple: return Effect::toggle;
    case Style::extended: return extended(modifiers, Effect::selectOnly, Effect::toggle);
    }
    return Effect::none;
}
