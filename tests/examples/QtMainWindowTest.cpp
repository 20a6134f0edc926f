// The Qt main window example as a person uses it: the planets in a table
// with grid lines between its menu and its status bar, keys that select a
// planet and the title that follows, the menu's shortcuts heard while the
// table has the keyboard, and an end with 0 by Quit or by closing.

#include "ExampleWindow.hpp"
#include "TablePicture.hpp"
#include "ViewerRun.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::size_t planets = 8;

// The pixel rows of one colour across the window, of that colour.
std::vector<int> linesIn(const Image& image, std::uint32_t colour) {
    std::vector<int> lines;
    for (int y : TablePicture(image).horizontalLines())
        if (image.at(image.width / 2, y) == colour) lines.push_back(y);
    return lines;
}

// The colour of the grid: the one most pixel rows across the window have,
// while the grid shows; the edges of the menu bar and of the list box's
// frame have colours of their own.
std::uint32_t gridColour(const Image& image) {
    std::map<std::uint32_t, std::size_t> counts;
    for (int y : TablePicture(image).horizontalLines()) ++counts[image.at(image.width / 2, y)];
    if (counts.empty()) return 0;
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// A grid line under each planet's row.
bool showsTheGrid(const Image& image) { return linesIn(image, gridColour(image)).size() == planets; }

TEST(QtMainWindow, ShowsThePlanetsInATableBetweenTheMenuAndTheStatusBar) {
    VirtualDisplay display;
    ViewerRun example(display, {});
    const Image image = example.picture(showsTheGrid);
    const std::uint32_t grid = gridColour(image);
    const std::vector<int> lines = linesIn(image, grid);
    ASSERT_EQ(lines.size(), planets);
    // The menu bar lies above the first row, the status bar below the last.
    const int rowHeight = lines[1] - lines[0];
    EXPECT_GT(lines.front(), rowHeight) << "no menu bar above the table";
    EXPECT_LT(lines.back(), image.height - rowHeight) << "no status bar below the table";
    const TablePicture table(image);
    std::size_t columns = 0;
    for (int x : table.verticalLines(lines[0] + 1, lines[1] - 1)) columns += table.colourOf(x, lines[0] + 1, lines[1] - 1) == grid;
    EXPECT_EQ(columns, 4u) << "a grid line after each of the four columns";
    EXPECT_EQ(titleOnceItIs(display, example.window(), "Planets"), "Planets");
    EXPECT_EQ(example.close(), 0) << example.standardError();
}

TEST(QtMainWindow, KeysSelectAPlanetAndTheTitleTellsIt) {
    VirtualDisplay display;
    ViewerRun example(display, {});
    example.picture(showsTheGrid);
    // From the first row, where the keyboard starts, to the second.
    example.pressKeys("Down");
    EXPECT_EQ(titleOnceItIs(display, example.window(), "Planets \u2014 Venus"), "Planets \u2014 Venus");
    example.pressKeys("End");
    EXPECT_EQ(titleOnceItIs(display, example.window(), "Planets \u2014 Neptune"), "Planets \u2014 Neptune");
    example.pressKeys("ctrl+space");
    EXPECT_EQ(titleOnceItIs(display, example.window(), "Planets"), "Planets") << "deselected";
    EXPECT_EQ(example.close(), 0) << example.standardError();
}

TEST(QtMainWindow, TheMenusShortcutsReachTheWindowWhileTheTableHasTheKeyboard) {
    VirtualDisplay display;
    ViewerRun example(display, {});
    const std::uint32_t grid = gridColour(example.picture(showsTheGrid));
    const auto rowLines = [grid](const Image& image) { return linesIn(image, grid).size(); };
    example.pressKeys("ctrl+g");
    EXPECT_EQ(rowLines(example.picture([&](const Image& shown) { return rowLines(shown) == 0; })), 0u)
        << "View > Grid lines hides them";
    example.pressKeys("ctrl+g");
    EXPECT_EQ(rowLines(example.picture([&](const Image& shown) { return rowLines(shown) == planets; })), planets);
    example.pressKeys("ctrl+q");
    EXPECT_EQ(example.waitForExit(), 0) << example.standardError();
}

}  // namespace
