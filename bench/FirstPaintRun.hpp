#pragma once

#include <optional>
#include <string>
#include <vector>

// Starts a program with the first-paint probe preloaded (on Qt's offscreen
// platform unless another was asked for) and answers the seconds from just
// before it was started to the end of its first paint; nothing when it ended
// or a minute passed without one. The program ends itself at that paint.
std::optional<double> secondsToFirstPaint(const std::vector<std::string>& command, const std::string& probe);
