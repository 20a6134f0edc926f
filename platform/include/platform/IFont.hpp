#pragma once

#include <platform/Export.hpp>
#include <platform/Types.hpp>

#include <string>

/// \file
/// The class library's font.

class IWindow;

/// A font as a value: a face and a point size as the window system has them,
/// or fixed metrics. Its line height is maxAscender() + maxDescender(), in
/// pixels. Making one asks the window system, so the constructors run on the
/// GUI thread only and throw IDisplayUnavailable without a display; a font
/// once made is a plain value that any thread may copy and read.
class PLATFORM_EXPORT IFont {
public:
    /// The current font of window, as setFont() left it; the system's default
    /// font for null, and for a window that is gone (unless its font had
    /// fixed metrics).
    explicit IFont(const IWindow* window = nullptr);
    /// The font of that face and point size as the window system has it: a
    /// null or empty face keeps the default face, a point size of 0 the
    /// default size; for a face it lacks, the metrics are those of the face
    /// it shows instead.
    IFont(const char* faceName, unsigned long pointSize);
    /// A font in the default face whose metrics are the given numbers, whatever
    /// the face measures; for testing layouts with exact line heights. A window
    /// given it (IWindow::setFont) measures its lines with these numbers.
    static IFont withMetrics(LONG maxAscender, LONG maxDescender);

    /// The face's family name, as asked for.
    const std::string& name() const noexcept { return name_; }
    /// The size in points (the nearest, for a font set in pixels).
    unsigned long pointSize() const noexcept { return pointSize_; }
    /// How far the face reaches above its base line, in pixels.
    LONG maxAscender() const noexcept { return ascender_; }
    /// How far the face reaches below its base line, in pixels.
    LONG maxDescender() const noexcept { return descender_; }
    /// Whether the metrics are withMetrics()'s numbers rather than the face's.
    bool hasFixedMetrics() const noexcept { return fixedMetrics_; }

private:
    std::string name_;
    unsigned long pointSize_ = 0;
    LONG ascender_ = 0;
    LONG descender_ = 0;
    bool fixedMetrics_ = false;
};
