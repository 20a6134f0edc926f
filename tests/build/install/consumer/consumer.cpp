// A program that embeds the control from the installed package: it reads the
// exported class-wide data, configures a control and asks it for its size.
#include <torvanel/ColumnListBox.hpp>
#include <torvanel/Version.hpp>

#include <platform/IFrameWindow.hpp>

#include <cstdio>
#include <string>

static_assert(TORVANEL_VERSION >= TORVANEL_VERSION_CHECK(0, 1, 0));

int main() {
    IFrameWindow frame(1);
    ColumnListBox list(2, &frame, &frame, IRectangle(0, 0, 100, 100), IListBox::defaultStyle());
    list.setGridStyle(ColumnListBox::vertLines | ColumnListBox::horzLines);
    list.addColumn(5, 100, DT_CENTER);
    list.addItem("a\tb");

    IListBoxSizeItemEvent size;
    list.setItemSize(size);
    const std::string version = std::to_string(TORVANEL_VERSION_MAJOR) + '.' + std::to_string(TORVANEL_VERSION_MINOR) +
                                '.' + std::to_string(TORVANEL_VERSION_PATCH);
    bool ok = version == TORVANEL_VERSION_STRING && ColumnListBox::chDefDelim == '\t' &&
              (list.gridStyle() & ColumnListBox::vertLines) == 2 && list.count() == 1 && size.itemSize() &&
              size.itemSize()->width == 115;
    std::puts(ok ? "consumer: ok" : "consumer: unexpected state");
    return ok ? 0 : 1;
}
