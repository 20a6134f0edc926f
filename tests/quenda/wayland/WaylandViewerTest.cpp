// The viewer on Qt's wayland platform under weston, as a person uses it
// there: shown, looked at, typed on and closed, each test with a weston of
// its own.

#include "HeadlessWeston.hpp"
#include "TableChecks.hpp"
#include "TablePicture.hpp"
#include "WaylandViewerRun.hpp"

#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class WaylandViewer : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenda-wayland-table-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }

    HeadlessWeston weston;

private:
    std::filesystem::path folder_;
};

// The lines of what the viewer wrote to standard error that are its own.
std::vector<std::string> viewerMessages(const std::string& standardError) {
    std::vector<std::string> messages;
    std::istringstream lines(standardError);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("quenda")) messages.push_back(line);
    return messages;
}

// Weston places the window where it likes, and gives it the keyboard. The
// whole window, Qt's decorations included, takes the frame's size, as under
// a window manager on X.
TEST_F(WaylandViewer, ShowsTheTableWithTheKeyboardOnItsFirstRow) {
    WaylandViewerRun viewer(weston, {write("table.txt", referenceTable)});
    EXPECT_EQ(viewer.whole().width, 200);
    EXPECT_EQ(viewer.whole().height, 300);

    const Image image = viewer.picture(firstRowMarked);
    const TablePicture picture(image);
    expectRows(picture, 4);
    EXPECT_EQ(markedRows(picture, picture.horizontalLines()), std::vector<std::size_t>{0})
        << "the first row does not show that the keyboard is on it";
    expectReferenceColumns(picture);

    EXPECT_EQ(viewer.close(), 0);
    EXPECT_TRUE(viewerMessages(viewer.standardError()).empty()) << viewer.standardError();
}

// Keys come through weston's keyboard, its own keymap turning them into
// keys and text for the viewer.
struct KeyCase {
    const char* name;
    std::vector<std::uint32_t> keys;  // Linux input codes
    std::size_t selected;
};

const KeyCase keyCases[] = {
    {"DownSelectsTheNextRow", {KEY_DOWN}, 1},
    {"DownTwiceSelectsTheEmptyRow", {KEY_DOWN, KEY_DOWN}, 2},
    {"EndSelectsTheLastRow", {KEY_END}, 3},
    {"ALetterSelectsTheRowThatStartsWithIt", {KEY_L}, 3},
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class WaylandViewerKeys : public WaylandViewer, public testing::WithParamInterface<KeyCase> {};

TEST_P(WaylandViewerKeys, MoveTheSelection) {
    const KeyCase& c = GetParam();
    WaylandViewerRun viewer(weston, {write("table.txt", referenceTable)});
    const Image before = viewer.picture(firstRowMarked);
    const RowBands rows(before);
    ASSERT_EQ(rows.lines().size(), 4u);
    for (std::size_t row = 0; row < 4; ++row) ASSERT_FALSE(rows.isSelected(before, row)) << "row " << row + 1;

    for (std::uint32_t key : c.keys) viewer.pressKey(key);
    const Image after = viewer.picture([&](const Image& image) { return rows.isSelected(image, c.selected); });
    rows.expectOnlySelected(after, c.selected);

    EXPECT_EQ(viewer.close(), 0);
}

INSTANTIATE_TEST_SUITE_P(, WaylandViewerKeys, testing::ValuesIn(keyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Weston asks no window to close itself: a person closes one by the close
// button that Qt draws in its title bar, which asks the viewer as a
// compositor's request would. The viewer then ends with its status.
struct CloseCase {
    const char* name;
    bool fileExists;
    int status;
};

const CloseCase closeCases[] = {
    {"AfterReadingTheWholeFileEndsWithStatusZero", true, 0},
    {"AfterFailingToReadTheFileEndsWithStatusOne", false, 1},
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class WaylandViewerClose : public WaylandViewer, public testing::WithParamInterface<CloseCase> {};

TEST_P(WaylandViewerClose, TheCloseButton) {
    const CloseCase& c = GetParam();
    const std::string table = c.fileExists ? write("table.txt", referenceTable) : path("missing.txt");
    WaylandViewerRun viewer(weston, {table});
    expectRows(TablePicture(viewer.picture()), c.fileExists ? 4 : 0);

    EXPECT_EQ(viewer.close(), c.status);
    std::vector<std::string> expected;
    if (!c.fileExists) expected.push_back("quenda: cannot read '" + table + "': No such file or directory");
    EXPECT_EQ(viewerMessages(viewer.standardError()), expected);
}

INSTANTIATE_TEST_SUITE_P(, WaylandViewerClose, testing::ValuesIn(closeCases),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
