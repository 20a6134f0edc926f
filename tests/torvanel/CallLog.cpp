#include "CallLog.hpp"

#include <cstdio>

namespace {

std::string printable(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string drawText(std::string_view text, LONG length, const RECTL& r, LONG fore, LONG back, ULONG flags) {
    char tail[160];
    std::snprintf(tail, sizeof tail, "\", %d, {%d,%d,%d,%d}, %d, %d, 0x%X)", length, r.xLeft, r.yBottom, r.xRight, r.yTop,
                  fore, back, flags);
    return "DrawText(\"" + printable(text) + tail;
}

std::string withPoint(const char* name, LONG x, LONG y) {
    return std::string(name) + "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

std::string withValue(const char* name, LONG value) { return std::string(name) + "(" + std::to_string(value) + ")"; }

}  // namespace

std::string describe(const DrawCall& call) {
    switch (call.kind) {
    case DrawCall::Kind::DrawText:
        return drawText(call.text, call.length, call.rect, call.fore, call.back, call.flags);
    case DrawCall::Kind::Move:
        return moveCall(call.point.x, call.point.y);
    case DrawCall::Kind::Line:
        return lineCall(call.point.x, call.point.y);
    case DrawCall::Kind::QueryColor:
        return queryColorCall();
    case DrawCall::Kind::QueryBackColor:
        return queryBackColorCall();
    case DrawCall::Kind::SetColor:
        return setColorCall(call.value);
    case DrawCall::Kind::SetBackColor:
        return setBackColorCall(call.value);
    case DrawCall::Kind::CreateLogColorTable:
        return createLogColorTableCall(call.flags, call.value, call.start, call.count);
    }
    return "unknown call";
}

std::vector<std::string> describe(const std::vector<DrawCall>& calls) {
    std::vector<std::string> lines;
    for (const DrawCall& call : calls) lines.push_back(describe(call));
    return lines;
}

std::string drawTextCall(std::string_view text, const RECTL& rect, ULONG flags) { return drawText(text, -1, rect, 0, 0, flags); }

std::string moveCall(LONG x, LONG y) { return withPoint("Move", x, y); }

std::string lineCall(LONG x, LONG y) { return withPoint("Line", x, y); }

std::string queryColorCall() { return "QueryColor()"; }

std::string queryBackColorCall() { return "QueryBackColor()"; }

std::string setColorCall(LONG value) { return withValue("SetColor", value); }

std::string setBackColorCall(LONG value) { return withValue("SetBackColor", value); }

std::string createLogColorTableCall(ULONG options, LONG format, LONG start, LONG count) {
    return "CreateLogColorTable(" + std::to_string(options) + "," + std::to_string(format) + "," + std::to_string(start) + "," +
           std::to_string(count) + ")";
}

std::vector<std::string> textsDrawn(const std::vector<DrawCall>& calls) {
    std::vector<std::string> texts;
    for (const DrawCall& call : calls)
        if (call.kind == DrawCall::Kind::DrawText) texts.push_back(call.text);
    return texts;
}
