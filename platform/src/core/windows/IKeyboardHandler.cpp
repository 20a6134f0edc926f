/*
 * Declines key presses by default, leaving them to the list box.
 */
#include <platform/IKeyboardHandler.hpp>

IKeyboardHandler::~IKeyboardHandler() = default;

bool IKeyboardHandler::keyPressed(IKeyboardEvent&) { return false; }
