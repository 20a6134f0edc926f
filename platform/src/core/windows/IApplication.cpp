#include <platform/IApplication.hpp>

#include "core/backend/Backend.hpp"
#include "core/windows/EventLoop.hpp"

IApplication& IApplication::current() {
    Backend::instance();
    static IApplication application;
    return application;
}

void IApplication::run() { EventLoop::run(); }

void IApplication::processEvents() { Backend::instance().processEvents(); }
