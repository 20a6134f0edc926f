#pragma once

#include "qt/windows/QtFramePeer.hpp"

#include <QPointer>
#include <QWidget>

#include <string_view>

class WindowPlacement;

// A top-level window whose one client widget fills it.
class FrameWidget final : public QWidget {
    Q_OBJECT
public:
    // border: 0 none, 1 a thin border of fixed size, 2 or more a sizing border.
    FrameWidget(FrameOwner& owner, unsigned char border);
    ~FrameWidget() override;

    QtFramePeer& peer() { return peer_; }

    // Null removes the client; the widget it had stays its child.
    void setClient(QWidget* client);
    QWidget* client() const { return client_; }
    // Places the whole frame, decorations included; a frame of fixed size takes
    // the new size of its client area as its fixed size.
    void place(const QRect& geometry);
    // Brings the frame to the front and gives its client the keyboard.
    void activate();
    void setTitle(std::string_view title);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FrameOwner& owner_;
    QtFramePeer peer_{*this};
    WindowPlacement* placement_;
    QPointer<QWidget> client_;
};
