// The cost of one row by itself, away from any widget: splitting it into its
// fields, answering the item size, and drawing it, through the recording
// presentation space and through the painting one onto an image.
//
//   row_bench [Google Benchmark flags]

#include "BenchMain.hpp"
#include "PeerReport.hpp"
#include "QtPeers.hpp"
#include "RowGenerator.hpp"
#include "ViewerTable.hpp"

#include <RowFields.hpp>

#include <platform/RecordingPresentationSpace.hpp>
#include <platform/testing/TestDriver.hpp>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

constexpr int rowCount = 64;
constexpr int itemWidth = 600;

// The rows drawn in turn, so that no cache sees one row only.
std::vector<std::string> sampleRows() {
    RowGenerator generator;
    std::vector<std::string> rows(rowCount);
    for (std::string& row : rows) generator.next(row);
    return rows;
}

const std::vector<std::string>& rows() {
    static const std::vector<std::string> made = sampleRows();
    return made;
}

void splitWithRowFields(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        RowFields fields(rows()[next++ % rowCount], '\t');
        for (int column = 0; column < 7; ++column) benchmark::DoNotOptimize(fields.next());
    }
}

// The floor of splitting: seven views cut at TAB by memchr, nothing copied.
void splitWithMemchr(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        std::string_view rest = rows()[next++ % rowCount];
        for (int column = 0; column < 7; ++column) {
            const void* tab = std::memchr(rest.data(), '\t', rest.size());
            const std::size_t end = tab ? std::size_t(static_cast<const char*>(tab) - rest.data()) : rest.size();
            benchmark::DoNotOptimize(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
}

// The viewer's control holding the sample rows, never shown.
ViewerTable& viewerWithRows() {
    static ViewerTable* viewer = [] {
        auto* made = new ViewerTable;
        for (const std::string& row : rows()) made->table().addItem(row.c_str());
        return made;
    }();
    return *viewer;
}

IRectangle itemRect(LONG height) { return IRectangle(0, 0, itemWidth, height); }

LONG itemHeight() {
    IListBoxSizeItemEvent event;
    viewerWithRows().table().setItemSize(event);
    return event.itemSize()->height;
}

void itemSizeOfControl(benchmark::State& state) {
    ColumnListBox& table = viewerWithRows().table();
    for (auto _ : state) {
        IListBoxSizeItemEvent event;
        table.setItemSize(event);
        benchmark::DoNotOptimize(event.itemSize());
    }
}

// What a QTableView pays to size one cell of the row: the delegate's size hint.
void itemSizeOfDelegate(benchmark::State& state) {
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QString::fromUtf8(rows()[0].substr(0, rows()[0].find('\t')))));
    QStyledItemDelegate delegate;
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.rect = QRect(0, 0, 100, 30);
    option.features = QStyleOptionViewItem::WrapText;
    const QModelIndex index = model.index(0, 0);
    for (auto _ : state) benchmark::DoNotOptimize(delegate.sizeHint(option, index));
}

void drawRowRecorded(benchmark::State& state) {
    ColumnListBox& table = viewerWithRows().table();
    RecordingPresentationSpace space;
    const IRectangle rect = itemRect(itemHeight());
    std::size_t next = 0;
    for (auto _ : state) {
        space.clear();
        IListBoxDrawItemEvent event(&space, rect, next++ % rowCount, &table);
        table.drawItem(event);
    }
}

// Makes a recorded call again, with the arguments it was made with.
struct Replay {
    HPS space;
    void operator()(const DrawTextCall& c) const {
        RECTL rect = c.rect;
        WinDrawText(space, c.length, c.text.c_str(), &rect, c.fore, c.back, c.flags);
    }
    void operator()(const MoveCall& c) const { GpiMove(space, &c.to); }
    void operator()(const LineCall& c) const { GpiLine(space, &c.to); }
    void operator()(const QueryColorCall&) const { GpiQueryColor(space); }
    void operator()(const QueryBackColorCall&) const { GpiQueryBackColor(space); }
    void operator()(const SetColorCall& c) const { GpiSetColor(space, c.value); }
    void operator()(const SetBackColorCall& c) const { GpiSetBackColor(space, c.value); }
    void operator()(const CreateLogColorTableCall& c) const {
        GpiCreateLogColorTable(space, c.options, c.format, c.start, c.count, c.table.empty() ? nullptr : c.table.data());
    }
};

// The same calls made straight on a recording space: what recording costs.
void replayRecordedRow(benchmark::State& state) {
    ColumnListBox& table = viewerWithRows().table();
    std::vector<std::vector<DrawCall>> recorded;
    {
        RecordingPresentationSpace space;
        for (int row = 0; row < rowCount; ++row) {
            space.clear();
            IListBoxDrawItemEvent event(&space, itemRect(itemHeight()), std::size_t(row), &table);
            table.drawItem(event);
            recorded.push_back(space.calls());
        }
    }
    RecordingPresentationSpace space;
    std::size_t next = 0;
    for (auto _ : state) {
        space.clear();
        for (const DrawCall& call : recorded[next++ % rowCount]) std::visit(Replay{&space}, call);
    }
}

// One painting space onto a picture of the item, kept for every draw as a
// list box keeps its painter for a paint. The driver paints the item more
// than once (shown, then grabbed); the draws are timed in the first paint.
void drawRowPainted(benchmark::State& state) {
    ColumnListBox& table = viewerWithRows().table();
    const LONG height = itemHeight();
    std::size_t next = 0;
    bool timed = false;
    TestDriver::paint(itemWidth, int(height), [&](PresentationSpace& space) {
        if (std::exchange(timed, true)) return;
        for (auto _ : state) {
            IListBoxDrawItemEvent event(&space, itemRect(height), next++ % rowCount, &table);
            table.drawItem(event);
        }
    });
}

// What a QTableView pays to paint the same row: its delegate, once a cell.
void drawRowWithDelegate(benchmark::State& state) {
    constexpr int widths[] = {100, 60, 70, 100, 80, 70, 50};
    QStandardItemModel model(rowCount, 7);
    for (int row = 0; row < rowCount; ++row) {
        std::string_view rest = rows()[std::size_t(row)];
        for (int column = 0; column < 7; ++column) {
            const std::size_t end = std::min(rest.find('\t'), rest.size());
            model.setItem(row, column, new QStandardItem(QString::fromUtf8(rest.substr(0, end))));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    const int height = int(itemHeight());
    QImage image(itemWidth, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QStyledItemDelegate delegate;
    QStyleOptionViewItem option;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.palette = QApplication::palette();
    option.features = QStyleOptionViewItem::WrapText;
    option.state = QStyle::State_Enabled;
    int next = 0;
    for (auto _ : state) {
        const int row = next++ % rowCount;
        int left = 0;
        for (int column = 0; column < 7; ++column) {
            option.rect = QRect(left, 0, widths[column], height);
            delegate.paint(&painter, option, model.index(row, column));
            left += widths[column];
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    BenchOptions::parse(argc, argv, {});
    startQt();
    PeerReport report;
    benchmark::RegisterBenchmark("Row/Split/RowFields", splitWithRowFields);
    benchmark::RegisterBenchmark("Row/Split/memchr", splitWithMemchr);
    benchmark::RegisterBenchmark("Row/ItemSize/ColumnListBox", itemSizeOfControl);
    benchmark::RegisterBenchmark("Row/ItemSize/QStyledItemDelegate", itemSizeOfDelegate);
    benchmark::RegisterBenchmark("Row/Draw/Recording/ColumnListBox", drawRowRecorded);
    benchmark::RegisterBenchmark("Row/Draw/Recording/calls only", replayRecordedRow);
    benchmark::RegisterBenchmark("Row/Draw/Painted/ColumnListBox", drawRowPainted)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Row/Draw/Painted/QStyledItemDelegate", drawRowWithDelegate)->Unit(benchmark::kMicrosecond);

    // All of it is one thread's work: its CPU time is what a busy machine disturbs least.
    auto cpu = [](const char* name) { return Figure{name, Figure::cpuTime}; };
    report.compare({"split a row: RowFields vs memchr views", cpu("Row/Split/RowFields"), {cpu("Row/Split/memchr")}});
    report.compare({"item size: ColumnListBox vs one cell's size hint", cpu("Row/ItemSize/ColumnListBox"),
                    {cpu("Row/ItemSize/QStyledItemDelegate")}});
    report.compare({"draw a row, recorded: ColumnListBox vs its calls alone", cpu("Row/Draw/Recording/ColumnListBox"),
                    {cpu("Row/Draw/Recording/calls only")}});
    report.compare({"draw a row, painted: ColumnListBox vs 7 delegate cells", cpu("Row/Draw/Painted/ColumnListBox"),
                    {cpu("Row/Draw/Painted/QStyledItemDelegate")}});
    return runBenchmarks(report);
}
