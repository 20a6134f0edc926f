// passwd-viewer [FILE]: shows /etc/passwd, or FILE in the same format, as a
// table of its seven fields: name, password, uid, gid, comment, home and
// shell. Selecting an account tells its uid, home and shell in the title bar;
// Enter or a double click shows its line there as the file holds it. Shift
// and Ctrl select several accounts, which Ctrl+C copies at once, a line
// each; Delete takes the selected accounts out of the view, not the file.

#include "AccountColumns.hpp"
#include "Accounts.hpp"
#include "DeleteKey.hpp"
#include "StatusLine.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <platform/IApplication.hpp>
#include <platform/IDisplayUnavailable.hpp>
#include <platform/IFrameWindow.hpp>

#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Shows the accounts until the window is closed.
void showAccounts(const std::vector<Account>& accounts, const std::string& path) {
    // The frame first: the list goes before it, and the handlers before both.
    IFrameWindow frame(1);
    ColumnListBox list(1, &frame, &frame, IRectangle(), IListBox::defaultStyle() | IListBox::extendedSelect);
    list.setGridStyle(ColumnListBox::vertLines | ColumnListBox::horzLines);
    addAccountColumns(list, accounts);
    addAccounts(list, accounts);

    StatusLine status(frame, list, accounts.size(), path);
    status.handleEventsFor(&list);
    DeleteKey deleteKey(list);
    deleteKey.handleEventsFor(&list);

    frame.setClient(&list);
    frame.moveSizeTo(IRectangle(100, 100, 860, 520));
    frame.show();
    frame.setFocus();  // the keyboard goes to the window, and there to the list
    IApplication::current().run();
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string path = argc > 1 ? argv[1] : "/etc/passwd";
    std::vector<Account> accounts;
    try {
        accounts = readAccounts(path);
    } catch (const std::system_error& unreadable) {
        std::cerr << "passwd-viewer: " << unreadable.what() << '\n';
        return 1;
    }

    // Every row is split at ':', in this list and in any other of the program.
    ColumnListBox::setDefaultDelimiter(':');
    try {
        showAccounts(accounts, path);
    } catch (const IDisplayUnavailable& noDisplay) {
        std::cerr << "passwd-viewer: " << noDisplay.what() << '\n';
        return 1;
    }
    return 0;
}
