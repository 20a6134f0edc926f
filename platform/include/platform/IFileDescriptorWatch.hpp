#pragma once

#include <platform/Export.hpp>

#include <cstdint>
#include <functional>

/// \file
/// A call made on the GUI thread when a file descriptor can be read or written.

/// Watches a file descriptor (a pipe, a socket, a terminal) for reading or
/// for writing, and makes its call on the GUI thread whenever the descriptor
/// is ready while the event loop runs (IApplication::run() or
/// IApplication::processEvents()); the loop sleeps until then. Ready for
/// reading means a read would not block: there are bytes to read, the end
/// of the file, or an error; ready for writing, that a write would not
/// block, or would fail. The call is made again and again for as long as the
/// descriptor stays ready, so it reads (or writes) what there is, and stops
/// the watch at the end of the file. A descriptor made non-blocking
/// (O_NONBLOCK) never holds the loop up, however much the call asks for.
///
/// The watch is the program's and not copyable; the descriptor is the
/// program's too, and the watch is stopped or destroyed before it is closed.
/// A descriptor may have several watches; those of one direction are called
/// in the order they were made. Stopped or destroyed, the watch is not
/// called again, and a call may stop or destroy its own watch. An exception
/// that leaves the call is logged on standard error and goes no further; the
/// watch goes on. All calls run on the GUI thread only (see \ref threads).
class PLATFORM_EXPORT IFileDescriptorWatch {
public:
    /// What a watch waits for the descriptor to be ready for.
    enum class Direction {
        reading,  ///< Bytes to read, the end of the file, or an error.
        writing   ///< Room to write, or an error.
    };

    /// Watches descriptor for direction from now on, calling ready each time
    /// it is ready. Throws std::invalid_argument for a negative descriptor or
    /// an empty call, and IDisplayUnavailable when there is no display.
    IFileDescriptorWatch(int descriptor, Direction direction, std::function<void()> ready);
    IFileDescriptorWatch(const IFileDescriptorWatch&) = delete;
    IFileDescriptorWatch& operator=(const IFileDescriptorWatch&) = delete;
    /// Stops watching; the descriptor stays open.
    ~IFileDescriptorWatch();

    /// Stops watching: the call is not made until start(). Returns the watch.
    IFileDescriptorWatch& stop();
    /// Watches again after stop(); a watch that watches goes on as it was.
    /// Returns the watch.
    IFileDescriptorWatch& start();
    /// Whether the descriptor is watched: from construction or start() until stop().
    bool isWatching() const;

    /// The descriptor watched.
    int descriptor() const noexcept { return descriptor_; }
    /// What it is watched for.
    Direction direction() const noexcept { return direction_; }

private:
    std::uint64_t id_;
    int descriptor_;
    Direction direction_;
};
