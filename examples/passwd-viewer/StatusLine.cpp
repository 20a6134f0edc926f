#include "StatusLine.hpp"

namespace {

// "root — uid 0, /root, /bin/bash"; an empty home or shell is left out.
std::string describe(const Account& account) {
    const std::vector<std::string>& field = account.fields;
    std::string text = field[name] + " \u2014 uid " + field[uid];
    for (const std::string& place : {field[home], field[shell]})
        if (!place.empty()) text += ", " + place;
    return text;
}

}  // namespace

StatusLine::StatusLine(IFrameWindow& frame, const std::vector<Account>& accounts, const std::string& path)
    : frame_(frame), accounts_(accounts), summary_(std::to_string(accounts.size()) + " accounts in " + path) {
    show(summary_);
}

bool StatusLine::selectionChanged(IListBoxSelectEvent& event) {
    show(event.index() < accounts_.size() ? describe(accounts_[event.index()]) : summary_);
    return true;
}

bool StatusLine::itemActivated(IListBoxSelectEvent& event) {
    if (event.index() < accounts_.size()) show(accounts_[event.index()].line);
    return true;
}

void StatusLine::show(const std::string& text) { frame_.setTitle(IString(text)); }
