#pragma once

#include <memory>

struct xcb_connection_t;

// The connection by which an X server was found to answer.
using HeldDisplay = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

// Throws IDisplayUnavailable when every platform that Qt would start needs a
// display that cannot be opened, so that the program can say so instead of
// Qt ending it with a core dump. Returns the connection that found an X
// server (null for other platforms), to be held until Qt has connected too:
// an X server that loses its last client resets, refusing connections
// meanwhile.
[[nodiscard]] HeldDisplay requireDisplay();
