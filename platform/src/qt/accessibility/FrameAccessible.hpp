#pragma once

#include <QAccessibleWidget>

// A frame window as assistive tools see it: a window named by its title, or
// by the program when it has none.
class FrameAccessible final : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override;
};
