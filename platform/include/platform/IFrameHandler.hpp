#pragma once

#include <platform/Export.hpp>
#include <platform/IEvents.hpp>
#include <platform/IHandler.hpp>

// Tells a program what happens to its frame window. Once it handles events
// for a frame:
// - closing: the frame is about to close, because a person closed it or the
//   program called close(). When a handler that was asked called keepOpen()
//   on the event, the frame stays as it is; otherwise it closes, and closing
//   the last frame that is shown ends IApplication::run(). A close whose
//   handler throws goes ahead, so that a failing handler never leaves a window
//   that cannot be closed. Destroying a frame asks nobody.
// - sizeChanged: the frame's size changed, because a person resized it or
//   the program called moveSizeTo().
// Handlers are asked the one attached last first, until one answers true. An
// exception that leaves an entry is logged on standard error and goes no
// further: it ends the asking as an answer would. An entry must not destroy
// the frame it is told about.
class PLATFORM_EXPORT IFrameHandler : public IHandler {
public:
    ~IFrameHandler() override;

    virtual bool closing(IFrameCloseEvent& event);
    virtual bool sizeChanged(IFrameSizeEvent& event);
};
