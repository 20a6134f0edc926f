#pragma once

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
