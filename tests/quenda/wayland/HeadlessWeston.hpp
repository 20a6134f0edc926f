#pragma once

#include "ChildProcess.hpp"
#include "Image.hpp"
#include "ScreenShareHost.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

// A weston of the test's own on its headless backend, drawing with pixman on
// a screen of 1024x768, in a runtime folder of its own and listening on a
// socket there; its desktop one colour, with no panel and no input method.
// Its screen is shared with a ScreenShareHost, which gives it its seat. Ready
// once the constructor returns, its desktop drawn and its pointer parked;
// ended when the object goes.
class HeadlessWeston {
public:
    static constexpr int screenWidth = 1024;
    static constexpr int screenHeight = 768;
    // The colour of the desktop where no window lies.
    static constexpr std::uint32_t desktopColour = 0xFF00FF;
    // The pointer rests in the screen's bottom-right corner, out of the way
    // of windows: its cursor shows there, within this many pixels of it.
    static constexpr int parkedCursorReach = 16;
    static bool underParkedCursor(int x, int y) {
        return x >= screenWidth - parkedCursorReach && y >= screenHeight - parkedCursorReach;
    }

    HeadlessWeston();
    ~HeadlessWeston();
    HeadlessWeston(const HeadlessWeston&) = delete;
    HeadlessWeston& operator=(const HeadlessWeston&) = delete;

    // What a client is started with to reach this weston, and no other display.
    std::map<std::string, std::string> clientEnvironment() const;

    ScreenShareHost& share() noexcept { return *share_; }

    // What weston wrote to its log.
    std::string log() const;

private:
    // Removed with all it holds when the object goes.
    struct Folder {
        Folder();
        ~Folder();
        std::filesystem::path path;
    };

    void writeConfiguration(const std::filesystem::path& shareSocket) const;
    int takeShareConnection(int listener);
    void waitUntilReady();
    // Throws when weston has ended, or when the deadline has passed (saying `late`).
    void throwUnlessStarting(std::chrono::steady_clock::time_point deadline, const std::string& late);

    Folder folder_;
    std::unique_ptr<ScreenShareHost> share_;
    std::unique_ptr<ChildProcess> weston_;
};
