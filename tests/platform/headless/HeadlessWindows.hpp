#pragma once

#include "core/windows/NativeWindow.hpp"
#include "headless/HeadlessListBox.hpp"

#include <platform/IListBox.hpp>

// The headless peer of a list box, to see what it was told.
inline HeadlessListBox& peerOf(const IListBox& list) {
    return dynamic_cast<HeadlessListBox&>(*list.handle().native()->peer());
}
