#pragma once

#include "desktop/MemoryWindow.hpp"
#include "headless/HeadlessDesktop.hpp"

// A window of the headless backend, on its desktop, in its font of fixed advances.
class HeadlessWindow : public MemoryWindow<DesktopWindow> {
public:
    HeadlessWindow(HeadlessWindow* parent, const IRectangle& rect, bool shown);

    HeadlessDesktop& desktop() const noexcept { return HeadlessDesktop::get(); }
};

template <class Peer>
using HeadlessPeer = MemoryPeer<Peer, HeadlessWindow>;
