/*
 * Appends log lines to the list as they come and leaves the scrolling to tick. The list is the
 * only line counter: row numbers, the count in the title and the test for new rows all come from
 * its count(). selectionChanged sets follows_, tick acts on it, and showTitle puts it into the
 * frame's title together with the ending.
 */
#include "LogTable.hpp"

#include <platform/PresentationSpace.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace {

// "14:03:27.120", local time.
std::string timeOfDay(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The milliseconds within the second, which std::tm lacks: 61500 ms since the epoch leave 500.
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count() % 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec, int(millis));
    return text;
}

// In the list's row format a TAB separates fields, and two stand for one within a field.
std::string asField(const std::string& text) {
    std::string field;
    for (char c : text) {
        field += c;
        if (c == '\t') field += '\t';
    }
    return field;
}

std::string lines(std::size_t count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

}  // namespace

LogTable::LogTable(ColumnListBox& list, IFrameWindow& frame, std::string command)
    : list_(list), frame_(frame), command_(std::move(command)) {
    list_.addColumn(4, 56, DT_RIGHT);
    list_.addColumn(72, 96, DT_LEFT);
    list_.addColumn(180, 2000, DT_LEFT);
    handleEventsFor(&list_);
    showTitle();
}

void LogTable::addLine(const std::string& text) {
    // The row is not in the list yet, hence the + 1: the first line finds 0 rows and gets number
    // 1. Of the three fields only the text can hold a TAB, so only it goes through asField.
    const std::string row = std::to_string(list_.count() + 1) + '\t' + timeOfDay(std::chrono::system_clock::now()) + '\t' + asField(text);
    list_.addItem(row.c_str());
}

void LogTable::commandEnded(const std::string& ending) {
    // Replaced rather than added to, so being told the same ending again leaves the title as it
    // is.
    ending_ = command_ + ' ' + ending;
    showTitle();
}

void LogTable::inputFailed(const std::string& error) {
    ending_ = "reading " + command_ + "'s output failed: " + error;
    showTitle();
}

void LogTable::tick() {
    const std::size_t rows = list_.count();
    // With 10 rows followed and 13 there now, row 12 is brought into view. Without new rows
    // nothing moves, so a view the user scrolled stays put until the next line comes.
    if (follows_ && rows > followedTo_) {
        // A selected last row goes on being the last.
        if (list_.selection() != IListBox::notFound) list_.select(rows - 1);
        list_.setTop(rows - 1);
        followedTo_ = rows;
    }
    showTitle();
}

// Told at once, before rows come that would make the selected last row one of the others.
bool LogTable::selectionChanged(IListBoxSelectEvent& event) {
    follows_ = event.index() == IListBox::notFound || event.index() + 1 == list_.count();
    showTitle();
    return true;
}

void LogTable::showTitle() {
    std::string title = "live-log: " + lines(list_.count());
    if (follows_) title += ", following the end";
    else title += ", held at line " + std::to_string(list_.selection() + 1);
    if (!ending_.empty()) title += "; " + ending_;
    // Each tick comes through here, so the frame is touched only when the text differs.
    if (frame_.title() != title.c_str()) frame_.setTitle(IString(title));
}
