#pragma once

#include "Accounts.hpp"

#include <platform/IFrameWindow.hpp>
#include <platform/IListBoxSelectHandler.hpp>

#include <string>
#include <vector>

// The platform has no static text control to put a status line under the
// table, so the frame's title serves as one. It tells how many accounts the
// file holds, the selected account's uid, home and shell, or, once the
// account is activated (Enter or a double click), its line as the file
// holds it.
class StatusLine : public IListBoxSelectHandler {
public:
    // accounts are the list's rows, in its order; both must outlive the handler.
    StatusLine(IFrameWindow& frame, const std::vector<Account>& accounts, const std::string& path);

    bool selectionChanged(IListBoxSelectEvent& event) override;
    bool itemActivated(IListBoxSelectEvent& event) override;

private:
    void show(const std::string& text);

    IFrameWindow& frame_;
    const std::vector<Account>& accounts_;
    std::string summary_;
};
