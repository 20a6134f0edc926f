#pragma once

#include <platform/Export.hpp>

#include <stdexcept>

/// \file
/// The error of a process without a display.

/// Thrown by the first call that needs the window system (making a window,
/// asking for a font or for the application) when there is nothing to show
/// windows on: no display can be opened (none is named, or the one named
/// does not answer) and standard input and output are no terminal that can
/// show them, or the window system that TORVANEL_PLATFORM names (\c qt or
/// \c terminal) cannot be had. what() says why, in a line fit to show the
/// user. Nothing has been made when it is thrown, and the call may be made
/// again once there is a display.
class PLATFORM_EXPORT IDisplayUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~IDisplayUnavailable() override;
};
