/*
 * Turns calls on a list box wrapper into calls on the ListBoxWindow record that its handle names.
 * Text and item data are read from the record's store, text edits go through the record so that
 * its controller learns of them, and selection and scrolling go to the controller. Once the native
 * window is gone, queries return an empty or neutral value, while addItem and the edits that use
 * editable throw std::logic_error.
 */
#include <platform/IListBox.hpp>

#include "core/windows/ListBoxWindow.hpp"

#include <stdexcept>
#include <string>

namespace {

// Null both for a handle that names no list box and for a list box whose native window is gone.
// The default argument is evaluated at the caller, and the result is handed on to the lookup.
ListBoxPeer* peerOf(const IWindowHandle& window, PlatformCall call = PlatformCall::here()) {
    ListBoxWindow* record = ListBoxWindow::of(window, call);
    return record ? record->list() : nullptr;
}

// A null window gives an empty handle, so the constructors accept a missing parent or owner.
IWindowHandle handleOf(const IWindow* window) { return window ? window->handle() : IWindowHandle(); }

// Returns its argument, so a constructor can check a handle in the same expression that attaches
// it. For a child with identifier 7 the message reads "IListBox: the child with identifier 7 is
// not a list box window".
const IWindowHandle& requireListBox(const IWindowHandle& window, const std::string& what,
                                    PlatformCall call = PlatformCall::here()) {
    if (!peerOf(window, call)) throw std::invalid_argument("IListBox: " + what + " is not a list box window");
    return window;
}

// Gives edits a record whose peer exists, or throws. The name is the public method's, so a failed
// remove reports "IListBox::remove: the list box window is gone".
ListBoxWindow& editable(const IWindowHandle& window, const char* name, PlatformCall call = PlatformCall::here()) {
    ListBoxWindow* record = ListBoxWindow::of(window, call);
    if (!record || !record->list()) throw std::logic_error(std::string("IListBox::") + name + ": the list box window is gone");
    return *record;
}

// The peer's own colour while there is one, otherwise the backend's default for the same role.
IColor colorOf(const IWindowHandle& window, ColorRole role, PlatformCall call = PlatformCall::here()) {
    ListBoxPeer* peer = peerOf(window, call);
    return peer ? peer->color(role) : guiBackend(call).defaultColor(role);
}

}  // namespace

IListBox::IListBox(ULONG id, IWindow* parent, IWindow* owner, const IRectangle& rect, const Style& style) {
    // Owned: the native window is destroyed together with this object.
    attach(createWindow(id, handleOf(parent), handleOf(owner), rect, style), true);
}

// Wraps a list box that already exists under the parent. An unknown identifier leads to the same
// std::invalid_argument as a child of another kind. The window is not owned, so it outlives this
// object.
IListBox::IListBox(ULONG id, IWindow* parent) {
    attach(requireListBox(handleWithId(id, handleOf(parent)), "the child with identifier " + std::to_string(id)), false);
}

// Takes over an existing list box without owning it; a handle that names none throws before
// anything is attached.
IListBox::IListBox(const IWindowHandle& window) { attach(requireListBox(window, "the window of that handle"), false); }

IListBox::~IListBox() = default;

// Sets neither multipleSelect nor extendedSelect, so ListBoxWindow leaves the controller's initial
// selection style alone.
IListBox::Style IListBox::defaultStyle() { return visible | horizontalScroll; }

// Creates the window without a wrapper. Unless an owning wrapper is attached later,
// IWindow::destroyWindow can end it.
IWindowHandle IListBox::createWindow(ULONG id, const IWindowHandle& parent, const IWindowHandle& owner, const IRectangle& rect,
                                     const Style& style) {
    return new ListBoxWindow(id, parent, owner, rect, style);
}

IListBox& IListBox::setOwnerDraw(bool on) {
    if (ListBoxWindow* record = ListBoxWindow::of(handle())) record->setOwnerDraw(on);
    return *this;
}

bool IListBox::isOwnerDraw() const {
    const ListBoxWindow* record = ListBoxWindow::live(handle());
    return record && record->ownerDraws();
}

// Reads 0 once the native window is gone, whatever the record's store still holds.
std::size_t IListBox::count() const {
    ListBoxWindow* record = ListBoxWindow::live(handle());
    return record ? record->store().count() : 0;
}

std::size_t IListBox::addItem(const char* text) {
    ListBoxWindow* record = ListBoxWindow::of(handle());
    if (!record || !record->list()) throw std::logic_error("IListBox::addItem: the list box window is gone");
    // A null text is stored as an empty item. The result is the index the store gave the new item.
    return record->append(text ? std::string_view(text) : std::string_view());
}

// Shares the store lookup with itemBytes, but returns an IString instead of a bare view. A window
// that is gone gives an empty text.
IString IListBox::itemText(std::size_t index) const {
    ListBoxWindow* record = ListBoxWindow::live(handle());
    return IString(record ? record->store().text(index) : std::string_view());
}

// The view owns no bytes, so a caller should not hold it across edits of the list.
std::string_view IListBox::itemBytes(std::size_t index) const {
    ListBoxWindow* record = ListBoxWindow::live(handle());
    return record ? record->store().text(index) : std::string_view();
}

// Passes on the store's generation number; 0 is also the answer when the window is gone, so it
// does not by itself prove that the window exists.
std::uint64_t IListBox::itemsGeneration() const {
    ListBoxWindow* record = ListBoxWindow::live(handle());
    return record ? record->store().generation() : 0;
}

IListBox& IListBox::setItemData(std::size_t index, std::uintptr_t data) {
    // Goes straight to the store: unlike a text edit, the controller is not told of new item data.
    editable(handle(), "setItemData").store().setData(index, data);
    return *this;
}

// 0 can mean either that the window is gone or that 0 is the stored value.
std::uintptr_t IListBox::itemData(std::size_t index) const {
    ListBoxWindow* record = ListBoxWindow::of(handle());
    return record && record->list() ? record->store().data(index) : 0;
}

IListBox& IListBox::removeAll() {
    if (ListBoxWindow* record = ListBoxWindow::of(handle())) record->removeAll();
    return *this;
}

std::size_t IListBox::insertItem(std::size_t index, const char* text) {
    // The index is passed on unchecked here, and null text counts as empty.
    return editable(handle(), "insertItem").insert(index, text ? std::string_view(text) : std::string_view());
}

IListBox& IListBox::remove(std::size_t index) {
    editable(handle(), "remove").remove(index);
    return *this;
}

IListBox& IListBox::setItemText(std::size_t index, const char* text) {
    // Null text blanks the item rather than removing it, so the rows after it keep their indexes.
    editable(handle(), "setItemText").replace(index, text ? std::string_view(text) : std::string_view());
    return *this;
}

IListBox::SelectionStyle IListBox::selectionStyle() const {
    ListBoxWindow* record = ListBoxWindow::of(handle());
    // Reports single when there is no live list box to ask.
    return record && record->list() ? record->controller().selectionStyle() : SelectionStyle::single;
}

IListBox& IListBox::setSelectionStyle(SelectionStyle style) {
    if (ListBoxWindow* record = ListBoxWindow::of(handle())) record->controller().setSelectionStyle(style);
    return *this;
}

bool IListBox::isSelected(std::size_t index) const {
    const ListBoxWindow* record = ListBoxWindow::live(handle());
    return record && record->selection().isSelected(index);
}

// notFound covers both an empty selection and a window that is gone.
std::size_t IListBox::selection() const {
    const ListBoxWindow* record = ListBoxWindow::live(handle());
    return record ? record->selection().first().value_or(notFound) : notFound;
}

std::size_t IListBox::selectedCount() const {
    const ListBoxWindow* record = ListBoxWindow::live(handle());
    return record ? record->selection().count() : 0;
}

// Returned by value, so a caller can change the selection while walking the result.
std::vector<std::size_t> IListBox::selectedItems() const {
    const ListBoxWindow* record = ListBoxWindow::live(handle());
    return record ? record->selection().rows() : std::vector<std::size_t>();
}

// notFound is turned into an empty optional, so the controller never receives it as a row number.
// This lets the result of selection() be passed back in, even when nothing was selected.
IListBox& IListBox::select(std::size_t index) {
    if (ListBoxWindow* record = ListBoxWindow::of(handle()))
        record->controller().select(index == notFound ? std::nullopt : std::optional<std::size_t>(index));
    return *this;
}

// Addresses one row by index; how it affects other rows is left to the controller, which holds the
// selection style.
IListBox& IListBox::setSelected(std::size_t index, bool selected) {
    if (ListBoxWindow* record = ListBoxWindow::of(handle())) record->controller().setSelected(index, selected);
    return *this;
}

IListBox& IListBox::selectAll() {
    if (ListBoxWindow* record = ListBoxWindow::of(handle())) record->controller().selectAll();
    return *this;
}

IListBox& IListBox::deselectAll() {
    if (ListBoxWindow* record = ListBoxWindow::of(handle())) record->controller().deselectAll();
    return *this;
}

IListBox& IListBox::setTop(std::size_t index) {
    // Needs the peer as well as the record, as top() and itemsPerPage() do; makeVisible checks
    // only the record.
    if (ListBoxWindow* record = ListBoxWindow::of(handle()); record && record->list()) record->controller().setTop(index);
    return *this;
}

std::size_t IListBox::top() const {
    ListBoxWindow* record = ListBoxWindow::of(handle());
    return record && record->list() ? record->controller().top() : 0;
}

// 0 means that there is no live list box, so check it before dividing by it.
std::size_t IListBox::itemsPerPage() const {
    ListBoxWindow* record = ListBoxWindow::of(handle());
    return record && record->list() ? record->controller().rowsPerPage() : 0;
}

IListBox& IListBox::makeVisible(std::size_t index) {
    if (ListBoxWindow* record = ListBoxWindow::of(handle())) record->controller().makeVisible(index);
    return *this;
}

// The four colour queries differ only in the role they pass, and still answer with defaults after
// the window is gone.
IColor IListBox::foregroundColor() const { return colorOf(handle(), ColorRole::foreground); }

IColor IListBox::backgroundColor() const { return colorOf(handle(), ColorRole::background); }

IColor IListBox::hiliteForegroundColor() const { return colorOf(handle(), ColorRole::highlightForeground); }

IColor IListBox::hiliteBackgroundColor() const { return colorOf(handle(), ColorRole::highlightBackground); }
