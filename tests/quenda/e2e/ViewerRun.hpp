#pragma once

#include "ChildProcess.hpp"
#include "Image.hpp"
#include "VirtualDisplay.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where a window lies on the screen, y from the top.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// The viewer started on a display with some arguments, and its window once
// it is on the screen. whileStarting, if given, is called with the viewer's
// process id as soon as it runs, before its window is looked for.
class ViewerRun {
public:
    ViewerRun(VirtualDisplay& display, const std::vector<std::string>& arguments,
              const std::function<void(pid_t)>& whileStarting = {});
    ~ViewerRun();
    ViewerRun(const ViewerRun&) = delete;
    ViewerRun& operator=(const ViewerRun&) = delete;

    unsigned long window() const noexcept { return window_; }
    const WindowGeometry& geometry() const noexcept { return geometry_; }

    // The window's pixels once it has painted all of itself and `ready`
    // holds for them (as they are then, if it never does).
    Image picture(const std::function<bool(const Image&)>& ready = [](const Image&) { return true; });

    // Clicks the left button at (x, y) from the window's top left.
    void click(int x, int y);
    // Presses keys, named as xdotool names them ("ctrl+c"), on the window that has the keyboard.
    void pressKeys(const std::string& keys);
    // Types text, a key a character.
    void type(const std::string& text);

    // Closes the window as a person would and answers the exit status; none
    // when the viewer does not end.
    std::optional<int> close();
    // Waits for the program to end by itself and answers its exit status;
    // none when it does not end.
    std::optional<int> waitForExit();

    std::string standardError() const { return readFile(errorPath_); }

private:
    WindowGeometry askGeometry();

    VirtualDisplay& display_;
    std::string errorPath_;
    ChildProcess viewer_;
    unsigned long window_ = 0;
    WindowGeometry geometry_;
};
