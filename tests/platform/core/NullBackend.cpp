// A backend with no windows, so that the core's tests need no window system:
// the core links against a backend, and these tests make no windows.
#include "core/backend/Backend.hpp"

#include <stdexcept>

namespace {

class NullBackend final : public Backend {
public:
    ListBoxPeer& createListBox(ListBoxOwner&, WindowPeer*, const IRectangle&, bool, bool) override { throw noWindows(); }
    FramePeer& createFrame(FrameOwner&, unsigned char) override { throw noWindows(); }
    FontFace defaultFont() override { return {"", 0, 0, 0}; }
    FontFace font(const std::string&, unsigned long) override { return {"", 0, 0, 0}; }
    IColor defaultColor(ColorRole) override { return IColor(0, 0, 0); }
    InputSettings inputSettings() override { return {}; }
    void setClipboardText(std::string_view) override {}
    void run() override {}
    void quit() override {}
    void processEvents() override {}
    std::size_t maxItems() const override { return std::size_t(-1); }
    LONG maxItemExtent() const override { return 0; }

private:
    static std::logic_error noWindows() { return std::logic_error("the core's tests make no windows"); }
};

}  // namespace

Backend& Backend::instance() {
    static NullBackend backend;
    return backend;
}
