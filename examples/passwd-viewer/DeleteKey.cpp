#include "DeleteKey.hpp"

#include <algorithm>
#include <vector>

bool DeleteKey::keyPressed(IKeyboardEvent& event) {
    if (event.key() != IKeyboardEvent::Key::deleteKey || event.modifiers() != IInputEvent::noModifier) return false;
    const std::vector<std::size_t> selected = list_.selectedItems();
    if (selected.empty()) return true;
    // From the last, so that the indexes of those still to go stay as they are.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row) list_.remove(*row);
    if (list_.count() > 0) list_.select(std::min(selected.front(), list_.count() - 1));
    return true;
}
