#include "qt/accessibility/AccessibleFactory.hpp"

#include "qt/accessibility/FrameAccessible.hpp"
#include "qt/windows/FrameWidget.hpp"
#include "qt/accessibility/ListBoxAccessible.hpp"
#include "qt/windows/ListBoxView.hpp"

namespace {

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* view = qobject_cast<ListBoxView*>(object)) return new ListBoxAccessible(view);
    if (auto* frame = qobject_cast<FrameWidget*>(object)) return new FrameAccessible(frame);
    return nullptr;
}

}  // namespace

void installAccessibleFactory() {
    static const bool installed = (QAccessible::installFactory(accessibleFor), true);
    static_cast<void>(installed);
}
