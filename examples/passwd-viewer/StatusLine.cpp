/*
 * Chooses one text at a time for the frame's title and sets it through show. Selecting describes
 * one account, counts several or falls back to the summary; activating shows the raw line. The
 * summary reads the list's count afresh and sets it against the fixed fileAccounts_.
 */
#include "StatusLine.hpp"

namespace {

// "root — uid 0, /root, /bin/bash"; an empty home or shell is left out.
std::string describe(const Account& account) {
    // Account promises at least fieldCount fields, so even a short line can be indexed by name
    // here.
    const std::vector<std::string>& field = account.fields;
    std::string text = field[name] + " \u2014 uid " + field[uid];
    for (const std::string& place : {field[home], field[shell]})
        if (!place.empty()) text += ", " + place;
    return text;
}

}  // namespace

StatusLine::StatusLine(IFrameWindow& frame, IListBox& list, std::size_t fileAccounts, const std::string& path)
    : frame_(frame), list_(list), fileAccounts_(fileAccounts), path_(path) {
    show(summary());
}

bool StatusLine::selectionChanged(IListBoxSelectEvent& event) {
    const std::size_t selected = list_.selectedCount();
    // The count is tested first: with 3 selected, the event's index plays no part. Without an
    // account at the index, the summary returns.
    if (selected > 1) show(std::to_string(selected) + " accounts selected");
    else if (const Account* account = accountOf(list_, event.index())) show(describe(*account));
    else show(summary());
    return true;
}

bool StatusLine::itemActivated(IListBoxSelectEvent& event) {
    // An index outside the list gives null and leaves the title alone.
    if (const Account* account = accountOf(list_, event.index())) show(account->line);
    return true;
}

// "4 accounts in /etc/passwd", or "3 of 4 ..." once some are out of the view.
std::string StatusLine::summary() const {
    const std::string shown = list_.count() == fileAccounts_ ? "" : std::to_string(list_.count()) + " of ";
    return shown + std::to_string(fileAccounts_) + " accounts in " + path_;
}

void StatusLine::show(const std::string& text) { frame_.setTitle(IString(text)); }
