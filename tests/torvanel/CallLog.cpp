/*
 * Builds the text call a test expects, and reduces a recorded list of calls to its texts, leaving
 * out moves and lines.
 */
#include "CallLog.hpp"

DrawTextCall drawText(std::string_view text, const RECTL& rect, ULONG flags) {
    return DrawTextCall{.text = std::string(text), .length = -1, .rect = rect, .fore = 0, .back = 0, .flags = flags};
}

std::vector<std::string> textsDrawn(const std::vector<DrawCall>& calls) {
    std::vector<std::string> texts;
    for (const DrawCall& call : calls)
        if (const auto* text = std::get_if<DrawTextCall>(&call)) texts.push_back(text->text);
    return texts;
}
