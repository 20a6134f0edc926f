#pragma once

#include <platform/Export.hpp>
#include <platform/IEvents.hpp>
#include <platform/IHandler.hpp>

/// \file
/// What happens to a frame window, told to the program.

/// Tells a program what happens to its frame window, once it handles events
/// for a frame. Handlers are asked the one attached last first, until one
/// answers true. An exception that leaves an entry is logged on standard
/// error and goes no further: it ends the asking as an answer would. An
/// entry must not destroy the frame it is told about. Entries are called on
/// the GUI thread, while the event loop runs or within the call that caused
/// the event.
class PLATFORM_EXPORT IFrameHandler : public IHandler {
public:
    ~IFrameHandler() override;

    /// The frame is about to close, because a person closed it or the program
    /// called IFrameWindow::close(). When a handler that was asked called
    /// IFrameCloseEvent::keepOpen(), the frame stays as it is; otherwise it
    /// closes, and closing the last frame that is shown ends
    /// IApplication::run(). A close whose handler throws goes ahead, so that a
    /// failing handler never leaves a window that cannot be closed. Destroying
    /// a frame asks nobody. Answers whether the event was handled; the base
    /// answers false.
    virtual bool closing(IFrameCloseEvent& event);
    /// The frame's size changed, because a person resized it or the program
    /// called moveSizeTo(); told once for each new size. Answers whether the
    /// event was handled; the base answers false.
    virtual bool sizeChanged(IFrameSizeEvent& event);
};
