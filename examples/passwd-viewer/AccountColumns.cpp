#include "AccountColumns.hpp"

#include <platform/IString.hpp>
#include <platform/PresentationSpace.hpp>

#include <algorithm>
#include <array>

namespace {

constexpr LONG gap = 12;

// Numbers line up on the right.
constexpr std::array<ULONG, fieldCount> styles = {DT_LEFT, DT_LEFT, DT_RIGHT, DT_RIGHT, DT_LEFT, DT_LEFT, DT_LEFT};

// Columns are placed in 16-bit units; a table wider than that is cut off at the right.
USHORT units(LONG pixels) { return USHORT(std::clamp<LONG>(pixels, 0, 0xFFFF)); }

}  // namespace

void addAccountColumns(ColumnListBox& list, const std::vector<Account>& accounts) {
    std::array<LONG, fieldCount> widths{};
    for (const Account& account : accounts)
        for (std::size_t field = 0; field < fieldCount; ++field)
            widths[field] = std::max(widths[field], list.textWidth(IString(account.fields[field])));

    LONG offset = gap / 2;
    for (std::size_t field = 0; field < fieldCount; ++field) {
        list.addColumn(units(offset), units(widths[field]), styles[field] | DT_VCENTER);
        offset += widths[field] + gap;
    }
}
