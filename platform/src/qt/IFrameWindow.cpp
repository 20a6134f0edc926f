/*
 * Backs the platform's frame window with a FrameWidget that the constructor creates and owns. The
 * other calls find the widget through the handle each time, and leave Qt alone when the handle is
 * no longer valid.
 */
#include <platform/IFrameWindow.hpp>

#include "qt/FrameWidget.hpp"
#include "qt/NativeWindow.hpp"
#include "qt/QtApplication.hpp"

namespace {

FrameWidget* frameOf(const IWindowHandle& window) {
    return window.isValid() ? qobject_cast<FrameWidget*>(window.native()->widget) : nullptr;
}

}  // namespace

IFrameWindow::IFrameWindow(ULONG id, unsigned char creation) {
    // Qt needs its application object before the first widget is constructed.
    ensureQtApplication();
    auto* frame = new FrameWidget(creation);
    attach(NativeWindow::create(frame, id, {}, {}), true);
}

IFrameWindow::~IFrameWindow() = default;

IFrameWindow& IFrameWindow::setClient(IWindow* client) {
    client_ = client;
    // A null client, or one whose handle is not valid, takes the present client out of the frame.
    if (FrameWidget* frame = frameOf(handle()))
        frame->setClient(client && client->handle().isValid() ? client->handle().native()->widget : nullptr);
    return *this;
}

IFrameWindow& IFrameWindow::show(bool visible) {
    if (FrameWidget* frame = frameOf(handle())) frame->setVisible(visible);
    return *this;
}

IFrameWindow& IFrameWindow::close() {
    if (FrameWidget* frame = frameOf(handle())) frame->close();
    return *this;
}
