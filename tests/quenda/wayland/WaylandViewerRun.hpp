#pragma once

#include "ChildProcess.hpp"
#include "HeadlessWeston.hpp"
#include "Image.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where a rectangle lies, y from the top.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// The viewer started with some arguments on Qt's wayland platform under a
// weston, and its window once it is on weston's screen. Weston places a new
// window where it likes; the window is found as what is not the desktop.
class WaylandViewerRun {
public:
    WaylandViewerRun(HeadlessWeston& weston, const std::vector<std::string>& arguments);
    ~WaylandViewerRun();
    WaylandViewerRun(const WaylandViewerRun&) = delete;
    WaylandViewerRun& operator=(const WaylandViewerRun&) = delete;

    // The whole window on the screen, decorations included.
    const Box& whole() const noexcept { return whole_; }

    // The pixels of the window's client area, inside its decorations, once
    // `ready` holds for them (as they are then, if it never does).
    Image picture(const std::function<bool(const Image&)>& ready = [](const Image&) { return true; });

    // Presses and releases a key, named by its Linux input code (KEY_DOWN).
    void pressKey(std::uint32_t code);

    // Clicks the close button of the window's title bar, as a person closes a
    // window on weston, and answers the exit status; none when the viewer
    // does not end.
    std::optional<int> close();

    std::string standardError() const { return readFile(errorPath_); }

private:
    Image wholePicture() const;

    HeadlessWeston& weston_;
    std::string errorPath_;
    ChildProcess viewer_;
    Box whole_;
};
