#pragma once

#include <platform/Export.hpp>
#include <platform/IString.hpp>
#include <platform/IWindow.hpp>

// A top-level window with a border, whose client window fills its client area.
class PLATFORM_EXPORT IFrameWindow : public IWindow {
public:
    // Border kinds of the creation value.
    static constexpr unsigned char noBorder = 0;
    static constexpr unsigned char thinBorder = 1;    // fixed size
    static constexpr unsigned char sizingBorder = 2;  // resizable by the user; any larger value too

    IFrameWindow(ULONG id, unsigned char creation = sizingBorder);
    ~IFrameWindow() override;

    // The client fills the frame's client area from now on; null removes it.
    IFrameWindow& setClient(IWindow* client);
    IWindow* client() const noexcept { return client_; }

    IFrameWindow& show(bool visible = true);
    // Closes the frame unless one of its IFrameHandlers keeps it open.
    IFrameWindow& close();

    // The text of the frame's title bar, UTF-8 (invalid bytes are shown as
    // U+FFFD; title() answers the bytes as given). Until it is set the title
    // is empty, and the window system shows a name of its own.
    IFrameWindow& setTitle(const IString& title);
    IString title() const;

private:
    IWindow* client_ = nullptr;
};
