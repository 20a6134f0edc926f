#include "qt/windows/QtApplication.hpp"

#include <QApplication>

#include <cerrno>

void ensureQtApplication() {
    if (QCoreApplication::instance()) return;
    // QApplication keeps references to both, so they live as long as the process.
    static char* argv[] = {program_invocation_name, nullptr};
    static int argc = 1;
    // Frames end the loop themselves; a top-level list box must not keep it alive.
    auto* application = new QApplication(argc, argv);
    application->setQuitOnLastWindowClosed(false);
}
