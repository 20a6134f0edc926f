#pragma once

#include <platform/IFrameHandler.hpp>
#include <platform/IFrameWindow.hpp>
#include <platform/IListBox.hpp>
#include <platform/IListBoxDrawItemHandler.hpp>
#include <platform/IListBoxSelectHandler.hpp>
#include <platform/testing/TestDriver.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// An owner-draw handler that records every request, answers a size, and can
// fill each item with one colour and mark its bottom row and left column in another.
class RecordingDrawHandler : public IListBoxDrawItemHandler {
public:
    struct DrawRequest {
        std::size_t item;
        IRectangle rect;
        IWindow* window;
    };

    bool setItemSize(IListBoxSizeItemEvent& event) override;
    bool drawItem(IListBoxDrawItemEvent& event) override;

    ISize size{300, 20};
    bool answers = true;
    std::optional<ULONG> fillRGB;  // fill the whole item first
    std::optional<ULONG> edgeRGB;  // draw a line along yBottom and one along xLeft
    std::function<void(std::size_t item)> beforeDrawing;

    int sizeRequests = 0;
    std::vector<DrawRequest> draws;
};

// A select handler that records every event's index (notFound for none) and
// window, and answers as told; `during` runs inside each entry.
class RecordingSelectHandler : public IListBoxSelectHandler {
public:
    bool selectionChanged(IListBoxSelectEvent& event) override;
    bool itemActivated(IListBoxSelectEvent& event) override;

    bool answers = true;
    std::function<void()> during;
    std::vector<std::size_t> selections;
    std::vector<std::size_t> activations;
    std::vector<IWindow*> windows;
};

// A frame handler that records every event, keeps the frame open when told,
// and answers as told; `during` runs inside each entry.
class RecordingFrameHandler : public IFrameHandler {
public:
    bool closing(IFrameCloseEvent& event) override;
    bool sizeChanged(IFrameSizeEvent& event) override;

    bool answers = true;
    bool keepsOpen = false;
    std::function<void()> during;
    int closings = 0;
    std::vector<std::pair<ISize, ISize>> sizes;  // old, new
    std::vector<IWindow*> windows;
};

// A shown frame whose client is an owner-drawn list box with a recording handler.
struct FramedListBox {
    FramedListBox();
    void addItems(std::size_t n);

    IFrameWindow frame{1};
    IListBox list{100, &frame, &frame, IRectangle(), IListBox::defaultStyle()};
    RecordingDrawHandler handler;
};

using Picture = TestDriver::Picture;

// The list box's item area as painted now.
inline Picture grabItems(const IListBox& list) { return TestDriver::grab(list); }
std::uint32_t rgbOf(const IColor& color);
// The height of the items as the list box last asked the handler to draw them.
LONG drawnItemHeight(const RecordingDrawHandler& handler);
// Handles the events that wait, and those they post, until done() holds;
// false when it did not within a thousand rounds.
bool pumpUntil(const std::function<bool()>& done);
// Handles the events that wait, and those they post, so many times.
void pumpRounds(int rounds);
