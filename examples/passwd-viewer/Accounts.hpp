#pragma once

#include <platform/IListBox.hpp>

#include <cstddef>
#include <string>
#include <vector>

// The fields of a passwd line, in the order the file holds them.
enum Field : std::size_t { name, password, uid, gid, comment, home, shell, fieldCount };

// One line of a passwd file.
struct Account {
    std::string line;                 // as the file holds it
    std::vector<std::string> fields;  // split at ':'; at least fieldCount, missing ones empty
};

// The accounts of a passwd file, one for each line that is not empty, in the
// order of the file. Throws std::system_error saying why when the file
// cannot be read.
std::vector<Account> readAccounts(const std::string& path);

// The account as the text of a ColumnListBox item whose delimiter is ':'.
std::string rowText(const Account& account);

// Appends each account to the list, with the account as the item's data.
// The accounts must outlive the list's items.
void addAccounts(IListBox& list, const std::vector<Account>& accounts);
// The account of the list's item index; null outside the list.
const Account* accountOf(const IListBox& list, std::size_t index);
