// The own-model example as a person uses it: Enter on a label puts a copy of
// it below it, Enter on a copy removes it, and the table, the counts of
// copies and the selection follow the program's own list step by step.

#include "ChildProcess.hpp"
#include "ExampleWindow.hpp"
#include "ViewerRun.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr std::size_t copiesColumn = 2;

std::string rowsTitle(std::size_t rows, const std::string& then) {
    return "own-model: " + std::to_string(rows) + " rows \u2014 " + then;
}

// Which rows show something in the copies column, top to bottom: a label's
// count of copies (none while it has none) or a copy's "copy".
std::string copiesPattern(const TableCells& table) {
    std::string pattern;
    if (table.columns() <= copiesColumn) return pattern;
    for (std::size_t row = 0; row < table.rows(); ++row) pattern += table.hasText(row, copiesColumn) ? '1' : '0';
    return pattern;
}

struct Step {
    std::vector<std::string> keys;
    std::string title;   // once the keys are pressed: what Enter would do to the selected row
    std::string copies;  // copiesPattern once the selection is cleared, one character a row
};

// The labels are Kitchen, Garage and Attic; the keyboard starts on Kitchen.
const Step steps[] = {
    {{"Down", "Return"}, rowsTitle(4, "Enter removes this copy of Garage"), "0110"},
    {{"Up", "Return"}, rowsTitle(5, "Enter removes this copy of Garage"), "01110"},
    // From the new copy down to the older one, which goes; Garage is selected again.
    {{"Down", "Return"}, rowsTitle(4, "Enter puts a copy of Garage below it"), "0110"},
    {{"Down", "Return"}, rowsTitle(3, "Enter puts a copy of Garage below it"), "000"},
};

TEST(OwnModel, RowsFollowTheProgramsListAsEnterCopiesAndRemoves) {
    VirtualDisplay display;
    ViewerRun example(display, {});
    const auto shows = [](const std::string& copies) {
        return [copies](const Image& image) { return copiesPattern(TableCells(image)) == copies; };
    };
    const TableCells start(example.picture(shows("000")));
    ASSERT_EQ(start.rows(), 3u);
    ASSERT_EQ(start.columns(), 3u);
    EXPECT_EQ(titleOnceItIs(display, example.window(), rowsTitle(3, "select a label and press Enter")),
              rowsTitle(3, "select a label and press Enter"));

    // Garage's count of copies, as each step left it.
    std::vector<std::vector<std::uint32_t>> garageCopies;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.title);
        for (const std::string& key : step.keys) example.pressKeys(key);
        EXPECT_EQ(titleOnceItIs(display, example.window(), step.title), step.title);
        // A selected row is drawn in the highlight colours; the cells are read without one.
        example.pressKeys("ctrl+space");
        const TableCells table(example.picture(shows(step.copies)));
        EXPECT_EQ(table.rows(), step.copies.size());
        EXPECT_EQ(copiesPattern(table), step.copies);
        if (table.rows() > 1) garageCopies.push_back(table.cell(1, copiesColumn));
    }
    ASSERT_EQ(garageCopies.size(), 4u);
    EXPECT_TRUE(garageCopies[0] != garageCopies[1]) << "\"1 copy\" and \"2 copies\" look alike";
    EXPECT_TRUE(garageCopies[0] == garageCopies[2]) << "one copy again looks different";

    EXPECT_EQ(example.close(), 0) << example.standardError();
}

TEST(OwnModel, WithoutADisplaySaysSoAndEndsWithStatusOne) {
    char errorPath[] = "/tmp/own-model-stderr-XXXXXX";
    ::close(::mkstemp(errorPath));
    ChildProcess example({QUENDA_PATH}, {.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ""}}, .standardError = errorPath});
    const std::optional<int> status = example.waitForExit(std::chrono::seconds(30));
    const std::string errors = readFile(errorPath);
    std::remove(errorPath);
    EXPECT_EQ(status, 1) << "a signal shows as its negative number";
    EXPECT_EQ(errors, "own-model: cannot open a display: no display is named (DISPLAY is not set)\n");
}

}  // namespace
