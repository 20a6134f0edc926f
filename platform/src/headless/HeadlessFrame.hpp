#pragma once

#include "desktop/MemoryFrame.hpp"
#include "headless/HeadlessWindow.hpp"

// A top-level window in memory, without decorations: its client fills it.
class HeadlessFrame final : public MemoryFrame<HeadlessWindow> {
public:
    using MemoryFrame::MemoryFrame;

    // What a person's resizing does: the frame takes size, its top left staying where it was.
    void resizeByHand(ISize size);

protected:
    void fitClient() override;
    void resized() override { fitClient(); }
};
