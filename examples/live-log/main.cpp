// live-log COMMAND [ARGUMENT...]: runs the command and shows each line it
// writes, on its output or its errors, as a row of a table: the line's
// number, the time it came and its text. The table follows the end while no
// row or the last row is selected; selecting another row holds it still,
// and End follows again. The title tells how many lines came and how the
// command ended. Closing the window ends the command.
//
// The command's pipe is read whenever the event loop says it has something
// (an IFileDescriptorWatch), and the table follows the end at the ticks of
// an ITimer; between them the program sleeps.

#include "ChildOutput.hpp"
#include "LogReader.hpp"
#include "LogTable.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <platform/IApplication.hpp>
#include <platform/IDisplayUnavailable.hpp>
#include <platform/IFrameWindow.hpp>
#include <platform/ITimer.hpp>

#include <chrono>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Shows the command's lines until the window is closed.
void showLog(ChildOutput& output, const std::string& name) {
    // The frame first: the list goes before it, and the table before both.
    IFrameWindow frame(1);
    ColumnListBox list(1, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    list.setGridStyle(ColumnListBox::vertLines | ColumnListBox::horzLines);
    LogTable table(list, frame, name);

    LogReader reader(
        output.descriptor(), [&](const std::string& line) { table.addLine(line); },
        [&](const std::string& error) {
            output.closePipe();
            if (!error.empty()) table.inputFailed(error);
        });
    // The pipe ends before the command may: its ending is looked for at the ticks.
    ITimer ticker([&] {
        if (output.descriptor() < 0)
            if (const std::optional<std::string> ending = output.ending()) table.commandEnded(*ending);
        table.tick();
    });
    ticker.start(std::chrono::milliseconds(200));

    frame.setClient(&list);
    frame.moveSizeTo(IRectangle(100, 100, 900, 600));
    frame.show();
    frame.setFocus();  // the keyboard goes to the window, and there to the list
    IApplication::current().run();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::cerr << "usage: live-log COMMAND [ARGUMENT...]\n";
        return 2;
    }
    const std::vector<std::string> command(argv + 1, argv + argc);
    try {
        // A display before the command, which would run for nothing without one.
        IApplication::current();
        ChildOutput output(command);
        showLog(output, command[0]);
    } catch (const IDisplayUnavailable& noDisplay) {
        std::cerr << "live-log: " << noDisplay.what() << '\n';
        return 1;
    } catch (const std::system_error& cannotRun) {
        std::cerr << "live-log: " << cannotRun.what() << '\n';
        return 1;
    }
    return 0;
}
