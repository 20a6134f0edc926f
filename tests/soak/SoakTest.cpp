// Half a minute of a person using a ten-million-row table: keys, wheel turns,
// clicks, scroll-bar drags, window resizes, typing, whose searches go on
// between the other input, and copies, each followed by a paint. The
// view must stay consistent after every step and hold no more memory at the
// end than after its first round of them (within 10%).
#include "ViewerColumns.hpp"

#include <torvanel/ColumnListBox.hpp>

#include <platform/IFrameWindow.hpp>
#include <platform/testing/TestDriver.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>

#include <unistd.h>

// Under AddressSanitizer, freed blocks wait in its quarantine, which would
// count as resident memory that the run holds; here they are given back at
// once. Options in the environment still apply on top.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() { return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0"; }

namespace {

using namespace std::chrono_literals;

constexpr std::size_t rows = 10'000'000;
constexpr auto soakTime = 30s;

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * std::size_t(::sysconf(_SC_PAGESIZE));
}

double mebibytes(std::size_t bytes) { return double(bytes) / (1 << 20); }

class Soak : public testing::Test {
protected:
    Soak() {
        configureViewerTable(table);
        for (std::size_t i = 0; i < rows; ++i) {
            const std::string n = std::to_string(i);
            table.addItem((n + " red green blue\t" + n + "\tthree words here\t4\t5\tsix seven\t" + n).c_str());
        }
        frame.setClient(&table);
        frame.moveSizeTo(IRectangle(100, 100, 300, 400));
        frame.show(true);
        TestDriver::pumpEvents();
    }

    // One thing a person does, chosen by the generator, then a paint.
    void act(std::mt19937& random) {
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        const ISize area = TestDriver::areaSize(table);
        const auto anywhere = [&] { return IPoint{pick(0, area.width - 1), pick(0, area.height - 1)}; };
        using Key = TestDriver::Key;
        switch (pick(0, 8)) {
        case 0: {
            constexpr Key keys[] = {Key::Down, Key::Up, Key::PageDown, Key::PageUp, Key::Home, Key::End, Key::Left, Key::Right};
            TestDriver::pressKey(table, keys[pick(0, 7)]);
            break;
        }
        case 1: TestDriver::turnWheel(table, anywhere(), pick(-4, 4)); break;
        case 2: TestDriver::click(table, anywhere()); break;
        case 3: table.setTop(std::size_t(pick(0, int(rows) - 1))); break;
        case 4: TestDriver::setHorizontalScroll(table, pick(0, TestDriver::horizontalScrollMaximum(table))); break;
        case 5: {
            const int left = pick(0, 200), bottom = pick(0, 200);
            frame.moveSizeTo(IRectangle(left, bottom, left + pick(50, 800), bottom + pick(50, 560)));
            break;
        }
        case 6: table.select(std::size_t(pick(0, int(rows) - 1))); break;
        case 7: TestDriver::typeText(table, std::string(1, "0123456789rz"[pick(0, 11)])); break;
        case 8: TestDriver::pressKey(table, Key::Copy); break;
        }
        TestDriver::pumpEvents();
        TestDriver::repaintNow(table);
    }

    // Memory is compared at one window size: the window's backing store is
    // as large as the window.
    std::size_t settledResidentBytes() {
        frame.moveSizeTo(IRectangle(100, 100, 300, 400));
        TestDriver::pumpEvents();
        TestDriver::repaintNow(table);
        return residentBytes();
    }

    void expectConsistent(int step) {
        const std::size_t selected = table.selection();
        EXPECT_TRUE(selected == IListBox::notFound || selected < rows) << "step " << step << ": selection " << selected;
        EXPECT_LT(table.top(), rows) << "step " << step;
        EXPECT_EQ(table.count(), rows) << "step " << step;
    }

    IFrameWindow frame{1000, 2};
    ColumnListBox table{100, &frame, &frame, IRectangle(0, 0, 0, 0), IListBox::defaultStyle()};
};

TEST_F(Soak, ScrollsResizesAndSelectsThroughTenMillionRowsAndGivesItsMemoryBack) {
    std::mt19937 random(20261220);
    // A first round fills what the run keeps on purpose: glyph and layout caches.
    for (int step = 0; step < 200; ++step) act(random);
    const std::size_t before = settledResidentBytes();

    int steps = 0;
    std::size_t highestTop = 0;
    for (const auto end = std::chrono::steady_clock::now() + soakTime; std::chrono::steady_clock::now() < end; ++steps) {
        act(random);
        expectConsistent(steps);
        if (HasFailure()) break;
        highestTop = std::max(highestTop, table.top());
    }
    const std::size_t after = settledResidentBytes();
    std::printf("soak: %d steps; resident %.1f MiB before, %.1f MiB after\n", steps, mebibytes(before), mebibytes(after));
    RecordProperty("steps", steps);
    RecordProperty("bytesBefore", std::to_string(before));
    RecordProperty("bytesAfter", std::to_string(after));
    EXPECT_GT(highestTop, rows / 2) << "the run never got far into the list";
    EXPECT_LE(double(after), double(before) * 1.10) << "memory grew by more than 10%";
}

}  // namespace
