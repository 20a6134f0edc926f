#pragma once

#include "core/backend/Backend.hpp"

#include <QVariant>
#include <QWidget>

// Every widget that is a window of ours carries the record it belongs to,
// so that a test driver can find the widget of a window handle.
inline constexpr const char* windowProperty = "torvanelWindow";

inline void markAsWindowOf(QWidget& widget, const WindowOwner& owner) {
    widget.setProperty(windowProperty, QVariant::fromValue(static_cast<void*>(owner.handle().native())));
}
