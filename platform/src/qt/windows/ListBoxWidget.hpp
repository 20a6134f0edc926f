#pragma once

#include "qt/windows/QtListBoxPeer.hpp"

#include <QAbstractScrollArea>

// A list box on Qt: an item area that the core paints, with Qt's scroll
// bars, frame, focus and input. It reports every input to its owner as it
// came and shows the scroll position it is told; what the input means is
// the owner's.
class ListBoxWidget final : public QAbstractScrollArea {
    Q_OBJECT
public:
    ListBoxWidget(ListBoxOwner& owner, QWidget* parent, bool horizontalScrollBar);
    ~ListBoxWidget() override;

    // Null once the widget is being destroyed.
    ListBoxOwner* owner() const { return gone_ ? nullptr : &owner_; }
    QtListBoxPeer& peer() { return peer_; }

    ISize areaSize() const;
    void showScroll(const ScrollState& state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    ListBoxOwner& owner_;
    QtListBoxPeer peer_{*this};
    bool gone_ = false;
    bool showingScroll_ = false;  // set while the scroll bars are set to what the owner said
};
