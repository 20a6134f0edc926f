/*
 * Declines each owner-draw request by default, so a subclass overrides only those it answers. When
 * a text or column query is declined by all handlers, the list box uses the stored text and no
 * columns.
 */
#include <platform/IListBoxDrawItemHandler.hpp>

IListBoxDrawItemHandler::~IListBoxDrawItemHandler() = default;

bool IListBoxDrawItemHandler::setItemSize(IListBoxSizeItemEvent&) { return false; }

bool IListBoxDrawItemHandler::drawItem(IListBoxDrawItemEvent&) { return false; }

bool IListBoxDrawItemHandler::selectItem(IListBoxDrawItemEvent&) { return false; }

bool IListBoxDrawItemHandler::deselectItem(IListBoxDrawItemEvent&) { return false; }

bool IListBoxDrawItemHandler::queryItemText(IListBoxItemTextEvent&) { return false; }

bool IListBoxDrawItemHandler::queryItemFields(IListBoxItemFieldsEvent&) { return false; }

bool IListBoxDrawItemHandler::queryColumns(IListBoxColumnsEvent&) { return false; }
