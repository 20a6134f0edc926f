#pragma once

#include <platform/Export.hpp>
#include <platform/IString.hpp>
#include <platform/IWindow.hpp>

/// \file
/// The frame window: a top-level window with a border and one client.

/// A top-level window with a border, whose client window fills its client
/// area. The object owns its window, which it creates; destroying it
/// destroys the frame and every window inside it, its client's included,
/// whose object stays safe with its window gone. A frame that is shown keeps
/// IApplication::run() going. All calls run on the GUI thread only.
class PLATFORM_EXPORT IFrameWindow : public IWindow {
public:
    /// Border kind of the creation value: none.
    static constexpr unsigned char noBorder = 0;
    /// Border kind of the creation value: a thin border, of fixed size.
    static constexpr unsigned char thinBorder = 1;
    /// Border kind of the creation value: resizable by the user; any larger value too.
    static constexpr unsigned char sizingBorder = 2;

    /// A new frame window, hidden, with identifier id and the border kind
    /// creation. Throws IDisplayUnavailable when there is no display.
    IFrameWindow(ULONG id, unsigned char creation = sizingBorder);
    /// Destroys the frame and the windows inside it; a frame that was shown
    /// counts as closed for IApplication::run(), without asking its handlers.
    ~IFrameWindow() override;

    /// Makes client's window the frame's client: it moves into the frame,
    /// becomes its child and fills its client area from now on, shown. Null
    /// takes the client out; its window stays a child of the frame. The
    /// frame does not own the client object: the program keeps it alive
    /// while it is the client, or sets another first. Returns the frame.
    IFrameWindow& setClient(IWindow* client);
    /// The client object as last given to setClient(); null when none was.
    IWindow* client() const;

    /// Shows the frame (false hides it). Returns the frame.
    IFrameWindow& show(bool visible = true);
    /// Closes the frame as a person would, unless one of its IFrameHandlers
    /// keeps it open: it is hidden, not destroyed, and show() brings it back.
    /// Returns the frame.
    IFrameWindow& close();

    /// Sets the text of the frame's title bar, UTF-8; invalid bytes are shown
    /// as U+FFFD. Until it is set the title is empty, and the window system
    /// shows a name of its own. Returns the frame.
    IFrameWindow& setTitle(const IString& title);
    /// The title as given to setTitle(), byte for byte.
    IString title() const;

private:
    IWindow* client_ = nullptr;
};
