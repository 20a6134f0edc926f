#pragma once

#include <platform/Export.hpp>
#include <platform/PresentationSpace.hpp>

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

// One call made on a RecordingPresentationSpace, with its arguments.
struct DrawCall {
    enum class Kind { DrawText, Move, Line, QueryColor, QueryBackColor, SetColor, SetBackColor, CreateLogColorTable };
    Kind kind;
    std::string text;  // DrawText: the bytes passed (up to the zero when length is -1)
    LONG length = 0;   // DrawText: the length argument
    RECTL rect{};      // DrawText: the rectangle as passed
    LONG fore = 0;     // DrawText
    LONG back = 0;     // DrawText
    ULONG flags = 0;   // DrawText; CreateLogColorTable: options
    POINTL point{};    // Move, Line
    LONG value = 0;    // SetColor, SetBackColor: the value set; queries: the value answered;
                       // DrawText: the count answered; CreateLogColorTable: format
    LONG start = 0;    // CreateLogColorTable
    LONG count = 0;    // CreateLogColorTable
};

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
