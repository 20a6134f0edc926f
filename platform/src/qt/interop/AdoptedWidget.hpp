#pragma once

#include "qt/windows/QtWindowPeer.hpp"

#include <QObject>

// A widget of the program's adopted as a platform window. This object lives
// among the widget's children, so that it goes with the widget, whoever
// deletes it, and tells the owner then. The widget stays the program's: the
// platform never deletes it.
class AdoptedWidget final : public QObject {
public:
    AdoptedWidget(QWidget& widget, WindowOwner& owner);
    ~AdoptedWidget() override;

    WindowPeer& peer() { return peer_; }

private:
    class AdoptedPeer final : public QtWindowPeer<WindowPeer> {
    public:
        using QtWindowPeer::QtWindowPeer;
        // The program made the widget, and deletes it when it likes.
        void destroyWindow() override {}
    };

    WindowOwner& owner_;
    AdoptedPeer peer_;
};
