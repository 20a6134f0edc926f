/*
 * Declines selection and activation notices by default, so a subclass overrides what it needs.
 */
#include <platform/IListBoxSelectHandler.hpp>

IListBoxSelectHandler::~IListBoxSelectHandler() = default;

bool IListBoxSelectHandler::selectionChanged(IListBoxSelectEvent&) { return false; }

bool IListBoxSelectHandler::itemActivated(IListBoxSelectEvent&) { return false; }
