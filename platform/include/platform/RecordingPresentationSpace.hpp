#pragma once

#include <platform/Export.hpp>
#include <platform/PresentationSpace.hpp>

#include <deque>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

// The calls a RecordingPresentationSpace logs, one type per call: the
// arguments as passed and, where the call answers more than success, what the
// space answered. Calls that answer only success always succeed there and keep
// no answer. Equality compares every field, answers included.
struct DrawTextCall {
    std::string text{};  // the bytes passed: up to the zero when length is -1
    LONG length = -1;
    RECTL rect{};
    LONG fore = 0;
    LONG back = 0;
    ULONG flags = 0;
    LONG answered = 0;   // the count of bytes drawn
    friend bool operator==(const DrawTextCall&, const DrawTextCall&) = default;
};

struct MoveCall {
    POINTL to{};
    friend bool operator==(const MoveCall&, const MoveCall&) = default;
};

struct LineCall {
    POINTL to{};
    friend bool operator==(const LineCall&, const LineCall&) = default;
};

struct QueryColorCall {
    LONG answered = 0;
    friend bool operator==(const QueryColorCall&, const QueryColorCall&) = default;
};

struct QueryBackColorCall {
    LONG answered = 0;
    friend bool operator==(const QueryBackColorCall&, const QueryBackColorCall&) = default;
};

struct SetColorCall {
    LONG value = 0;
    friend bool operator==(const SetColorCall&, const SetColorCall&) = default;
};

struct SetBackColorCall {
    LONG value = 0;
    friend bool operator==(const SetBackColorCall&, const SetBackColorCall&) = default;
};

struct CreateLogColorTableCall {
    ULONG options = 0;
    LONG format = 0;
    LONG start = 0;
    LONG count = 0;
    std::vector<LONG> table{};  // the entries passed: count of them, none when the table is null
    friend bool operator==(const CreateLogColorTableCall&, const CreateLogColorTableCall&) = default;
};

using DrawCall = std::variant<DrawTextCall, MoveCall, LineCall, QueryColorCall, QueryBackColorCall, SetColorCall,
                              SetBackColorCall, CreateLogColorTableCall>;

// A call as one line of what the caller passed, answers left out, so that
// expected calls can be written from their arguments alone:
//   DrawText("a\x09b", -1, {10,100,75,132}, 0, 0, 0x4040)   Move(92,131)   SetColor(7)
// Text bytes other than printable ASCII, and the backslash and the quote, are
// written as \xNN. A sequence is described one call a line, so GoogleTest
// shows two descriptions that differ as a diff of their lines.
PLATFORM_EXPORT std::string describe(const DrawCall& call);
PLATFORM_EXPORT std::string describe(const std::vector<DrawCall>& calls);

// A call's line with its answer, as in "QueryColor() -> 7": what equality
// compares. GoogleTest prints a sequence through PrintTo, one call a line.
PLATFORM_EXPORT std::ostream& operator<<(std::ostream& out, const DrawCall& call);
PLATFORM_EXPORT void PrintTo(const std::vector<DrawCall>& calls, std::ostream* out);

// A presentation space that draws nothing and logs every call in order, for
// testing owner drawing exactly. It keeps the colour state like any space.
class PLATFORM_EXPORT RecordingPresentationSpace : public PresentationSpace {
public:
    LONG drawText(LONG length, const char* text, RECTL& rect, LONG fore, LONG back, ULONG flags) override;
    bool move(const POINTL& to) override;
    bool line(const POINTL& to) override;
    LONG queryColor() override;
    LONG queryBackColor() override;
    bool setColor(LONG value) override;
    bool setBackColor(LONG value) override;
    bool createLogColorTable(ULONG options, LONG format, LONG start, LONG count, const LONG* table) override;

    const std::vector<DrawCall>& calls() const noexcept { return calls_; }
    void clear() noexcept { calls_.clear(); }

    // Counts that the next DrawText calls answer, in order. Once they are
    // used up, a DrawText call answers the length of the text it was given.
    void scriptDrawTextResults(std::initializer_list<LONG> counts);
    void scriptDrawTextResult(LONG count);

private:
    std::vector<DrawCall> calls_;
    std::deque<LONG> scripted_;
};
