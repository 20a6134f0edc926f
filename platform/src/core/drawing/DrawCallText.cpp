// One readable line for each recorded call, for test failures and their diffs.
#include <platform/RecordingPresentationSpace.hpp>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string_view>

namespace {

// Inherits the call operator of every lambda given, so that overload resolution picks the one for
// the call at hand.
template <class... Writers>
struct Overloaded : Writers... {
    using Writers::operator()...;
};
template <class... Writers>
Overloaded(Writers...) -> Overloaded<Writers...>;

// Keeps printable ASCII and writes each other byte as \x and two hex digits: a tab becomes \x09, a
// quote \x22. The backslash is escaped too, so a text that really holds \x09 comes out as \x5Cx09
// and cannot be taken for a tab.
std::string printable(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string drawText(const DrawTextCall& call) {
    const RECTL& r = call.rect;
    // Holds only what follows the text, whose length has no bound. With 32-bit values, seven
    // numbers of up to 11 characters, eight hex digits and the punctuation make 104 characters at
    // most.
    char tail[160];
    std::snprintf(tail, sizeof tail, "\", %d, {%d,%d,%d,%d}, %d, %d, 0x%X)", call.length, r.xLeft, r.yBottom, r.xRight, r.yTop,
                  call.fore, call.back, call.flags);
    return "DrawText(\"" + printable(call.text) + tail;
}

std::string withPoint(const char* name, const POINTL& p) {
    return std::string(name) + "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

std::string withValue(const char* name, LONG value) { return std::string(name) + "(" + std::to_string(value) + ")"; }

std::string createLogColorTable(const CreateLogColorTableCall& call) {
    std::string line = "CreateLogColorTable(" + std::to_string(call.options) + "," + std::to_string(call.format) + "," +
                       std::to_string(call.start) + "," + std::to_string(call.count);
    // An empty table is left out altogether; one of 5 and 6 adds ",{5,6}" after the count.
    if (!call.table.empty()) {
        line += ",{";
        for (std::size_t i = 0; i < call.table.size(); ++i) line += (i ? "," : "") + std::to_string(call.table[i]);
        line += "}";
    }
    return line + ")";
}

}  // namespace

// No lambda here takes just any type, so a new kind of call does not compile until it has a line
// of its own.
std::string describe(const DrawCall& call) {
    return std::visit(Overloaded{
                          [](const DrawTextCall& c) { return drawText(c); },
                          [](const MoveCall& c) { return withPoint("Move", c.to); },
                          [](const LineCall& c) { return withPoint("Line", c.to); },
                          [](const QueryColorCall&) { return std::string("QueryColor()"); },
                          [](const QueryBackColorCall&) { return std::string("QueryBackColor()"); },
                          [](const SetColorCall& c) { return withValue("SetColor", c.value); },
                          [](const SetBackColorCall& c) { return withValue("SetBackColor", c.value); },
                          [](const CreateLogColorTableCall& c) { return createLogColorTable(c); },
                      },
                      call);
}

// Puts newlines only between calls, so no calls give an empty string. Answers are not shown here.
std::string describe(const std::vector<DrawCall>& calls) {
    std::string lines;
    for (const DrawCall& call : calls) {
        if (!lines.empty()) lines += '\n';
        lines += describe(call);
    }
    return lines;
}

// Adds the answer for any call type that has an answered member, found at compile time; the others
// print as describe() gives them.
std::ostream& operator<<(std::ostream& out, const DrawCall& call) {
    out << describe(call);
    std::visit(
        [&out](const auto& c) {
            if constexpr (requires { c.answered; }) out << " -> " << c.answered;
        },
        call);
    return out;
}

// Prints through operator<<, so answers show. Two calls give "2 calls:" and an indented line for
// each; none give just "0 calls".
void PrintTo(const std::vector<DrawCall>& calls, std::ostream* out) {
    *out << calls.size() << (calls.size() == 1 ? " call" : " calls") << (calls.empty() ? "" : ":");
    for (const DrawCall& call : calls) *out << "\n  " << call;
}

