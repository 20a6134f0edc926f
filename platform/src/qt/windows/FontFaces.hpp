#pragma once

#include "core/backend/Backend.hpp"

#include <QFont>

// A Qt font as the core knows fonts: its family, its size in points and its metrics.
FontFace fontFace(const QFont& font);
// font with the face and point size that are given (an empty face or a size of 0 keeps that part).
QFont withFace(QFont font, const std::string& face, unsigned long pointSize);
