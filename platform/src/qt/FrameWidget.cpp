/*
 * Holds one client that fills a top-level Qt widget, and ends the event loop when the last visible
 * frame is closed or deleted. Both ways lead to the same check, which passes over the frame that
 * is leaving. Placing the frame is left to its WindowPlacement.
 */
#include "qt/FrameWidget.hpp"

#include "qt/QtApplication.hpp"
#include "qt/WindowPlacement.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

namespace {

// Ends the event loop unless a visible frame other than leaving remains.
void quitUnlessAnotherFrame(const QWidget* leaving) {
    if (!isRunningEventLoop()) return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != leaving && qobject_cast<FrameWidget*>(window) && window->isVisible()) return;
    // The leaving frame had to be skipped above because it still counts as visible during its
    // close event and its destructor.
    QCoreApplication::exit(0);
}

}  // namespace

FrameWidget::FrameWidget(unsigned char creation) : placement_(new WindowPlacement(*this, creation == 1)) {
    // 0 makes a frame without decorations and 1 a dialog of fixed size; other values keep Qt's
    // usual window.
    if (creation == 0) setWindowFlag(Qt::FramelessWindowHint);
    if (creation == 1) setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The frame's size is the program's to set; the client must not impose a minimum.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
}

FrameWidget::~FrameWidget() {
    // A hidden frame, such as one closed earlier, was not keeping the loop running, so its
    // deletion must not end it.
    if (isVisible()) quitUnlessAnotherFrame(this);
}

void FrameWidget::setClient(QWidget* client) {
    if (client_ == client) return;
    if (client_) layout()->removeWidget(client_);
    client_ = client;
    if (!client) return;
    if (client->parentWidget() != this) client->setParent(this);
    layout()->addWidget(client);
    // Qt hides a widget when it gets a new parent, so it has to be shown again.
    client->show();
}

void FrameWidget::place(const QRect& geometry) { placement_->place(geometry); }

void FrameWidget::activate() {
    raise();
    activateWindow();
    (client_ ? client_.data() : this)->setFocus(Qt::ActiveWindowFocusReason);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // A handler may refuse the closing by ignoring the event; the frame then stays and the loop
    // goes on.
    if (event->isAccepted()) quitUnlessAnotherFrame(this);
}
