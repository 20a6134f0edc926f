#pragma once

#include <platform/Export.hpp>
#include <platform/Types.hpp>

#include <cstddef>

/// \file
/// Presentation spaces and the Presentation Manager calls that draw on them.
///
/// Coordinates are presentation-space units (pixels on the screen), y growing
/// upward from the bottom left; right and top edges are exclusive. Text is
/// bytes, drawn as UTF-8, invalid bytes as U+FFFD. A space that paints exists
/// only while the list box has an item drawn, on the GUI thread; a space that
/// records (RecordingPresentationSpace) is a plain object of any thread.

/// WinDrawText flag: left aligned (the default).
inline constexpr ULONG DT_LEFT = 0x0000;
/// WinDrawText flag: at the top of the rectangle (the default).
inline constexpr ULONG DT_TOP = 0x0000;
/// WinDrawText flag: draw in the space's current colours, not the two passed.
inline constexpr ULONG DT_TEXTATTRS = 0x0040;
/// WinDrawText flag: centred between the left and right edges.
inline constexpr ULONG DT_CENTER = 0x0100;
/// WinDrawText flag: against the right edge.
inline constexpr ULONG DT_RIGHT = 0x0200;
/// WinDrawText flag: one line centred between the bottom and top edges.
inline constexpr ULONG DT_VCENTER = 0x0400;
/// WinDrawText flag: one line, broken after the last whole word that fits;
/// the call answers how far it got.
inline constexpr ULONG DT_WORDBREAK = 0x4000;
/// WinDrawText flag: fill the rectangle with the background colour first.
inline constexpr ULONG DT_ERASERECT = 0x8000;

/// GpiCreateLogColorTable format: back to index mode, the default colour table.
inline constexpr LONG LCOLF_INDRGB = 1;
/// GpiCreateLogColorTable format: colour values are 0xRRGGBB from then on.
inline constexpr LONG LCOLF_RGB = 3;

/// Default colour table index, in force until a space switches to RGB: white.
inline constexpr LONG CLR_BACKGROUND = 0;
/// Default colour table index: blue, 0x0000FF.
inline constexpr LONG CLR_BLUE = 1;
/// Default colour table index: red, 0xFF0000.
inline constexpr LONG CLR_RED = 2;
/// Default colour table index: pink, 0xFF00FF.
inline constexpr LONG CLR_PINK = 3;
/// Default colour table index: green, 0x00FF00.
inline constexpr LONG CLR_GREEN = 4;
/// Default colour table index: cyan, 0x00FFFF.
inline constexpr LONG CLR_CYAN = 5;
/// Default colour table index: yellow, 0xFFFF00.
inline constexpr LONG CLR_YELLOW = 6;
/// Default colour table index: black, 0x000000; also what an index outside the table draws.
inline constexpr LONG CLR_NEUTRAL = 7;
/// Default colour table index: dark grey, 0x808080.
inline constexpr LONG CLR_DARKGRAY = 8;
/// Default colour table index: dark blue, 0x000080.
inline constexpr LONG CLR_DARKBLUE = 9;
/// Default colour table index: dark red, 0x800000.
inline constexpr LONG CLR_DARKRED = 10;
/// Default colour table index: dark pink, 0x800080.
inline constexpr LONG CLR_DARKPINK = 11;
/// Default colour table index: dark green, 0x008000.
inline constexpr LONG CLR_DARKGREEN = 12;
/// Default colour table index: dark cyan, 0x008080.
inline constexpr LONG CLR_DARKCYAN = 13;
/// Default colour table index: brown, 0x808000.
inline constexpr LONG CLR_BROWN = 14;
/// Default colour table index: pale grey, 0xCCCCCC.
inline constexpr LONG CLR_PALEGRAY = 15;

/// Where drawing goes. A space starts in index mode with CLR_NEUTRAL on
/// CLR_BACKGROUND and its current position at (0,0). Coordinates grow upward
/// from the bottom left; right and top edges are exclusive.
///
/// The base keeps the colour and position state that every space shares;
/// a space that draws overrides drawText and line, a space that records
/// overrides every call and calls the base for the state. Programs draw
/// through the Presentation Manager calls below, which call these.
class PLATFORM_EXPORT PresentationSpace {
public:
    virtual ~PresentationSpace();

    /// Draws one line of text within rect, placed by flags, and returns the
    /// number of bytes drawn (with DT_WORDBREAK: how far the line got); see
    /// WinDrawText. length -1 draws up to the text's terminating zero.
    virtual LONG drawText(LONG length, const char* text, RECTL& rect, LONG fore, LONG back, ULONG flags) = 0;
    /// Makes `to` the current position; true.
    virtual bool move(const POINTL& to);
    /// A line from the current position to `to`, both ends included, in the
    /// foreground colour; `to` becomes the current position.
    virtual bool line(const POINTL& to) = 0;

    /// The foreground colour value, as set (an index or 0xRRGGBB by the mode).
    virtual LONG queryColor();
    /// The background colour value, as set.
    virtual LONG queryBackColor();
    /// Sets the foreground colour value, of text and lines; true.
    virtual bool setColor(LONG value);
    /// Sets the background colour value, of erasing; true.
    virtual bool setBackColor(LONG value);
    /// Switches to RGB values for format LCOLF_RGB, and back to the default
    /// index table for any other; the other arguments are not used. True.
    virtual bool createLogColorTable(ULONG options, LONG format, LONG start, LONG count, const LONG* table);

    /// Whether colour values are 0xRRGGBB rather than table indices.
    bool isRGB() const noexcept { return rgb_; }
    /// Where the next line starts.
    POINTL currentPosition() const noexcept { return position_; }
    /// The foreground colour value resolved to 0xRRGGBB under the current mode.
    ULONG foregroundRGB() const noexcept { return resolve(foreground_); }
    /// The background colour value resolved to 0xRRGGBB under the current mode.
    ULONG backgroundRGB() const noexcept { return resolve(background_); }

protected:
    /// Moves the current position without drawing, for a line() of a space's own.
    void setCurrentPosition(const POINTL& p) noexcept { position_ = p; }
    /// value as 0xRRGGBB under the current mode: in index mode, the default
    /// table's colour (CLR_NEUTRAL's outside it); in RGB mode its low 24 bits.
    ULONG resolve(LONG value) const noexcept;

private:
    LONG foreground_ = CLR_NEUTRAL;
    LONG background_ = CLR_BACKGROUND;
    bool rgb_ = false;
    POINTL position_;
};

/// A presentation space as the Presentation Manager calls take it; the space
/// belongs to whoever made it (a draw request's to the window system).
using HPS = PresentationSpace*;

/// The handle of a presentation space as a draw request carries it; valid
/// while the space lives (a draw request's: during the entry it was given to).
class IPresSpaceHandle {
public:
    /// The handle of space; null names none.
    constexpr IPresSpaceHandle(HPS space = nullptr) : space_(space) {}
    /// The space, for the Presentation Manager calls.
    constexpr HPS handle() const { return space_; }
    /// The space, for the Presentation Manager calls.
    constexpr operator HPS() const { return space_; }

private:
    HPS space_;
};

/// Draws one line of text within rect: length bytes of text (a negative
/// length: up to its zero), placed by the horizontal flags (DT_LEFT, DT_CENTER, DT_RIGHT) and
/// at the top or, with DT_VCENTER, centred vertically, and clipped to rect.
/// The colours are fore and back, or the space's current ones with
/// DT_TEXTATTRS; DT_ERASERECT fills rect with the background first. Answers
/// the number of bytes drawn: all of them without DT_WORDBREAK; with it, the
/// one line broken after the last whole word that fits, or inside a word
/// that alone is too wide (at least one character), a line end (LF, CR or
/// CR LF) ending it, the blanks at the break and a line end behind them
/// counted with it. rect is read, not changed. A null space or rect draws
/// nothing and answers 0.
PLATFORM_EXPORT LONG WinDrawText(HPS hps, LONG length, const char* text, RECTL* rect, LONG fore, LONG back, ULONG flags);
/// The most bytes of a text that WinDrawText reads to draw it on a line width
/// units wide: from its start, from its end, and on either side of its
/// middle. A text longer than that, cut to those bytes where its flags read
/// it (its start for DT_LEFT and DT_WORDBREAK, its end for DT_RIGHT, around
/// its middle for DT_CENTER), is drawn exactly as the whole text.
PLATFORM_EXPORT std::size_t WinDrawTextReach(LONG width);
/// Makes *to the current position. False for a null space or point.
PLATFORM_EXPORT bool GpiMove(HPS hps, const POINTL* to);
/// Draws a line from the current position to *to, both ends included, in the
/// foreground colour; *to becomes the current position. False for a null
/// space or point.
PLATFORM_EXPORT bool GpiLine(HPS hps, const POINTL* to);
/// The foreground colour value; 0 for a null space.
PLATFORM_EXPORT LONG GpiQueryColor(HPS hps);
/// The background colour value; 0 for a null space.
PLATFORM_EXPORT LONG GpiQueryBackColor(HPS hps);
/// Sets the foreground colour value: a table index, or 0xRRGGBB in RGB mode.
/// False for a null space.
PLATFORM_EXPORT bool GpiSetColor(HPS hps, LONG value);
/// Sets the background colour value: a table index, or 0xRRGGBB in RGB mode.
/// False for a null space.
PLATFORM_EXPORT bool GpiSetBackColor(HPS hps, LONG value);
/// With format LCOLF_RGB, colour values are 0xRRGGBB from then on; any other
/// format returns to the default index table. The other arguments are not
/// used. False for a null space.
PLATFORM_EXPORT bool GpiCreateLogColorTable(HPS hps, ULONG options, LONG format, LONG start, LONG count, const LONG* table);
