#pragma once

#include <platform/Export.hpp>
#include <platform/PresentationSpace.hpp>

#include <deque>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

/// \file
/// A presentation space that logs every call, for testing owner drawing
/// exactly, and the calls it logs.
///
/// One type per call holds the arguments as passed and, where the call
/// answers more than success, what the space answered. Calls that answer
/// only success always succeed there and keep no answer. Equality compares
/// every field, answers included.

/// A logged WinDrawText call.
struct DrawTextCall {
    std::string text{};  ///< The bytes passed: up to the zero when length is -1.
    LONG length = -1;    ///< The length passed.
    RECTL rect{};        ///< The rectangle passed.
    LONG fore = 0;       ///< The foreground colour passed.
    LONG back = 0;       ///< The background colour passed.
    ULONG flags = 0;     ///< The flags passed.
    LONG answered = 0;   ///< The count of bytes the space answered as drawn.
    /// Every field equal, the answer included.
    friend bool operator==(const DrawTextCall&, const DrawTextCall&) = default;
};

/// A logged GpiMove call.
struct MoveCall {
    POINTL to{};  ///< The point passed.
    /// The same point.
    friend bool operator==(const MoveCall&, const MoveCall&) = default;
};

/// A logged GpiLine call.
struct LineCall {
    POINTL to{};  ///< The point passed.
    /// The same point.
    friend bool operator==(const LineCall&, const LineCall&) = default;
};

/// A logged GpiQueryColor call.
struct QueryColorCall {
    LONG answered = 0;  ///< The foreground value the space answered.
    /// The same answer.
    friend bool operator==(const QueryColorCall&, const QueryColorCall&) = default;
};

/// A logged GpiQueryBackColor call.
struct QueryBackColorCall {
    LONG answered = 0;  ///< The background value the space answered.
    /// The same answer.
    friend bool operator==(const QueryBackColorCall&, const QueryBackColorCall&) = default;
};

/// A logged GpiSetColor call.
struct SetColorCall {
    LONG value = 0;  ///< The value passed.
    /// The same value.
    friend bool operator==(const SetColorCall&, const SetColorCall&) = default;
};

/// A logged GpiSetBackColor call.
struct SetBackColorCall {
    LONG value = 0;  ///< The value passed.
    /// The same value.
    friend bool operator==(const SetBackColorCall&, const SetBackColorCall&) = default;
};

/// A logged GpiCreateLogColorTable call.
struct CreateLogColorTableCall {
    ULONG options = 0;          ///< The options passed.
    LONG format = 0;            ///< The format passed.
    LONG start = 0;             ///< The start index passed.
    LONG count = 0;             ///< The count passed.
    std::vector<LONG> table{};  ///< The entries passed: count of them, none when the table is null.
    /// Every field equal.
    friend bool operator==(const CreateLogColorTableCall&, const CreateLogColorTableCall&) = default;
};

/// One logged call, of any kind.
using DrawCall = std::variant<DrawTextCall, MoveCall, LineCall, QueryColorCall, QueryBackColorCall, SetColorCall,
                              SetBackColorCall, CreateLogColorTableCall>;

/// A call as one line of what the caller passed, answers left out, so that
/// expected calls can be written from their arguments alone, as in
/// `DrawText("a\x09b", -1, {10,100,75,132}, 0, 0, 0x4040)`, `Move(92,131)` or
/// `SetColor(7)`. Text bytes other than printable ASCII, and the backslash
/// and the quote, are written as `\xNN`.
PLATFORM_EXPORT std::string describe(const DrawCall& call);
/// A sequence described one call a line, so that GoogleTest shows two
/// descriptions that differ as a diff of their lines.
PLATFORM_EXPORT std::string describe(const std::vector<DrawCall>& calls);

/// Writes a call's line with its answer, as in `QueryColor() -> 7`: what
/// equality compares.
PLATFORM_EXPORT std::ostream& operator<<(std::ostream& out, const DrawCall& call);
/// How GoogleTest prints a sequence: one call a line, with its answer.
PLATFORM_EXPORT void PrintTo(const std::vector<DrawCall>& calls, std::ostream* out);

/// A presentation space that draws nothing and logs every call in order, for
/// testing owner drawing exactly. It keeps the colour and position state like
/// any space. It reaches no window: a test makes one, hands it in a draw
/// event (IListBoxDrawItemEvent) to the owner-draw entry under test and
/// reads calls(), on any thread.
class PLATFORM_EXPORT RecordingPresentationSpace : public PresentationSpace {
public:
    /// Logs the call; answers the next scripted count, or else the length of
    /// the text it was given.
    LONG drawText(LONG length, const char* text, RECTL& rect, LONG fore, LONG back, ULONG flags) override;
    /// Logs the call and moves the current position.
    bool move(const POINTL& to) override;
    /// Logs the call and moves the current position.
    bool line(const POINTL& to) override;
    /// Logs the call with the value it answers.
    LONG queryColor() override;
    /// Logs the call with the value it answers.
    LONG queryBackColor() override;
    /// Logs the call and sets the value.
    bool setColor(LONG value) override;
    /// Logs the call and sets the value.
    bool setBackColor(LONG value) override;
    /// Logs the call, entries included, and switches the mode.
    bool createLogColorTable(ULONG options, LONG format, LONG start, LONG count, const LONG* table) override;

    /// Every call so far, in order; valid until the next call or clear().
    const std::vector<DrawCall>& calls() const noexcept { return calls_; }
    /// Forgets the calls logged; the colour state and the script stay.
    void clear() noexcept { calls_.clear(); }

    /// Counts that the next DrawText calls answer, in order, after those
    /// scripted before. Once they are used up, a DrawText call answers the
    /// length of the text it was given.
    void scriptDrawTextResults(std::initializer_list<LONG> counts);
    /// One count that a coming DrawText call answers, after those scripted before.
    void scriptDrawTextResult(LONG count);

private:
    std::vector<DrawCall> calls_;
    std::deque<LONG> scripted_;
};
