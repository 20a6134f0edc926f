#pragma once

#include "core/backend/Accessibility.hpp"

class QWidget;

// Tells assistive tools, when any listens, what changed in a list box
// widget of ours, in Qt's accessibility events.
void announceToTools(QWidget& list, const AccessibleChange& change);
