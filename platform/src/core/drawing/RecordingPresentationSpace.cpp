#include <platform/RecordingPresentationSpace.hpp>

#include <cstring>

LONG RecordingPresentationSpace::drawText(LONG length, const char* text, RECTL& rect, LONG fore, LONG back, ULONG flags) {
    if (!text) text = "";
    std::size_t size = length < 0 ? std::strlen(text) : std::size_t(length);
    LONG answer = LONG(size);
    if (!scripted_.empty()) {
        answer = scripted_.front();
        scripted_.pop_front();
    }
    DrawCall call{DrawCall::Kind::DrawText};
    call.text.assign(text, size);
    call.length = length;
    call.rect = rect;
    call.fore = fore;
    call.back = back;
    call.flags = flags;
    call.value = answer;
    calls_.push_back(std::move(call));
    return answer;
}

bool RecordingPresentationSpace::move(const POINTL& to) {
    DrawCall call{DrawCall::Kind::Move};
    call.point = to;
    calls_.push_back(std::move(call));
    return PresentationSpace::move(to);
}

bool RecordingPresentationSpace::line(const POINTL& to) {
    DrawCall call{DrawCall::Kind::Line};
    call.point = to;
    calls_.push_back(std::move(call));
    setCurrentPosition(to);
    return true;
}

LONG RecordingPresentationSpace::queryColor() {
    DrawCall call{DrawCall::Kind::QueryColor};
    call.value = PresentationSpace::queryColor();
    calls_.push_back(call);
    return call.value;
}

LONG RecordingPresentationSpace::queryBackColor() {
    DrawCall call{DrawCall::Kind::QueryBackColor};
    call.value = PresentationSpace::queryBackColor();
    calls_.push_back(call);
    return call.value;
}

bool RecordingPresentationSpace::setColor(LONG value) {
    DrawCall call{DrawCall::Kind::SetColor};
    call.value = value;
    calls_.push_back(std::move(call));
    return PresentationSpace::setColor(value);
}

bool RecordingPresentationSpace::setBackColor(LONG value) {
    DrawCall call{DrawCall::Kind::SetBackColor};
    call.value = value;
    calls_.push_back(std::move(call));
    return PresentationSpace::setBackColor(value);
}

bool RecordingPresentationSpace::createLogColorTable(ULONG options, LONG format, LONG start, LONG count, const LONG* table) {
    DrawCall call{DrawCall::Kind::CreateLogColorTable};
    call.flags = options;
    call.value = format;
    call.start = start;
    call.count = count;
    calls_.push_back(std::move(call));
    return PresentationSpace::createLogColorTable(options, format, start, count, table);
}

void RecordingPresentationSpace::scriptDrawTextResults(std::initializer_list<LONG> counts) {
    scripted_.insert(scripted_.end(), counts);
}

void RecordingPresentationSpace::scriptDrawTextResult(LONG count) { scripted_.push_back(count); }
