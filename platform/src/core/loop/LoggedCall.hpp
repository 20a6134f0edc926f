#pragma once

#include <cstdio>
#include <exception>

// Makes a call of the program's from the event loop: an exception that
// leaves it is logged on standard error, naming what failed ("a timer"),
// and goes no further. Answers whether the call returned.
template <class Call>
bool callLogged(const char* what, Call&& call) noexcept {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "platform: %s failed: %s\n", what, error.what());
    } catch (...) {
        std::fprintf(stderr, "platform: %s failed\n", what);
    }
    return false;
}
