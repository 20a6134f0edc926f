/*
 * Declines mouse, wheel and context menu events by default; for buttons and the wheel, false tells
 * the list box that nothing was taken.
 */
#include <platform/IMouseHandler.hpp>

IMouseHandler::~IMouseHandler() = default;

bool IMouseHandler::buttonPressed(IMouseEvent&) { return false; }

bool IMouseHandler::buttonReleased(IMouseEvent&) { return false; }

bool IMouseHandler::doubleClicked(IMouseEvent&) { return false; }

bool IMouseHandler::wheelTurned(IMouseWheelEvent&) { return false; }

bool IMouseHandler::contextMenuRequested(IContextMenuEvent&) { return false; }
