#pragma once

#include <torvanel/ColumnListBox.hpp>

#include <platform/RecordingPresentationSpace.hpp>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

// The column definitions that adding columns with these offsets, widths and
// styles makes: each grid line halfway into the gap before the next column
// (the half of a signed gap, truncated), a single or last column's as far
// right of its end as the one before lies (10 for a single column), in 16-bit
// arithmetic.
std::vector<LBColumnAttr> columnsAdded(const std::vector<LBColumnAttr>& added);

// What drawing a row's fields into columns must look like on a recording
// space, worked out from the fields alone.
struct ExpectedDrawing {
    std::vector<DrawCall> calls;  // DrawText, Move and Line, with the answers the recording space gives
    bool ends = true;             // false: word wrapping went on past the call limit
};

// One DrawText per column, or one per line in a word-wrapped column (none for
// an empty field), each column followed by its grid line when there are
// vertical lines. A DrawText answers the next of `answers`, then the length
// of the text it got. A wrapped field is handed out up to its first zero,
// all that a call reads, and as the empty text past it; a line's answer is
// added to the characters drawn, which end the field once they reach its
// whole length (past any zero) or fall below zero, and a line that takes
// nothing or steps back ends the field when the line height gives no room to
// run out of.
//
// A field drawn from its row's bytes as they stand (asStored) that is longer
// than twice what WinDrawText reads of a line the column's width wide
// (WinDrawTextReach) is handed out only where the call reads it, which draws
// the same: a line its start (DT_WORDBREAK or left), its end (DT_RIGHT) or
// around its middle (DT_CENTER), a wrapped line no more than the reach from
// where it goes on.
ExpectedDrawing expectedColumnDrawing(const std::vector<std::string>& fields, const std::vector<bool>& asStored,
                                      const std::vector<LBColumnAttr>& columns, bool verticalLines, LONG lineHeight,
                                      const RECTL& item, std::deque<LONG> answers, std::size_t callLimit);

// The first difference between recorded and expected calls, described; empty
// when they agree.
std::string firstDifference(const std::vector<DrawCall>& recorded, const std::vector<DrawCall>& expected);
