#pragma once

#include <platform/IListBoxTextEvents.hpp>

#include <cstddef>
#include <string_view>
#include <vector>

class ListBoxWindow;

// What assistive tools are told of a list box's items: while owner drawing is
// on, what its owner-draw handlers answer; otherwise, or when none answers,
// each item's stored text, in no columns. A handler that throws is reported
// on standard error and the list box answers instead.

// The owner's columns; empty when the items have none.
std::vector<IListBoxColumnsEvent::Column> readColumns(const ListBoxWindow& list);
// The text of item index and, with columns, its cells.
IListBoxItemTextEvent readItem(const ListBoxWindow& list, std::size_t index);

// A text shortened to what one accessible name can carry (a whole number of
// UTF-8 sequences): a huge item must not flood the assistive tool's bus.
std::string_view readableText(std::string_view text) noexcept;
inline constexpr std::size_t maxReadableBytes = 64 * 1024;
