/*
 * Converts between screen positions and positions in a list box's item area. Both directions use
 * the same widget, the viewport of a scroll area or else the list itself, so each undoes the
 * other.
 */
#include "qt/accessibility/ItemArea.hpp"

#include <QAbstractScrollArea>

namespace {

const QWidget& itemArea(const QWidget& list) {
    const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(&list);
    return scrolled ? *scrolled->viewport() : list;
}

}  // namespace

QRect onScreen(const QWidget& list, const PixelRect& area) {
    return QRect(itemArea(list).mapToGlobal(QPoint(area.left, area.top)), QSize(area.width, area.height));
}

PixelPoint inItemArea(const QWidget& list, QPoint onScreen) {
    const QPoint at = itemArea(list).mapFromGlobal(onScreen);
    return PixelPoint{at.x(), at.y()};
}
