#pragma once

#include <string>

#include <sys/types.h>

// A virtual X display of the benchmark's own (Xvfb, 1280 by 1024, no window
// manager), so that programs that need one run alike on every machine. The
// server ends with the object.
class XvfbDisplay {
public:
    // Throws std::runtime_error when Xvfb cannot be started.
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":N", as DISPLAY names it.
    const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};
