#pragma once

#include <platform/RecordingPresentationSpace.hpp>

#include <string>
#include <string_view>
#include <vector>

// A text as the control draws every one: up to its terminating zero, with
// the colours 0 and 0.
DrawTextCall drawText(std::string_view text, const RECTL& rect, ULONG flags);

// The texts of the DrawText calls, in order.
std::vector<std::string> textsDrawn(const std::vector<DrawCall>& calls);
