/*
 * Gives Qt a factory that makes our accessible interfaces for list boxes and frames, and answers
 * null for other objects, which leaves them to Qt.
 */
#include "qt/accessibility/AccessibleFactory.hpp"

#include "qt/accessibility/FrameAccessible.hpp"
#include "qt/accessibility/ListBoxAccessible.hpp"
#include "qt/windows/FrameWidget.hpp"
#include "qt/windows/ListBoxOwnerOf.hpp"

namespace {

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (listBoxOwnerOf(object)) return new ListBoxAccessible(static_cast<QWidget*>(object));
    if (auto* frame = qobject_cast<FrameWidget*>(object)) return new FrameAccessible(frame);
    return nullptr;
}

}  // namespace

void installAccessibleFactory() {
    // The static's initialiser runs on the first call only.
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    static_cast<void>(installed);
}
