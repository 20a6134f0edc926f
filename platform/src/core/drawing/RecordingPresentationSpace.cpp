/*
 * Notes calls in order, with their arguments and answers, instead of painting. Colours, position
 * and colour mode still go to the base class, so a query answers what was set before. Answers for
 * drawText can be queued ahead and are used up first in, first out.
 */
#include <platform/RecordingPresentationSpace.hpp>

#include <cstring>

// With 3 and 2 queued, the first call answers 3, the second 2, and the third the text's whole
// length again.
LONG RecordingPresentationSpace::drawText(LONG length, const char* text, RECTL& rect, LONG fore, LONG back, ULONG flags) {
    if (!text) text = "";
    std::size_t size = length < 0 ? std::strlen(text) : std::size_t(length);
    LONG answer = LONG(size);
    if (!scripted_.empty()) {
        answer = scripted_.front();
        scripted_.pop_front();
    }
    calls_.push_back(DrawTextCall{std::string(text, size), length, rect, fore, back, flags, answer});
    return answer;
}

bool RecordingPresentationSpace::move(const POINTL& to) {
    calls_.push_back(MoveCall{to});
    return PresentationSpace::move(to);
}

bool RecordingPresentationSpace::line(const POINTL& to) {
    calls_.push_back(LineCall{to});
    // Set directly, as move() would add a MoveCall to the record.
    setCurrentPosition(to);
    return true;
}

LONG RecordingPresentationSpace::queryColor() {
    const LONG answer = PresentationSpace::queryColor();
    calls_.push_back(QueryColorCall{answer});
    return answer;
}

LONG RecordingPresentationSpace::queryBackColor() {
    const LONG answer = PresentationSpace::queryBackColor();
    calls_.push_back(QueryBackColorCall{answer});
    return answer;
}

bool RecordingPresentationSpace::setColor(LONG value) {
    calls_.push_back(SetColorCall{value});
    return PresentationSpace::setColor(value);
}

bool RecordingPresentationSpace::setBackColor(LONG value) {
    calls_.push_back(SetBackColorCall{value});
    return PresentationSpace::setBackColor(value);
}

bool RecordingPresentationSpace::createLogColorTable(ULONG options, LONG format, LONG start, LONG count, const LONG* table) {
    CreateLogColorTableCall call{options, format, start, count, {}};
    // The values are copied, so the caller's table need not outlive the call; a null table or a
    // count of 0 or less records an empty one.
    if (table && count > 0) call.table.assign(table, table + count);
    calls_.push_back(std::move(call));
    return PresentationSpace::createLogColorTable(options, format, start, count, table);
}

void RecordingPresentationSpace::scriptDrawTextResults(std::initializer_list<LONG> counts) {
    scripted_.insert(scripted_.end(), counts);
}

void RecordingPresentationSpace::scriptDrawTextResult(LONG count) { scripted_.push_back(count); }
