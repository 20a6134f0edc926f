#pragma once

#include "desktop/Desktop.hpp"

// The desktop of the windows in memory: its event loop runs what was posted
// to it, paints what waits to be painted, then serves the alarm and the
// descriptors (HeadlessWaits), and ends when nothing is left and nothing can
// come, since no input can ever come but what a test sends. Everything is
// deterministic but what a watched descriptor brings.
class HeadlessDesktop final : public Desktop {
public:
    static HeadlessDesktop& get();

    // Runs until quit(), or until nothing is left to run, wait or watch for.
    void run();
    void processEvents() { takeTurns(); }

private:
    HeadlessDesktop() = default;
    bool runTurn() override;
};
