#pragma once

#include <string>

// A box label to print: which room the box goes to and what it holds. A
// label can be printed more than once; each further print is a copy, kept
// right below its label.
struct Label {
    std::string room;
    std::string contents;
    bool isCopy = false;
    int copies = 0;  // of a label that is no copy: how many copies follow it
};

// The label as the text of a ColumnListBox item: room, contents, copies,
// separated by TAB, the list's delimiter (labels hold no TAB).
std::string rowText(const Label& label);
