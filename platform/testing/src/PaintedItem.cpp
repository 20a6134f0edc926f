// The one call of the test driver that is the same on every backend: it needs
// nothing but the public face and the driver's other calls.
#include <platform/testing/TestDriver.hpp>

#include <platform/IFont.hpp>
#include <platform/IListBox.hpp>
#include <platform/IListBoxDrawItemHandler.hpp>

// One item of a list box as wide and high as the picture, drawn by draw:
// the space is the one a list box paints its items with.
TestDriver::Picture TestDriver::paint(int width, int height, const std::function<void(PresentationSpace&)>& draw,
                                      const IWindow* fontOf) {
    class OneItem final : public IListBoxDrawItemHandler {
    public:
        OneItem(ISize size, const std::function<void(PresentationSpace&)>& draw) : size_(size), draw_(draw) {}
        bool setItemSize(IListBoxSizeItemEvent& event) override {
            event.setItemSize(size_);
            return true;
        }
        bool drawItem(IListBoxDrawItemEvent& event) override {
            draw_(*event.itemPresSpaceHandle().handle());
            return true;
        }

    private:
        ISize size_;
        const std::function<void(PresentationSpace&)>& draw_;
    };

    // Shown, as a hidden list box lays out no item area.
    IListBox list(1, nullptr, nullptr, IRectangle(0, 0, width, height), IListBox::visible);
    if (fontOf) list.setFont(fontOf->font());
    OneItem handler({width, height}, draw);
    list.setOwnerDraw();
    handler.handleEventsFor(&list);
    list.addItem("");
    pumpEvents();
    // The list box's border lies around its item area.
    const ISize area = areaSize(list);
    list.moveSizeTo(IRectangle(0, 0, 2 * width - area.width, 2 * height - area.height));
    return grab(list);
}
