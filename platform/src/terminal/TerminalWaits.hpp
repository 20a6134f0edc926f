#pragma once

#include "desktop/DesktopWaits.hpp"

// What the terminal's event loop waits for besides the terminal's own input:
// an alarm by the steady clock, and descriptors, all in the one poll of the
// screen's descriptors.
class TerminalWaits final : public DesktopWaits {
public:
    // Never destroyed: the core may unset its alarm or watches at exit.
    static TerminalWaits& get();

    // How long a poll may wait: not at all unless wait is set, else until the
    // alarm, or as long as it takes without one.
    int timeoutMs(bool wait) const;
    // Tells of the descriptors a poll found ready (those added from first on)
    // and of the alarm when it is due.
    void tell(const std::vector<pollfd>& polled, std::size_t first);

private:
    TerminalWaits() = default;
};
