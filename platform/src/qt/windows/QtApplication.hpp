#pragma once

// Makes the process's QApplication the first time anything needs it;
// throws IDisplayUnavailable when there is no display to show it on.
void ensureQtApplication();
