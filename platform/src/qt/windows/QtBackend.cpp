/*
 * Answers the core's requests by making widgets, reading QApplication's settings and driving its
 * event loop. startQtBackend comes first, since widgets, fonts, clipboard and loop rely on the
 * QApplication it ensures. A new widget is handed out as the peer that lives inside it, and goes
 * when the peer's destroyWindow or its parent deletes it.
 */
#include "qt/windows/QtBackend.hpp"

#include "qt/loop/QtLoopWaits.hpp"
#include "qt/windows/ClipboardText.hpp"
#include "qt/windows/FrameWidget.hpp"
#include "qt/windows/ListBoxWidget.hpp"
#include "qt/windows/QtApplication.hpp"

#include <QApplication>
#include <QClipboard>

#include <climits>

Backend& startQtBackend() {
    ensureQtApplication();
    static QtBackend backend;
    return backend;
}

ListBoxPeer& QtBackend::createListBox(ListBoxOwner& owner, WindowPeer* parent, const IRectangle& rect, bool visible,
                                      bool horizontalScrollBar) {
    auto* list = new ListBoxWidget(owner, widgetOf(parent), horizontalScrollBar);
    // The widget already has its parent here, which qtGeometry needs to turn y over against the
    // parent's height. Showing comes last, so the list appears in its place.
    list->setGeometry(qtGeometry(*list, rect));
    list->setVisible(visible);
    return list->peer();
}

FramePeer& QtBackend::createFrame(FrameOwner& owner, unsigned char border) { return (new FrameWidget(owner, border))->peer(); }

FontFace QtBackend::defaultFont() { return fontFace(QApplication::font()); }

FontFace QtBackend::font(const std::string& face, unsigned long pointSize) {
    return fontFace(withFace(QApplication::font(), face, pointSize));
}

IColor QtBackend::defaultColor(ColorRole role) { return paletteColor(QApplication::palette(), role); }

InputSettings QtBackend::inputSettings() {
    return InputSettings{std::chrono::milliseconds(QApplication::keyboardInputInterval()), QApplication::wheelScrollLines()};
}

void QtBackend::setClipboardText(std::string text) {
    // The clipboard takes ownership of the new object.
    QGuiApplication::clipboard()->setMimeData(new ClipboardText(std::move(text)));
}

void QtBackend::post(std::function<void()> call) {
    // Queued even when called on the application's own thread, so the call runs later from the
    // event loop and not inside post.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

void QtBackend::run() { QApplication::exec(); }

// Ends a running loop; before run it has no effect.
void QtBackend::quit() { QCoreApplication::exit(0); }

void QtBackend::processEvents() { QCoreApplication::processEvents(); }

void QtBackend::setAlarm(LoopOwner& owner, std::optional<LoopClock::time_point> at) { QtLoopWaits::get().setAlarm(owner, at); }

void QtBackend::watchDescriptor(LoopOwner& owner, int descriptor, bool reading, bool writing) {
    QtLoopWaits::get().watchDescriptor(owner, descriptor, reading, writing);
}

// The view addresses rows with an int.
std::size_t QtBackend::maxItems() const { return INT_MAX; }

LONG QtBackend::maxItemExtent() const { return QWIDGETSIZE_MAX; }
