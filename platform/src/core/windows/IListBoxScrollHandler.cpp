/*
 * Declines the notice of a new top row by default.
 */
#include <platform/IListBoxScrollHandler.hpp>

IListBoxScrollHandler::~IListBoxScrollHandler() = default;

bool IListBoxScrollHandler::topChanged(IListBoxScrollEvent&) { return false; }
