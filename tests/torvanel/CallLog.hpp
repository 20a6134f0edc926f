#pragma once

#include <platform/RecordingPresentationSpace.hpp>

#include <string>
#include <string_view>
#include <vector>

// Recorded calls as one line of text each, so that a whole sequence is
// asserted at once and a mismatch shows which call differs. Only what the
// caller passed is written; the answers of the space are left out.
std::string describe(const DrawCall& call);
std::vector<std::string> describe(const std::vector<DrawCall>& calls);

// The same lines, written from expectations. Text calls pass length -1 and
// the colours 0 and 0, as every call the control makes does.
std::string drawTextCall(std::string_view text, const RECTL& rect, ULONG flags);
std::string moveCall(LONG x, LONG y);
std::string lineCall(LONG x, LONG y);
std::string queryColorCall();
std::string queryBackColorCall();
std::string setColorCall(LONG value);
std::string setBackColorCall(LONG value);
std::string createLogColorTableCall(ULONG options, LONG format, LONG start, LONG count);

// The texts of the DrawText calls, in order.
std::vector<std::string> textsDrawn(const std::vector<DrawCall>& calls);
