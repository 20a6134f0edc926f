#pragma once

#include <platform/Export.hpp>
#include <platform/Types.hpp>

#include <string>

class IWindow;

// A font as a value: a face and a point size, or fixed metrics. Its line
// height is maxAscender() + maxDescender().
class PLATFORM_EXPORT IFont {
public:
    // The current font of the window (the system's default font for null).
    explicit IFont(const IWindow* window = nullptr);
    IFont(const char* faceName, unsigned long pointSize);
    // A font in the default face whose metrics are the given numbers, whatever
    // the face measures; for testing layouts with exact line heights.
    static IFont withMetrics(LONG maxAscender, LONG maxDescender);

    const std::string& name() const noexcept { return name_; }
    unsigned long pointSize() const noexcept { return pointSize_; }
    LONG maxAscender() const noexcept { return ascender_; }
    LONG maxDescender() const noexcept { return descender_; }
    bool hasFixedMetrics() const noexcept { return fixedMetrics_; }

private:
    std::string name_;
    unsigned long pointSize_ = 0;
    LONG ascender_ = 0;
    LONG descender_ = 0;
    bool fixedMetrics_ = false;
};
