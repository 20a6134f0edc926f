#include <platform/IListBox.hpp>

#include "ItemStore.hpp"
#include "qt/ListBoxView.hpp"
#include "qt/NativeWindow.hpp"
#include "qt/QtApplication.hpp"
#include "qt/YUpGeometry.hpp"

#include <QApplication>
#include <QPalette>

#include <stdexcept>
#include <string>

namespace {

ListBoxView* viewOf(const IWindowHandle& window) {
    return window.isValid() ? qobject_cast<ListBoxView*>(window.native()->widget) : nullptr;
}

IWindowHandle handleOf(const IWindow* window) { return window ? window->handle() : IWindowHandle(); }

const IWindowHandle& requireListBox(const IWindowHandle& window, const std::string& what) {
    if (!viewOf(window)) throw std::invalid_argument("IListBox: " + what + " is not a list box window");
    return window;
}

IColor paletteColor(const ListBoxView* view, QPalette::ColorRole role) {
    if (!view) ensureQtApplication();
    QColor color = (view ? view->palette() : QApplication::palette()).color(QPalette::Active, role);
    return IColor(color.red(), color.green(), color.blue());
}

}  // namespace

IListBox::IListBox(ULONG id, IWindow* parent, IWindow* owner, const IRectangle& rect, const Style& style) {
    attach(createWindow(id, handleOf(parent), handleOf(owner), rect, style), true);
}

IListBox::IListBox(ULONG id, IWindow* parent) {
    attach(requireListBox(handleWithId(id, handleOf(parent)), "the child with identifier " + std::to_string(id)), false);
}

IListBox::IListBox(const IWindowHandle& window) { attach(requireListBox(window, "the window of that handle"), false); }

IListBox::~IListBox() = default;

IListBox::Style IListBox::defaultStyle() { return visible | horizontalScroll; }

IWindowHandle IListBox::createWindow(ULONG id, const IWindowHandle& parent, const IWindowHandle& owner, const IRectangle& rect,
                                     const Style& style) {
    ensureQtApplication();
    ULONG flags = style.asUnsignedLong();
    QWidget* parentWidget = parent.isValid() ? parent.native()->widget : nullptr;
    auto* view = new ListBoxView(id, parent, owner, parentWidget, flags & horizontalScroll.asUnsignedLong());
    view->setGeometry(qtGeometry(*view, rect));
    view->setVisible(flags & visible.asUnsignedLong());
    return &view->record();
}

IListBox& IListBox::setOwnerDraw(bool on) {
    if (ListBoxView* view = viewOf(handle())) view->setOwnerDraw(on);
    return *this;
}

bool IListBox::isOwnerDraw() const { return handle().isValid() && handle().native()->ownerDraw; }

std::size_t IListBox::count() const {
    const NativeWindow* record = handle().native();
    return record && record->items ? record->items->count() : 0;
}

std::size_t IListBox::addItem(const char* text) {
    ListBoxView* view = viewOf(handle());
    if (!view) throw std::logic_error("IListBox::addItem: the list box window is gone");
    return view->addItem(text ? std::string_view(text) : std::string_view());
}

IString IListBox::itemText(std::size_t index) const {
    const NativeWindow* record = handle().native();
    return record && record->items ? IString(record->items->text(index)) : IString();
}

IListBox& IListBox::removeAll() {
    if (ListBoxView* view = viewOf(handle())) view->removeAll();
    return *this;
}

bool IListBox::isSelected(std::size_t index) const {
    ListBoxView* view = viewOf(handle());
    return view && view->isSelected(index);
}

std::size_t IListBox::selection() const {
    ListBoxView* view = viewOf(handle());
    return view ? view->selection() : notFound;
}

IListBox& IListBox::select(std::size_t index) {
    if (ListBoxView* view = viewOf(handle())) view->select(index);
    return *this;
}

IListBox& IListBox::setTop(std::size_t index) {
    if (ListBoxView* view = viewOf(handle())) view->setTop(index);
    return *this;
}

std::size_t IListBox::top() const {
    ListBoxView* view = viewOf(handle());
    return view ? view->top() : 0;
}

IColor IListBox::foregroundColor() const { return paletteColor(viewOf(handle()), QPalette::Text); }

IColor IListBox::backgroundColor() const { return paletteColor(viewOf(handle()), QPalette::Base); }

IColor IListBox::hiliteForegroundColor() const { return paletteColor(viewOf(handle()), QPalette::HighlightedText); }

IColor IListBox::hiliteBackgroundColor() const { return paletteColor(viewOf(handle()), QPalette::Highlight); }
