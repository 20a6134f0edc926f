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
    ensureQtApplication();
    auto* frame = new FrameWidget(creation);
    attach(NativeWindow::create(frame, id, {}, {}), true);
}

IFrameWindow::~IFrameWindow() = default;

IFrameWindow& IFrameWindow::setClient(IWindow* client) {
    client_ = client;
    FrameWidget* frame = frameOf(handle());
    if (!frame) return *this;
    NativeWindow* record = client ? client->handle().native() : nullptr;
    frame->setClient(record ? record->widget : nullptr);
    // The client now lives in the frame.
    if (record) record->parent = handle();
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
