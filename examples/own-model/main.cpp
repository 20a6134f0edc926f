// own-model: a list of box labels that the program keeps itself, shown in a
// ColumnListBox and edited there. Enter (or a double click) on a label puts
// a copy of it below it; on a copy, it removes the copy.

#include "LabelList.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <platform/IApplication.hpp>
#include <platform/IDisplayUnavailable.hpp>
#include <platform/IFrameWindow.hpp>
#include <platform/PresentationSpace.hpp>

#include <iostream>

int main() try {
    // The frame first: the list goes before it, and the labels before both.
    IFrameWindow frame(1);
    ColumnListBox list(1, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    list.setGridStyle(ColumnListBox::vertLines | ColumnListBox::horzLines);
    list.addColumn(4, 96, DT_LEFT);
    list.addColumn(120, 180, DT_LEFT);
    list.addColumn(320, 80, DT_RIGHT);

    LabelList labels(list, frame,
                     {{"Kitchen", "Jars and spices"}, {"Garage", "Tools"}, {"Attic", "Winter clothes"}});

    frame.setClient(&list);
    frame.moveSizeTo(IRectangle(100, 100, 540, 400));
    frame.show();
    frame.setFocus();  // the keyboard goes to the window, and there to the list
    IApplication::current().run();
} catch (const IDisplayUnavailable& noDisplay) {
    std::cerr << "own-model: " << noDisplay.what() << '\n';
    return 1;
}
