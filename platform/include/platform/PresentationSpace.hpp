#pragma once

#include <platform/Export.hpp>
#include <platform/Types.hpp>

#include <cstddef>

// Text-drawing flags of WinDrawText.
inline constexpr ULONG DT_LEFT = 0x0000;
inline constexpr ULONG DT_TOP = 0x0000;
inline constexpr ULONG DT_TEXTATTRS = 0x0040;
inline constexpr ULONG DT_CENTER = 0x0100;
inline constexpr ULONG DT_RIGHT = 0x0200;
inline constexpr ULONG DT_VCENTER = 0x0400;
inline constexpr ULONG DT_WORDBREAK = 0x4000;
inline constexpr ULONG DT_ERASERECT = 0x8000;

// Colour-table format that switches a presentation space to RGB values.
inline constexpr LONG LCOLF_INDRGB = 1;
inline constexpr LONG LCOLF_RGB = 3;

// Indices of the default colour table, in force until a space switches to RGB.
inline constexpr LONG CLR_BACKGROUND = 0;  // white
inline constexpr LONG CLR_BLUE = 1;
inline constexpr LONG CLR_RED = 2;
inline constexpr LONG CLR_PINK = 3;
inline constexpr LONG CLR_GREEN = 4;
inline constexpr LONG CLR_CYAN = 5;
inline constexpr LONG CLR_YELLOW = 6;
inline constexpr LONG CLR_NEUTRAL = 7;  // black
inline constexpr LONG CLR_DARKGRAY = 8;
inline constexpr LONG CLR_DARKBLUE = 9;
inline constexpr LONG CLR_DARKRED = 10;
inline constexpr LONG CLR_DARKPINK = 11;
inline constexpr LONG CLR_DARKGREEN = 12;
inline constexpr LONG CLR_DARKCYAN = 13;
inline constexpr LONG CLR_BROWN = 14;
inline constexpr LONG CLR_PALEGRAY = 15;

// Where drawing goes. A space starts in index mode with CLR_NEUTRAL on
// CLR_BACKGROUND and its current position at (0,0). Coordinates grow upward
// from the bottom left; right and top edges are exclusive.
//
// The base keeps the colour and position state that every space shares;
// a space that draws overrides drawText and line, a space that records
// overrides every call and calls the base for the state.
class PLATFORM_EXPORT PresentationSpace {
public:
    virtual ~PresentationSpace();

    // length -1 draws up to the text's terminating zero. Returns the number
    // of bytes drawn (with DT_WORDBREAK: how far the one line got).
    virtual LONG drawText(LONG length, const char* text, RECTL& rect, LONG fore, LONG back, ULONG flags) = 0;
    virtual bool move(const POINTL& to);
    // A line from the current position to `to`, both ends included, in the
    // foreground colour; `to` becomes the current position.
    virtual bool line(const POINTL& to) = 0;

    virtual LONG queryColor();
    virtual LONG queryBackColor();
    virtual bool setColor(LONG value);
    virtual bool setBackColor(LONG value);
    virtual bool createLogColorTable(ULONG options, LONG format, LONG start, LONG count, const LONG* table);

    bool isRGB() const noexcept { return rgb_; }
    POINTL currentPosition() const noexcept { return position_; }
    // The colour values resolved to 0xRRGGBB under the current mode.
    ULONG foregroundRGB() const noexcept { return resolve(foreground_); }
    ULONG backgroundRGB() const noexcept { return resolve(background_); }

protected:
    void setCurrentPosition(const POINTL& p) noexcept { position_ = p; }
    ULONG resolve(LONG value) const noexcept;

private:
    LONG foreground_ = CLR_NEUTRAL;
    LONG background_ = CLR_BACKGROUND;
    bool rgb_ = false;
    POINTL position_;
};

using HPS = PresentationSpace*;

// The handle of a presentation space as a draw request carries it.
class IPresSpaceHandle {
public:
    constexpr IPresSpaceHandle(HPS space = nullptr) : space_(space) {}
    constexpr HPS handle() const { return space_; }
    constexpr operator HPS() const { return space_; }

private:
    HPS space_;
};

// The Presentation Manager calls, on a space. A null space draws nothing and
// answers 0 or false.
PLATFORM_EXPORT LONG WinDrawText(HPS hps, LONG length, const char* text, RECTL* rect, LONG fore, LONG back, ULONG flags);
// The most bytes of a text that WinDrawText reads to draw it on a line width
// units wide: from its start, from its end, and on either side of its
// middle. A text longer than that, cut to those bytes where its flags read
// it (its start for DT_LEFT and DT_WORDBREAK, its end for DT_RIGHT, around
// its middle for DT_CENTER), is drawn exactly as the whole text.
PLATFORM_EXPORT std::size_t WinDrawTextReach(LONG width);
PLATFORM_EXPORT bool GpiMove(HPS hps, const POINTL* to);
PLATFORM_EXPORT bool GpiLine(HPS hps, const POINTL* to);
PLATFORM_EXPORT LONG GpiQueryColor(HPS hps);
PLATFORM_EXPORT LONG GpiQueryBackColor(HPS hps);
PLATFORM_EXPORT bool GpiSetColor(HPS hps, LONG value);
PLATFORM_EXPORT bool GpiSetBackColor(HPS hps, LONG value);
PLATFORM_EXPORT bool GpiCreateLogColorTable(HPS hps, ULONG options, LONG format, LONG start, LONG count, const LONG* table);
