// For programs of the core and this backend alone, its tests say: Qt is the backend.
#include "qt/windows/QtBackend.hpp"

Backend& Backend::instance() { return startQtBackend(); }
