#pragma once

#include "headless/HeadlessCanvas.hpp"
#include "headless/HeadlessStyle.hpp"
#include "headless/HeadlessWindow.hpp"

#include <optional>
#include <vector>

// A list box in memory: its item area is the whole window, painted into a
// picture when the event loop runs after a part of it was asked to be
// painted; scroll bars take no room, and what they would show is kept.
class HeadlessListBox final : public HeadlessPeer<ListBoxPeer> {
public:
    HeadlessListBox(ListBoxOwner& owner, HeadlessWindow* parent, const IRectangle& rect, bool shown);

    ListBoxOwner& owner() const override { return owner_; }

    ISize areaSize() const override;
    void update() override;
    void update(const PixelRect& part) override;
    void showScroll(const ScrollState& state) override { scroll_ = state; }
    IColor color(ColorRole role) const override { return headlessColor(role); }
    void announce(const AccessibleChange& change) override { announced_.push_back(change); }
    void focusChanged(bool hasFocus) override { owner_.focusChanged(hasFocus); }

    bool paintWaiting() override;
    void paintAll();
    const HeadlessPicture& picture() const noexcept { return picture_; }
    std::size_t paintCount() const noexcept { return paints_; }
    // The calls of the last painting, and what assistive tools were told.
    const std::vector<PaintedCall>& painted() const noexcept { return painted_; }
    std::vector<AccessibleChange>& announced() noexcept { return announced_; }
    const ScrollState& scroll() const noexcept { return scroll_; }

protected:
    void resized() override;
    void fontChanged() override { owner_.fontChanged(); }
    void gone() override { owner_.nativeWindowDestroyed(); }

private:
    void paint(const PixelRect& part);

    ListBoxOwner& owner_;
    HeadlessPicture picture_;
    std::optional<PixelRect> waiting_;
    std::vector<PaintedCall> painted_;
    std::vector<AccessibleChange> announced_;
    ScrollState scroll_;
    std::size_t paints_ = 0;
};
