#pragma once

#include "Accounts.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <vector>

// Gives the list one column for each field of a passwd line, each as wide as
// the widest text that the accounts hold in it, in the list's font, with a
// gap between the columns for the grid line.
void addAccountColumns(ColumnListBox& list, const std::vector<Account>& accounts);
