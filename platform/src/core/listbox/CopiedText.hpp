#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the copy key puts on the clipboard for an item: its fields joined by
// TAB, so that a row pastes into a spreadsheet as a row of cells. One field
// is copied byte for byte; of several, each has its TABs and line ends
// turned into spaces, so that it stays one cell.
std::string copiedText(const std::vector<std::string_view>& fields);
