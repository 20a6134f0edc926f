#pragma once

#include "core/backend/Backend.hpp"
#include "core/listbox/CopiedRows.hpp"
#include "core/listbox/CopiedText.hpp"
#include "core/listbox/ListBoxContent.hpp"
#include "core/listbox/ListBoxCursor.hpp"
#include "core/listbox/RowGeometry.hpp"
#include "core/listbox/RowSelection.hpp"
#include "core/listbox/SelectionGesture.hpp"
#include "core/listbox/TypeAhead.hpp"

#include <platform/IListBox.hpp>
#include <platform/IString.hpp>

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

// What a list box does, whatever shows it: the selection by its style and
// the current row, which rows are shown and how far they are scrolled
// sideways, what every key, click and turn of the wheel means, finding a row
// by typing, copying, painting the rows with the mark of the current row,
// and what assistive tools read and may do. Its peer only shows it and
// reports input, which the program's keyboard and mouse handlers hear of
// first.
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
    // Room for inserted(), asked before the item goes in, so that it cannot throw.
    void reserveInsert() { selection_.reserveInsert(); }
    void inserted(std::size_t index);
    void removed(std::size_t index);
    void changed(std::size_t index);
    void cleared();
    // The font changed, or the program asked for a repaint: the items are
    // measured and drawn anew.
    void remeasure();
    // Owner drawing was switched: what the items read as may change too.
    void ownerDrawChanged();

    IListBox::SelectionStyle selectionStyle() const noexcept { return style_; }
    void setSelectionStyle(IListBox::SelectionStyle style);
    const RowSelection& selection() const noexcept { return selection_; }
    // The program's changes of the selection; a row outside the list changes nothing.
    // Selects row and no other (none: nothing), which becomes current and shows.
    void select(std::optional<std::size_t> row);
    // Selects or deselects row alone where several may be selected; select() in the single style.
    void setSelected(std::size_t row, bool selected);
    void selectAll();
    void deselectAll();

    void setTop(std::size_t index);
    std::size_t top();
    std::size_t rowsPerPage();
    void makeVisible(std::size_t row);

    IWindowHandle handle() const override { return content_.handle(); }
    void nativeWindowDestroyed() override;
    bool keyPressed(const KeyInput& key) override;
    void pointerPressed(const PointerInput& press) override;
    void pointerDoublePressed(const PointerInput& press) override;
    void pointerReleased(const PointerInput& release) override;
    void wheelTurned(const WheelInput& wheel) override;
    void contextMenuRequested(const ContextMenuInput& request) override;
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
    std::size_t accessibleSelectedCount() override { return selection_.count(); }
    bool isAccessibleMultiSelectable() override { return style_ != IListBox::SelectionStyle::single; }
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
    // Tells the program when the top row is another than it was last told.
    void tellTopIfMoved();
    void updateRow(std::size_t row);
    void updateAll();
    PixelRect area() const { return PixelRect{0, 0, int(geometry_.area.width), int(geometry_.area.height)}; }

    // What a gesture does at row by the style: the selection changes by the
    // effect, row becomes current and, when `shown`, is brought into view.
    void act(SelectionEffect effect, std::size_t row, bool shown);
    // After the selection changed and perhaps the current row: repaints what
    // they touched, brings `shown` into view, tells assistive tools and, last,
    // the select handlers.
    void selectionChanged(const SelectionChange& change, std::optional<std::size_t> currentBefore,
                          std::optional<std::size_t> shown);
    void announce(AccessibleChange::Kind kind, std::size_t row, std::size_t count = 1);
    void moveFrom(CursorMove move, unsigned modifiers);
    void scrollSideways(int steps);
    void activateCurrent();
    void press(const PointerInput& press);
    // Where the pointer is, as the program's handlers are told.
    ListBoxContent::PointerPlace placeOf(PixelPoint at);
    // Runs step once the event loop runs, unless it is already waiting to.
    void postOnce(bool& posted, void (ListBoxController::*step)());

    // Finding by typing: a key starts a search or goes on with it, and each
    // further step of it runs once the event loop has handled what waits.
    void typed(std::string_view text);
    void searchOn();
    void found(std::optional<std::size_t> row);
    std::size_t findIn(const OwnerFields& owner, std::size_t from, std::size_t to, std::string_view prefix);

    // Copying: the selected rows are noted when the key comes, each row's
    // fields are taken in turn and copied in steps, and the clipboard gets
    // the text once it is whole: one row as it is, several a line each.
    void copySelected();
    // Takes the fields of the copy's next row; false when none is left.
    bool startRow();
    void copyOn();
    void finishCopy();
    // Rows from index on moved by one (by: +1 inserted, -1 removed); the copy follows them.
    void copyFollows(std::size_t index, int by);
    // Has text take the fields of item row; false when a handler failed.
    bool takeFields(std::size_t row, CopiedText& text);
    void refuseCopy(std::size_t row);

    void drawRow(Canvas& canvas, std::size_t row, const PixelRect& rect, ULONG markDots, ULONG markGaps);
    std::vector<IListBoxColumnsEvent::Column> readColumns();

    ListBoxContent& content_;
    ListBoxPeer* peer_ = nullptr;
    IListBox::SelectionStyle style_ = IListBox::SelectionStyle::single;
    RowSelection selection_;
    RowGeometry geometry_;
    std::size_t toldTop_ = 0;  // the top row the program was told of last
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
    // What is being copied: the row whose fields were taken last, its text
    // not yet whole, the rows still to come, and those before, joined.
    struct Copy {
        std::size_t row = 0;
        std::optional<CopiedText> text;
        std::deque<std::size_t> rows;
        std::optional<CopiedRows> joined;
    };
    std::optional<Copy> copy_;
    bool copyPosted_ = false;
};
