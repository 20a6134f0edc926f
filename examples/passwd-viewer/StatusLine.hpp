#pragma once

#include "Accounts.hpp"

#include <platform/IFrameWindow.hpp>
#include <platform/IListBox.hpp>
#include <platform/IListBoxSelectHandler.hpp>

#include <string>

// The platform has no static text control to put a status line under the
// table, so the frame's title serves as one. It tells how many accounts the
// list shows of the file's, the selected account's uid, home and shell (or
// how many are selected), or, once an account is activated (Enter or a
// double click), its line as the file holds it. Each row of the list keeps
// its Account as its item data (accountOf).
class StatusLine : public IListBoxSelectHandler {
public:
    // fileAccounts: how many the file holds. frame and list must outlive the handler.
    StatusLine(IFrameWindow& frame, IListBox& list, std::size_t fileAccounts, const std::string& path);

    bool selectionChanged(IListBoxSelectEvent& event) override;
    bool itemActivated(IListBoxSelectEvent& event) override;

private:
    void show(const std::string& text);
    std::string summary() const;

    IFrameWindow& frame_;
    IListBox& list_;
    std::size_t fileAccounts_;
    std::string path_;
};
