#pragma once

#include "core/backend/Backend.hpp"

class QObject;

// The owner of a list box widget of ours; null for any other object, and
// for a list box whose widget is being destroyed.
ListBoxOwner* listBoxOwnerOf(QObject* object);
