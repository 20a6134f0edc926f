/*
 * Forwards the core's frame requests to the FrameWidget, replacing the shared peer code where a
 * frame differs from other windows.
 */
#include "qt/windows/QtFramePeer.hpp"

#include "qt/windows/FrameWidget.hpp"

QtFramePeer::QtFramePeer(FrameWidget& frame) : QtWindowPeer(frame), frame_(frame) {}

// frameGeometry includes the decorations, where the inherited rect would give the client area.
IRectangle QtFramePeer::rect() const { return yUpGeometry(frame_, frame_.frameGeometry()); }

void QtFramePeer::setRect(const IRectangle& rect) { frame_.place(qtGeometry(frame_, rect)); }

void QtFramePeer::setFocus() { frame_.activate(); }

void QtFramePeer::setClient(WindowPeer* client) { frame_.setClient(widgetOf(client)); }

void QtFramePeer::show(bool visible) { frame_.setVisible(visible); }

void QtFramePeer::close() { frame_.close(); }

void QtFramePeer::setTitle(std::string_view title) { frame_.setTitle(title); }
