#pragma once

#include <cstddef>

class Fl_Browser;

// FLTK's list of lines, filled with one add() per data line, read with the
// viewer's own line reader. FLTK measures each line as it is added, so it
// needs an X display (Fl::display) before the first add.
std::size_t fillBrowser(Fl_Browser& browser, const char* path);
