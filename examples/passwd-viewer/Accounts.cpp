#include "Accounts.hpp"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace {

std::vector<std::string> splitAtColons(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == ':')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    if (fields.size() < fieldCount) fields.resize(fieldCount);
    return fields;
}

}  // namespace

std::vector<Account> readAccounts(const std::string& path) {
    std::ifstream file(path);
    const auto unreadable = [&path] { return std::system_error(errno, std::generic_category(), "cannot read '" + path + "'"); };
    if (!file) throw unreadable();
    std::vector<Account> accounts;
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) accounts.push_back({line, splitAtColons(line)});
    if (file.bad()) throw unreadable();
    return accounts;
}

// In the list's row format two delimiters in a row are one ':' inside a
// field, not an empty field: "daemon:x:1:1::/usr/sbin:/usr/sbin/nologin"
// would show "1:/usr/sbin" as the gid and the shell as the comment. The list
// strips every field of white space before drawing it, so a blank in each
// empty field keeps the fields in their columns and still shows nothing.
std::string rowText(const Account& account) {
    std::string row;
    for (std::size_t i = 0; i < account.fields.size(); ++i) {
        if (i > 0) row += ':';
        row += account.fields[i].empty() ? " " : account.fields[i];
    }
    return row;
}

void addAccounts(IListBox& list, const std::vector<Account>& accounts) {
    for (const Account& account : accounts)
        list.setItemData(list.addItem(rowText(account).c_str()), reinterpret_cast<std::uintptr_t>(&account));
}

const Account* accountOf(const IListBox& list, std::size_t index) {
    return reinterpret_cast<const Account*>(list.itemData(index));
}
