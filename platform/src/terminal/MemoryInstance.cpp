// The terminal backend on a screen in memory is the one of the library that
// it is linked into: 60 by 24 cells, narrower than the rows of 500 units
// that tests scroll sideways.
#include "terminal/MemoryScreen.hpp"
#include "terminal/TerminalBackend.hpp"
#include "terminal/TerminalDesktop.hpp"

#include <memory>

namespace {

TerminalBackend& start() {
    TerminalDesktop::get().useDevice(std::make_unique<MemoryScreen>(60, 24));
    static TerminalBackend backend;
    return backend;
}

}  // namespace

Backend& Backend::instance() {
    static TerminalBackend& backend = start();
    return backend;
}
