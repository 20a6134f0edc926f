// Which backend the library runs on, chosen the first time anything needs
// one: the one TORVANEL_PLATFORM names, as toolkits' own platform variables
// force theirs; else Qt when a display answers; else the terminal when
// standard input and output are one; else the error of having no display.
// Qt is not started when the terminal is chosen, and a choice that failed
// is made again at the next call.
#include "core/backend/Backend.hpp"
#include "qt/windows/QtBackend.hpp"
#include "terminal/TerminalBackend.hpp"

#include <platform/IDisplayUnavailable.hpp>

#include <cstdlib>
#include <string>

namespace {

Backend& choose() {
    const char* setting = std::getenv("TORVANEL_PLATFORM");
    const std::string asked = setting ? setting : "";
    if (asked == "qt") return startQtBackend();
    if (asked == "terminal") return startTerminalBackend();
    if (!asked.empty()) throw IDisplayUnavailable("TORVANEL_PLATFORM names no platform: '" + asked + "' (qt or terminal)");
    try {
        return startQtBackend();
    } catch (const IDisplayUnavailable& noDisplay) {
        if (!onTerminal()) throw;
        try {
            return startTerminalBackend();
        } catch (const IDisplayUnavailable& noTerminal) {
            throw IDisplayUnavailable(std::string(noDisplay.what()) + "; " + noTerminal.what());
        }
    }
}

}  // namespace

Backend& Backend::instance() {
    static Backend* chosen = nullptr;
    if (!chosen) chosen = &choose();
    return *chosen;
}
