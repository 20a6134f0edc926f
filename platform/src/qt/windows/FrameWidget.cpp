#include "qt/windows/FrameWidget.hpp"

#include "qt/windows/WindowPlacement.hpp"
#include "qt/windows/WindowProperty.hpp"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

FrameWidget::FrameWidget(FrameOwner& owner, unsigned char border)
    : owner_(owner), placement_(new WindowPlacement(*this, border == 1)) {
    markAsWindowOf(*this, owner);
    if (border == 0) setWindowFlag(Qt::FramelessWindowHint);
    if (border == 1) setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The frame's size is the program's to set; the client must not impose a minimum.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
}

FrameWidget::~FrameWidget() {
    if (isVisible()) owner_.frameClosed();
    owner_.nativeWindowDestroyed();
}

void FrameWidget::setClient(QWidget* client) {
    if (client_ == client) return;
    if (client_) layout()->removeWidget(client_);
    client_ = client;
    if (!client) return;
    if (client->parentWidget() != this) client->setParent(this);
    layout()->addWidget(client);
    client->show();
}

void FrameWidget::place(const QRect& geometry) { placement_->place(geometry); }

void FrameWidget::activate() {
    raise();
    activateWindow();
    (client_ ? client_.data() : this)->setFocus(Qt::ActiveWindowFocusReason);
}

void FrameWidget::setTitle(std::string_view title) {
    QString text = QString::fromUtf8(title.data(), qsizetype(title.size()));
    // Qt reads "[*]" as the place of a modified mark, and "[*][*]" as the text "[*]".
    setWindowTitle(text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    if (!owner_.closeRequested()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    owner_.frameClosed();
}

// The size the owner hears is the whole window's, as rect() answers it.
void FrameWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const IRectangle whole = peer_.rect();
    owner_.frameResized(ISize{whole.width(), whole.height()});
}
