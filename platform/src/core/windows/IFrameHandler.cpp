/*
 * Supplies default answers for frame events: each is declined until a subclass overrides it.
 */
#include <platform/IFrameHandler.hpp>

IFrameHandler::~IFrameHandler() = default;

bool IFrameHandler::closing(IFrameCloseEvent&) { return false; }

bool IFrameHandler::sizeChanged(IFrameSizeEvent&) { return false; }
