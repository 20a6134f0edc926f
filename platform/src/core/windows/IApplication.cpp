/*
 * Hands the program its single application object, and passes event processing on to the loop and
 * the backend.
 */
#include <platform/IApplication.hpp>

#include "core/windows/EventLoop.hpp"
#include "core/windows/GuiThread.hpp"

IApplication& IApplication::current() {
    // Runs on each call, and on the first one before the application object is constructed.
    guiBackend();
    static IApplication application;
    return application;
}

void IApplication::run() { EventLoop::run(); }

void IApplication::processEvents() { guiBackend().processEvents(); }
