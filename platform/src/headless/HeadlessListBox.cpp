/*
 * Keeps a list box's pixels in memory and has its owner paint them, later or at once. Requests for
 * painting gather in one waiting rectangle, which paintWaiting takes and clears, while paintAll
 * paints the whole picture immediately. Both end in paint, which counts the painting and keeps its
 * calls.
 */
#include "headless/HeadlessListBox.hpp"

#include <algorithm>

namespace {

// The smallest rectangle around both may cover pixels neither asked for: 0 to 10 and 20 to 30
// across become 0 to 30.
PixelRect unite(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    const int right = std::max(a.left + a.width, b.left + b.width), bottom = std::max(a.top + a.height, b.top + b.height);
    return PixelRect{left, top, right - left, bottom - top};
}

}  // namespace

HeadlessListBox::HeadlessListBox(ListBoxOwner& owner, HeadlessWindow* parent, const IRectangle& rect, bool shown)
    : MemoryPeer(parent, rect, shown), owner_(owner) {
    resized();
}

ISize HeadlessListBox::areaSize() const { return ISize{std::max<LONG>(0, rect().width()), std::max<LONG>(0, rect().height())}; }

void HeadlessListBox::update() { waiting_ = PixelRect{0, 0, picture_.width, picture_.height}; }

void HeadlessListBox::update(const PixelRect& part) { waiting_ = waiting_ ? unite(*waiting_, part) : part; }

bool HeadlessListBox::paintWaiting() {
    if (!waiting_) return false;
    const PixelRect part = *waiting_;
    // Cleared before painting, so that an update the owner asks for while it paints stays waiting
    // instead of being lost.
    waiting_.reset();
    paint(part);
    return true;
}

void HeadlessListBox::paintAll() {
    waiting_.reset();
    paint(PixelRect{0, 0, picture_.width, picture_.height});
}

void HeadlessListBox::paint(const PixelRect& part) {
    ++paints_;
    HeadlessCanvas canvas(picture_, measurer());
    owner_.paint(canvas, part);
    painted_ = canvas.calls();
}

void HeadlessListBox::resized() {
    const ISize size = areaSize();
    // areaSize never gives a negative side, so the pixel count cannot wrap round in std::size_t.
    picture_ = HeadlessPicture{int(size.width), int(size.height),
                               std::vector<std::uint32_t>(std::size_t(size.width) * std::size_t(size.height), 0xFFFFFF)};
    update();
    owner_.areaResized(size);
}
