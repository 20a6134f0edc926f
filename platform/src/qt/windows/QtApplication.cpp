#include "qt/windows/QtApplication.hpp"

#include "qt/accessibility/AccessibleFactory.hpp"
#include "qt/windows/DisplayCheck.hpp"

#include <QApplication>

#include <cerrno>

void ensureQtApplication() {
    // Before any window of ours exists, so that no tool sees one without it.
    installAccessibleFactory();
    if (QCoreApplication::instance()) return;
    const HeldDisplay probe = requireDisplay();
    // QApplication keeps references to both, so they live as long as the process.
    static char* argv[] = {program_invocation_name, nullptr};
    static int argc = 1;
    // Frames end the loop themselves; a top-level list box must not keep it alive.
    auto* application = new QApplication(argc, argv);
    application->setQuitOnLastWindowClosed(false);
}
