#pragma once

#include "core/backend/Backend.hpp"
#include "core/listbox/CopiedText.hpp"
#include "core/listbox/ListBoxContent.hpp"
#include "core/listbox/ListBoxCursor.hpp"
#include "core/listbox/RowGeometry.hpp"
#include "core/listbox/RowSelection.hpp"
#include "core/listbox/TypeAhead.hpp"

#include <platform/IString.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// What a list box does, whatever shows it: the one selection and the current
// row, which rows are shown and how far they are scrolled sideways, what
// every key, click and turn of the wheel means, finding a row by typing,
// copying, painting the rows with the mark of the current row, and what
// assistive tools read and may do. Its peer only shows it and reports input.
//
// The program's calls come in through the window's record (ListBoxWindow),
// the peer's through ListBoxOwner. The item size is asked anew at each
// layout, which runs once the event loop next runs after anything that may
// change it, or at once when a call needs it.
class ListBoxController final : public ListBoxOwner {
public:
    explicit ListBoxController(ListBoxContent& content) : content_(content) {}

    // The native window's peer, until nativeWindowDestroyed().
    void attach(ListBoxPeer& peer);

    // The program changed the items: appended at the end, inserted at index,
    // removed from index, changed the text of index, or removed them all.
    void appended() {
        typeAhead_.rowsAppended();
        if (!layoutPending_) layOutLater();
    }
    void inserted(std::size_t index);
    void removed(std::size_t index);
    void changed(std::size_t index);
    void cleared();
    // The font changed, or the program asked for a repaint: the items are
    // measured and drawn anew.
    void remeasure();
    // Owner drawing was switched: what the items read as may change too.
    void ownerDrawChanged();

    std::optional<std::size_t> selection() const noexcept { return selection_.selected(); }
    // Selects row (none: nothing) as the program does; a row outside the list changes nothing.
    void select(std::optional<std::size_t> row);
    void setTop(std::size_t index);
    std::size_t top();

    IWindowHandle handle() const override { return content_.handle(); }
    void nativeWindowDestroyed() override;
    bool keyPressed(const KeyInput& key) override;
    void pointerPressed(const PointerInput& press) override;
    void pointerDoublePressed(const PointerInput& press) override;
    void wheelTurned(const WheelInput& wheel) override;
    void focusChanged(bool hasFocus) override;
    void areaResized(ISize size) override;
    void fontChanged() override { remeasure(); }
    void scrolled(std::size_t top, LONG sideways) override;
    void paint(Canvas& canvas, const PixelRect& part) override;

    std::size_t accessibleRowCount() override;
    std::size_t accessibleColumnCount() override;
    bool isAccessibleTable() override;
    std::string accessibleHeading(std::size_t column) override;
    std::string accessibleRowText(std::size_t row) override;
    std::string accessibleCellText(std::size_t row, std::size_t column) override;
    PixelRect accessibleCellRect(std::size_t row, std::size_t column) override;
    AccessibleCellState accessibleCellState(std::size_t row, std::size_t column) override;
    std::optional<std::pair<std::size_t, std::size_t>> accessibleCellAt(PixelPoint at) override;
    std::vector<std::size_t> accessibleSelectedRows() override;
    std::optional<std::size_t> accessibleCurrentRow() override;
    bool accessibleSelect(std::size_t row) override;
    bool accessibleDeselect(std::size_t row) override;

private:
    std::size_t count() const;
    std::optional<std::size_t> current() const { return selection_.current(count()); }

    // Layout: measured once the event loop runs, or now when a call needs it.
    void layOut();
    void layOutLater();
    void ensureLaidOut() {
        if (layoutPending_) layOut();
    }
    void showScroll();
    void scrollTo(std::size_t top, LONG sideways);
    void updateRow(std::size_t row);
    void updateAll();

    // Selects row (or nothing), making it current; `shown` brings it into
    // view. The select handlers are told last.
    void changeSelection(std::optional<std::size_t> row, bool shown);
    // Makes row current without changing the selection.
    void moveCurrent(std::size_t row);
    void announce(AccessibleChange::Kind kind, std::size_t row, std::size_t count = 1);
    void moveFrom(CursorMove move);
    void scrollSideways(int steps);
    void activateSelected();
    void press(const PointerInput& press);
    // Runs step once the event loop runs, unless it is already waiting to.
    void postOnce(bool& posted, void (ListBoxController::*step)());

    // Finding by typing: a key starts a search or goes on with it, and each
    // further step of it runs once the event loop has handled what waits.
    void typed(std::string_view text);
    void searchOn();
    void found(std::optional<std::size_t> row);
    std::size_t findIn(const OwnerFields& owner, std::size_t from, std::size_t to, std::string_view prefix);

    // Copying: the selected row's fields are taken when the key comes, then
    // copied in steps, and the clipboard gets the text once it is whole.
    void copySelected() { startCopy(selection_.selected()); }
    void startCopy(std::optional<std::size_t> row);
    void copyOn();
    // Has text take the fields of item row; false when a handler failed.
    bool takeFields(std::size_t row, CopiedText& text);
    void refuseCopy(std::size_t row);

    void drawRow(Canvas& canvas, std::size_t row, const PixelRect& rect, ULONG markDots, ULONG markGaps);
    std::vector<IListBoxColumnsEvent::Column> readColumns();

    ListBoxContent& content_;
    ListBoxPeer* peer_ = nullptr;
    RowSelection selection_;
    RowGeometry geometry_;
    TypeAhead typeAhead_;
    bool hasFocus_ = false;
    bool layoutPending_ = false;
    bool layoutPosted_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for calls posted to the event loop
    std::size_t announcedRows_ = 0;  // rows that assistive tools have been told of
    LONG sidewaysStep_ = 1;
    int pendingWheel_ = 0;           // eighths of a degree not yet scrolled by
    std::optional<ScrollState> shownScroll_;
    bool searchPosted_ = false;
    // A row being copied: its fields taken, its text not yet whole.
    struct Copy {
        std::size_t row;
        CopiedText text;
    };
    std::optional<Copy> copy_;
    bool copyPosted_ = false;
};
