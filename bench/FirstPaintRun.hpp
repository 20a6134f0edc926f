#pragma once

#include <optional>
#include <string>
#include <vector>

// Starts a program with the first-paint probe preloaded and answers the
// seconds from just before it was started to the end of its first paint;
// nothing when it ended or two minutes passed without one. The program ends
// itself at that paint. It runs in this process's environment with the
// variables of `environment` ("NAME=value") set over it.
std::optional<double> secondsToFirstPaint(const std::vector<std::string>& command, const std::string& probe,
                                          const std::vector<std::string>& environment);
