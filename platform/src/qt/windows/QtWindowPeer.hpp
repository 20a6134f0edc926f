#pragma once

#include "core/backend/Backend.hpp"
#include "qt/drawing/QtTextMeasurer.hpp"
#include "qt/windows/FontFaces.hpp"
#include "qt/windows/WidgetGeometry.hpp"

#include <QWidget>

// The widget that is the native window of a peer of ours.
class PeerWidget {
public:
    virtual QWidget& widget() const = 0;

protected:
    ~PeerWidget() = default;
};

// Null for a peer that is not ours, or none.
inline QWidget* widgetOf(WindowPeer* peer) {
    auto* ours = dynamic_cast<PeerWidget*>(peer);
    return ours ? &ours->widget() : nullptr;
}

// What a peer does that is the same for every widget of ours. Peer is the
// interface of the kind of window; the peer lives inside its widget.
template <class Peer>
class QtWindowPeer : public Peer, public PeerWidget {
public:
    explicit QtWindowPeer(QWidget& widget) : widget_(widget) {}

    QWidget& widget() const override { return widget_; }

    IRectangle rect() const override { return yUpGeometry(widget_); }
    void setRect(const IRectangle& rect) override { widget_.setGeometry(qtGeometry(widget_, rect)); }
    bool isVisible() const override { return widget_.isVisible(); }
    void setFocus() override {
        if (widget_.isWindow()) widget_.activateWindow();
        widget_.setFocus(Qt::OtherFocusReason);
    }
    bool hasFocus() const override { return widget_.isWindow() ? widget_.isActiveWindow() : widget_.hasFocus(); }
    FontFace font() const override { return fontFace(widget_.font()); }
    void setFont(const std::string& face, unsigned long pointSize) override {
        widget_.setFont(withFace(widget_.font(), face, pointSize));
    }
    const TextMeasurer& textMeasurer() const override { return measurer_; }
    void refresh() override { widget_.update(); }
    // The peer lives in its widget, so it goes with it: nothing may follow.
    void destroyWindow() override { delete &widget_; }

protected:
    QWidget& widget_;

private:
    // The widget's font is one object that setFont changes in place.
    QtTextMeasurer measurer_{widget_.font(), &widget_};
};
