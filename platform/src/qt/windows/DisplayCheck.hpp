#pragma once

// Throws IDisplayUnavailable when every platform that Qt would start needs a
// display that cannot be opened, so that the program can say so instead of
// Qt ending it with a core dump.
void requireDisplay();
