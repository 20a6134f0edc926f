#pragma once

#include <platform/IKeyboardHandler.hpp>
#include <platform/IListBox.hpp>

// Delete takes the selected accounts out of the list, not out of the file,
// and selects the account that takes the place of the first of them, so
// that Delete can go on down the list.
class DeleteKey : public IKeyboardHandler {
public:
    // list must outlive the handler.
    explicit DeleteKey(IListBox& list) : list_(list) {}

    bool keyPressed(IKeyboardEvent& event) override;

private:
    IListBox& list_;
};
