// The viewer's window as the viewer builds it, in-process on Qt's offscreen
// platform: the frame and its table, the table's own set-up, what loading a
// file leaves in it, and the window once it is shown.
#include "ViewerWindow.hpp"

#include <platform/IFont.hpp>
#include <platform/testing/TestDriver.hpp>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

using GridStyle = ColumnListBox::GridStyle;

// The viewer's seven columns, each with the grid line that follows it.
const std::vector<LBColumnAttr> viewerColumns = {
    {0, 65, DT_WORDBREAK | DT_CENTER, 82},  {100, 40, DT_VCENTER, 150}, {160, 60, DT_WORDBREAK | DT_RIGHT, 225},
    {230, 70, DT_LEFT, 315},                {330, 70, DT_CENTER, 405},  {410, 60, DT_WORDBREAK, 475},
    {480, 40, DT_RIGHT, 525},
};

// Rows are split at the class-wide delimiter, which loading a file sets.
class ViewerWindowTest : public testing::Test {
protected:
    ~ViewerWindowTest() override { ColumnListBox::setDefaultDelimiter('\t'); }

    ViewerWindow viewer;
};

TEST_F(ViewerWindowTest, BuildsTheFrameWithTheTableAsItsChild) {
    ColumnListBox& table = viewer.table();
    EXPECT_EQ(viewer.frame().id(), 1000u);
    EXPECT_EQ(table.id(), 100u);
    EXPECT_EQ(table.parentHandle(), viewer.frame().handle());
    EXPECT_EQ(table.ownerHandle(), viewer.frame().handle());
    EXPECT_TRUE(table.isOwnerDraw());
    EXPECT_EQ(table.count(), 0u);
    EXPECT_FALSE(viewer.frame().isVisible()) << "shown before it has its rows";
}

// The viewer's own set-up, as it reaches the table: a fault in any column's
// offset, width, alignment or grid line shows here, also where the window
// is too narrow to show that column.
TEST_F(ViewerWindowTest, TheTableHasTheSevenColumnsBothGridLinesAndTwoLinesARow) {
    ColumnListBox& table = viewer.table();
    EXPECT_EQ(table.columns(), viewerColumns);
    EXPECT_EQ(table.gridStyle(), GridStyle(6, 0));
    table.setFont(IFont::withMetrics(12, 4));
    IListBoxSizeItemEvent size;
    table.setItemSize(size);
    EXPECT_EQ(size.itemSize(), (ISize{525, 32})) << "as wide as the last grid line, two lines of 16 high";
}

// Files in a folder of the test's own.
class ViewerWindowLoad : public ViewerWindowTest {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenda-window-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    std::string write(const std::string& name, const std::string& bytes) const {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_;
};

TEST_F(ViewerWindowLoad, AReadableFileFillsTheTable) {
    const LoadResult loaded = viewer.load(write("table.txt", ";\na;b\n\nc;d\ntrailing").c_str());
    EXPECT_TRUE(loaded.complete());
    EXPECT_EQ(loaded.rows, 4u);
    ASSERT_EQ(viewer.table().count(), 4u);
    EXPECT_EQ(viewer.table().itemText(0).view(), "a;b");
    EXPECT_EQ(viewer.table().itemText(3).view(), "trailing");
    EXPECT_EQ(ColumnListBox::defaultDelimiter(), ';');
}

TEST_F(ViewerWindowLoad, SaysWhyTheTableIsEmpty) {
    using Failure = LoadResult::Failure;
    std::filesystem::create_directory(path("dir"));
    const struct {
        const char* shows;
        std::string path;
        bool named;
        Failure failure;
        int error;
    } cases[] = {
        {"no file named", "", false, Failure::noFileNamed, 0},
        {"a missing file", path("missing.txt"), true, Failure::cannotRead, ENOENT},
        {"a folder", path("dir"), true, Failure::cannotRead, EISDIR},
        {"an empty file", write("empty.txt", ""), true, Failure::none, 0},
        {"a UTF-16 file", write("wide.txt", std::string("\xFF\xFE;\0\n\0a\0\n\0", 10)), true, Failure::notUtf8, 0},
        {"lines that end in CR alone", write("cr.txt", ";\ra;b\r"), true, Failure::linesEndInCrAlone, 0},
    };
    for (const auto& c : cases) {
        const LoadResult loaded = viewer.load(c.named ? c.path.c_str() : nullptr);
        EXPECT_EQ(loaded.failure, c.failure) << c.shows;
        EXPECT_EQ(loaded.error, c.error) << c.shows;
        EXPECT_EQ(loaded.rows, 0u) << c.shows;
        EXPECT_EQ(ColumnListBox::defaultDelimiter(), c.failure == Failure::linesEndInCrAlone ? ';' : '\t') << c.shows;
        ColumnListBox::setDefaultDelimiter('\t');
    }
    EXPECT_EQ(viewer.table().count(), 0u);
}

TEST_F(ViewerWindowLoad, ShownTheWindowTakesItsPlaceAndTheKeyboard) {
    viewer.load(write("table.txt", ";\na\nb\nc\n").c_str());
    viewer.show();
    TestDriver::pumpEvents();
    EXPECT_TRUE(viewer.frame().isVisible());
    EXPECT_EQ(viewer.frame().client(), &viewer.table());
    EXPECT_EQ(viewer.frame().rect(), IRectangle(100, 100, 300, 400));
    EXPECT_TRUE(viewer.table().hasFocus());

    // The keyboard starts on the first row without selecting it; Down moves on.
    EXPECT_EQ(viewer.table().selection(), IListBox::notFound);
    TestDriver::pressKey(viewer.frame(), TestDriver::Key::Down);
    EXPECT_EQ(viewer.table().selection(), 1u) << "Down did not reach the table";
}

}  // namespace
