#pragma once

#include <optional>
#include <string>

// `less` on a file inside a tmux pane of its own (200 by 50, a tmux server
// of the benchmark's own), timed from the moment less is started to the end
// of its first screen: less writes its prompt, the file's name, last, so the
// screen is done once the prompt has come through the pane's output. The
// server ends with the object.
class PagerRun {
public:
    PagerRun();
    ~PagerRun();
    PagerRun(const PagerRun&) = delete;
    PagerRun& operator=(const PagerRun&) = delete;

    // Seconds to less's first screen of path; nothing when it did not come
    // within a minute.
    std::optional<double> secondsToFirstScreen(const std::string& path);

private:
    std::string socket_;
    std::string folder_;  // the FIFOs that start less and carry its output
    int runs_ = 0;
};
