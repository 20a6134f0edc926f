#include <torvanel/ColumnListBox.hpp>
