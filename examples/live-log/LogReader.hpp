#pragma once

#include "LineSplitter.hpp"

#include <platform/IFileDescriptorWatch.hpp>

#include <functional>
#include <string>

// Reads a descriptor that never blocks whenever it has something, as the
// event loop tells, and hands on each line it completes; at the end of the
// file, or on an error, it hands on the unfinished last line, stops and says
// why it stopped (empty at the end of the file).
class LogReader {
public:
    LogReader(int descriptor, std::function<void(const std::string& line)> line,
              std::function<void(const std::string& error)> ended);

private:
    void readSome();

    std::function<void(const std::string&)> line_;
    std::function<void(const std::string&)> ended_;
    LineSplitter lines_;
    IFileDescriptorWatch watch_;
};
