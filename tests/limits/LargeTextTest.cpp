// More than 4 GiB of item text in one list box: the items past the 4 GiB mark,
// and the one that straddles it, must keep their bytes, as they are read,
// found by typing and copied. It takes about 6 GB of memory, and is skipped
// on a machine that has less to spare.
#include <platform/IFrameWindow.hpp>
#include <platform/IListBox.hpp>
#include <platform/testing/TestDriver.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace {

constexpr std::size_t gibibyte = std::size_t(1) << 30;

std::size_t availableBytes() {
    std::ifstream meminfo("/proc/meminfo");
    for (std::string line; std::getline(meminfo, line);)
        if (line.starts_with("MemAvailable:")) return std::stoull(line.substr(line.find(':') + 1)) << 10;
    return 0;
}

TEST(LargeText, ItemsPastFourGibibytesOfTextKeepTheirBytes) {
    constexpr std::size_t fillerSize = std::size_t(256) << 20;
    constexpr std::size_t fillers = 17;  // 4.25 GiB after the first item
    if (availableBytes() < 7 * gibibyte) GTEST_SKIP() << "needs 7 GiB of available memory";

    std::string filler(fillerSize, 'x');
    filler.front() = '<';
    filler.back() = '>';
    IFrameWindow frame(1);
    IListBox list(100, &frame, &frame, IRectangle(), IListBox::defaultStyle());
    list.addItem("first");
    for (std::size_t i = 0; i < fillers; ++i) list.addItem(filler.c_str());
    list.addItem("past the 4 GiB mark");

    ASSERT_EQ(list.count(), fillers + 2);
    EXPECT_EQ(list.itemText(0), "first");
    EXPECT_EQ(list.itemText(fillers + 1), "past the 4 GiB mark");
    // Filler k starts 5 + (k - 1) * 256 MiB bytes in: the sixteenth runs across 2^32.
    const IString straddling = list.itemText(16);
    EXPECT_EQ(straddling.length(), fillerSize);
    EXPECT_EQ(straddling.charAt(1), '<');
    EXPECT_EQ(straddling.charAt(fillerSize), '>');
    EXPECT_EQ(list.itemText(17).length(), fillerSize);

    frame.setClient(&list);
    frame.show();
    list.setFocus();
    TestDriver::typeText(list, "p");
    for (int pass = 0; pass < 100 && list.selection() != fillers + 1; ++pass) TestDriver::pumpEvents();
    EXPECT_EQ(list.selection(), fillers + 1) << "typing did not find the row past the mark";

    list.select(16);
    TestDriver::setClipboardText("before");
    TestDriver::pressKey(list, TestDriver::Key::Copy);
    for (int pass = 0; pass < 1000 && TestDriver::clipboardText() == "before"; ++pass) TestDriver::pumpEvents();
    const std::string copied = TestDriver::clipboardText();
    ASSERT_EQ(copied.size(), fillerSize) << "the copy of the row that straddles the mark";
    EXPECT_EQ(copied.front(), '<');
    EXPECT_EQ(copied.back(), '>');
}

}  // namespace
