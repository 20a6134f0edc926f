/*
 * Names a frame by Qt's own text, or by the application's display name when that is empty.
 */
#include "qt/accessibility/FrameAccessible.hpp"

#include <QGuiApplication>

QString FrameAccessible::text(QAccessible::Text t) const {
    const QString own = QAccessibleWidget::text(t);
    return t == QAccessible::Name && own.isEmpty() ? QGuiApplication::applicationDisplayName() : own;
}
