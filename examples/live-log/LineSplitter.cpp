/*
 * Completed lines leave through add, and finish gives up what is left, so it belongs after the
 * last add.
 */
#include "LineSplitter.hpp"

#include <utility>

namespace {

std::string withoutReturn(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace

std::vector<std::string> LineSplitter::add(std::string_view bytes) {
    std::vector<std::string> lines;
    // With "a" kept from before, the piece "b\nc" gives the line "ab" and keeps "c".
    for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos; bytes.remove_prefix(end + 1)) {
        unfinished_.append(bytes.substr(0, end));
        // The '\r' is looked for in the joined line, so one that ended the piece before is dropped
        // too.
        lines.push_back(withoutReturn(std::exchange(unfinished_, {})));
    }
    unfinished_.append(bytes);
    return lines;
}

std::optional<std::string> LineSplitter::finish() {
    if (unfinished_.empty()) return std::nullopt;
    return withoutReturn(std::exchange(unfinished_, {}));
}
