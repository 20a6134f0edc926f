#include "FltkPeer.hpp"

#include "DataLines.hpp"

#include <FL/Fl_Browser.H>

std::size_t fillBrowser(Fl_Browser& browser, const char* path) {
    // The reader's lines are followed by a zero, as add() wants them.
    return forEachDataLine(path, [&browser](std::string_view line) { browser.add(line.data()); });
}
