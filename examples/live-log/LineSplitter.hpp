#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Bytes that come in pieces, cut into lines at '\n'. A line loses its
// '\n', and a '\r' before it.
class LineSplitter {
public:
    // The lines that bytes complete, in order; what follows the last '\n' is kept for the next.
    std::vector<std::string> add(std::string_view bytes);
    // The last line, when the bytes ended without a '\n'.
    std::optional<std::string> finish();

private:
    std::string unfinished_;
};
