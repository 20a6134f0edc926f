/*
 * Builds font descriptions by reading a FontFace from a window's peer or from the backend, then
 * copying out its name, size and metrics. A font with fixed metrics is instead kept whole on the
 * window's record.
 */
#include <platform/IFont.hpp>
#include <platform/IWindow.hpp>

#include "core/windows/NativeWindow.hpp"

namespace {

// Falls back to the backend's default font when the window is null or has no record or peer.
FontFace faceOf(const IWindow* window, PlatformCall call = PlatformCall::here()) {
    const NativeWindow* record = window ? NativeWindow::of(window->handle(), call) : nullptr;
    WindowPeer* peer = record ? record->peer() : nullptr;
    return peer ? peer->font() : guiBackend(call).defaultFont();
}

}  // namespace

IFont::IFont(const IWindow* window) {
    const NativeWindow* record = window ? NativeWindow::of(window->handle()) : nullptr;
    // IWindow::setFont gives the peer only a name and a size, so fixed metrics have to be read
    // back from the record.
    if (record && record->fixedFont) {
        *this = *record->fixedFont;
        return;
    }
    FontFace face = faceOf(window);
    name_ = std::move(face.name);
    pointSize_ = face.pointSize;
    ascender_ = face.ascender;
    descender_ = face.descender;
}

IFont::IFont(const char* faceName, unsigned long pointSize) {
    FontFace face = guiBackend().font(faceName ? faceName : "", pointSize);
    name_ = std::move(face.name);
    pointSize_ = face.pointSize;
    ascender_ = face.ascender;
    descender_ = face.descender;
}

IFont IFont::withMetrics(LONG maxAscender, LONG maxDescender) {
    // Name and size come from the default font; only the two metrics are replaced.
    IFont font(nullptr);
    font.ascender_ = maxAscender;
    font.descender_ = maxDescender;
    font.fixedMetrics_ = true;
    return font;
}
