// The headless backend is the one of the library that it is linked into.
#include "headless/HeadlessBackend.hpp"

Backend& Backend::instance() {
    static HeadlessBackend backend;
    return backend;
}
