#pragma once

#include "ChildProcess.hpp"
#include "Image.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct _XDisplay;

// An X server of the test's own (Xvfb, 1024x768, 24 bits, no window
// manager), on a display number that it picks itself, with a connection to it.
class VirtualDisplay {
public:
    static constexpr int screenWidth = 1024;
    static constexpr int screenHeight = 768;
    // The colour of the screen where no window has painted yet.
    static constexpr std::uint32_t rootColour = 0xFF00FF;

    VirtualDisplay();
    // The server without the test's connection, for a program to be its only
    // client; the calls below that use the connection must not be made. The
    // server ends when its last client goes, where a bare X server would
    // reset and refuse connections for a moment: a program that leaves it
    // without clients, however briefly, finds no server after.
    struct ServerAlone {};
    explicit VirtualDisplay(ServerAlone);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const noexcept { return name_; }  // ":N"

    // The screen's pixels in that rectangle, y from the top.
    Image grab(int x, int y, int width, int height);

    // What a window manager sends when the user closes a window.
    void askToClose(unsigned long window);

    // The text on the clipboard as another program reads it (xclip); none
    // while no program holds the clipboard.
    std::optional<std::string> clipboardText();

private:
    explicit VirtualDisplay(bool endsWithoutClients);

    std::unique_ptr<ChildProcess> server_;
    std::string name_;
    _XDisplay* connection_ = nullptr;
};
