// The viewer as the Debian package installs it: on the sample that comes with
// it, and on a file that is missing.

#include "TablePicture.hpp"
#include "ViewerRun.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::size_t dataLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const auto lines = std::count(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>(), '\n');
    return lines > 0 ? static_cast<std::size_t>(lines - 1) : 0;
}

TEST(InstalledViewer, ShowsTheSampleAndEndsWithZeroWhenClosed) {
    ASSERT_GT(dataLines(SAMPLE_PATH), 0u) << SAMPLE_PATH;
    VirtualDisplay display;
    ViewerRun viewer(display, {SAMPLE_PATH});
    const Image image = viewer.picture();
    EXPECT_EQ(TablePicture(image).horizontalLines().size(), dataLines(SAMPLE_PATH)) << "rows of the sample";
    EXPECT_EQ(viewer.close(), 0);
    EXPECT_EQ(viewer.standardError().find("quenda:"), std::string::npos) << viewer.standardError();
}

TEST(InstalledViewer, SaysThatAMissingFileCannotBeReadAndEndsWithOne) {
    VirtualDisplay display;
    ViewerRun viewer(display, {"/nonexistent/table.txt"});
    EXPECT_TRUE(TablePicture(viewer.picture()).horizontalLines().empty());
    EXPECT_EQ(viewer.close(), 1);
    EXPECT_NE(viewer.standardError().find("quenda: cannot read '/nonexistent/table.txt': No such file or directory\n"),
              std::string::npos)
        << viewer.standardError();
}

}  // namespace
