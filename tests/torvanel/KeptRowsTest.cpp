#include "ControlFixture.hpp"
#include "HeapInUse.hpp"

#include <platform/IFont.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A control keeps the fields it cut of the rows it drew. Whatever changes
// between two drawings, it must draw every row as a control that never drew
// before would, and what it keeps must stay small and go with it.
namespace {

using Change = std::function<void(ColumnListBox&)>;

class KeptRows : public ControlTest {
protected:
    // Two columns, one of them wrapped, three rows cut at the comma; then the changes.
    std::unique_ptr<ColumnListBox> makeTable(const std::vector<Change>& changes = {}) {
        ColumnListBox::setDefaultDelimiter(',');
        auto box = makeControl();
        addColumns(*box, {{0, 60, DT_LEFT}, {60, 60, DT_WORDBREAK}});
        for (const char* row : {"alpha,beta gamma", "delta,,epsilon", "zeta;eta,theta;iota"}) box->addItem(row);
        for (const Change& change : changes) change(*box);
        return box;
    }

    // What drawing every row records, and two rows past the end.
    static std::string drawnRows(ColumnListBox& box) {
        std::string drawn;
        for (std::size_t row = 0; row < box.count() + 2; ++row) {
            RecordingPresentationSpace recording;
            IListBoxDrawItemEvent event(&recording, IRectangle(0, 0, 200, 32), row, &box);
            box.drawItem(event);
            drawn += "row " + std::to_string(row) + ":\n" + describe(recording.calls());
        }
        return drawn;
    }
};

const struct {
    const char* shows;
    Change change;
} changes[] = {
    {"an append fills a row drawn past the end", [](ColumnListBox& b) { b.addItem("kappa,lambda"); }},
    {"an empty append", [](ColumnListBox& b) { b.addItem(""); }},
    {"an insert at the top moves every row", [](ColumnListBox& b) { b.insertItem(0, "first,row"); }},
    {"an insert in the middle", [](ColumnListBox& b) { b.insertItem(1, "middle,row"); }},
    {"an insert at the end appends", [](ColumnListBox& b) { b.insertItem(b.count(), "last,row"); }},
    {"the first row removed", [](ColumnListBox& b) { b.remove(0); }},
    {"the last row removed", [](ColumnListBox& b) { b.remove(b.count() - 1); }},
    {"a text replaced by one as long", [](ColumnListBox& b) { b.setItemText(1, "DELTA,,EPSILON"); }},
    {"a text replaced by another", [](ColumnListBox& b) { b.setItemText(0, "x,y,z"); }},
    {"all removed", [](ColumnListBox& b) { b.removeAll(); }},
    {"all removed, then other rows", [](ColumnListBox& b) {
         b.removeAll();
         b.addItem("mu,nu");
         b.addItem("xi,omicron pi");
     }},
    {"another delimiter", [](ColumnListBox&) { ColumnListBox::setDefaultDelimiter(';'); }},
    {"a column added", [](ColumnListBox& b) { b.addColumn(120, 60, DT_RIGHT); }},
    {"more lines per row", [](ColumnListBox& b) { b.setNumberOfLines(3); }},
    {"vertical grid lines", [](ColumnListBox& b) { b.setGridStyle(ColumnListBox::vertLines | ColumnListBox::horzLines); }},
    {"another line height", [](ColumnListBox& b) { b.setFont(IFont::withMetrics(5, 3)); }},
    {"a row selected", [](ColumnListBox& b) { b.select(2); }},
};

TEST_F(KeptRows, AfterAnyChangeEveryRowIsDrawnAsByAFreshControl) {
    for (const auto& c : changes) {
        auto box = makeTable();
        drawnRows(*box);
        c.change(*box);
        const std::string drawn = drawnRows(*box);
        EXPECT_EQ(drawn, drawnRows(*makeTable({c.change}))) << c.shows;
    }
}

// One control through every change in turn, drawn after each, so that each
// change meets the rows kept under all the ones before.
TEST_F(KeptRows, AfterEveryChangeInTurnEveryRowIsDrawnAsByAFreshControl) {
    auto box = makeTable();
    std::vector<Change> applied;
    for (const auto& c : changes) {
        drawnRows(*box);
        c.change(*box);
        applied.push_back(c.change);
        const std::string drawn = drawnRows(*box);
        EXPECT_EQ(drawn, drawnRows(*makeTable(applied))) << "after " << c.shows;
    }
}

// Draws each of box's rows once, as a long scroll through them would.
void drawEveryRow(ColumnListBox& box) {
    RecordingPresentationSpace recording;
    for (std::size_t row = 0; row < box.count(); ++row) {
        recording.clear();
        IListBoxDrawItemEvent event(&recording, IRectangle(0, 0, 525, 32), row, &box);
        box.drawItem(event);
    }
}

constexpr std::size_t mebibyte = 1 << 20;

TEST_F(KeptRows, DrawingEveryRowOfAHundredThousandKeepsOnlyTheRecentOnes) {
    auto box = makeControl();
    for (USHORT k = 0; k < 7; ++k) box->addColumn(USHORT(k * 75), 70, DT_LEFT);
    for (int row = 0; row < 100'000; ++row) box->addItem((std::to_string(row) + "\tb\tc\td\te\tf\tg").c_str());
    drawEveryRow(*box);  // the first round fills what is kept
    const std::size_t before = heapBytesInUse();
    box->insertItem(0, "a new generation\tof rows");
    drawEveryRow(*box);
    const std::size_t after = heapBytesInUse();
    // Kept all, the rows would take some 30 MiB; kept recently, some 2 at most.
    EXPECT_LT(after, before + 4 * mebibyte) << "grew by " << (after - before) / 1024 << " KiB";
}

TEST_F(KeptRows, TheRowsKeptGoWithTheControl) {
    auto drawnAndGone = [&] {
        auto box = makeControl();
        for (int k = 0; k < 2'000; ++k) box->addColumn(USHORT(k), 1, DT_LEFT);
        for (int row = 0; row < 200; ++row) box->addItem(std::to_string(row).c_str());
        drawEveryRow(*box);
    };
    drawnAndGone();  // whatever the first control makes once for the process
    const std::size_t before = heapBytesInUse();
    drawnAndGone();
    const std::size_t after = heapBytesInUse();
    // 200 rows of 2,000 fields are 12 MiB.
    EXPECT_LT(after, before + mebibyte) << "kept " << (after - before) / 1024 << " KiB";
}

}  // namespace
