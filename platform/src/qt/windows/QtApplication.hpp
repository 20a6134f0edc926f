#pragma once

// Makes the process's QApplication the first time anything needs it.
void ensureQtApplication();
