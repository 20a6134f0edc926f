// The viewer handed what people have: each bad input is loaded in-process
// into the viewer's own window, to count and look at the rows, and then
// opened by the viewer itself in a real window, which must appear, paint,
// and end with the right status and message when it is closed.
#include "BadInputs.hpp"

#include "ViewerRun.hpp"
#include "ViewerWindow.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ReadResult {
    LoadResult loaded;
    std::size_t rows = 0;
    char delimiter = '\t';
    std::vector<std::pair<std::size_t, std::string>> spotRows;
};

// What the viewer's own loading puts into its window's control.
ReadResult readIntoControl(const std::string& path, const Expectation& expected) {
    ViewerWindow viewer;
    ColumnListBox& table = viewer.table();
    ColumnListBox::setDefaultDelimiter('\t');
    ReadResult result;
    result.loaded = viewer.load(path.c_str());
    result.rows = table.count();
    result.delimiter = ColumnListBox::defaultDelimiter();
    for (const auto& [index, text] : expected.spotRows) result.spotRows.emplace_back(index, std::string(table.itemText(index).view()));
    ColumnListBox::setDefaultDelimiter('\t');
    return result;
}

bool hasSetpriv() { return ::access("/usr/bin/setpriv", X_OK) == 0; }

class BadInputTest : public testing::TestWithParam<BadInput> {
protected:
    void SetUp() override {
        fs::create_directories(BADINPUT_SCRATCH);
        std::string pattern = (fs::path(BADINPUT_SCRATCH) / (std::string(GetParam().name) + "-XXXXXX")).string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // Only the input's own permissions may keep another user from it.
        fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        // Inputs are named relative to the folder, as a person would type them.
        ASSERT_EQ(::chdir(folder_.c_str()), 0);
    }

    void TearDown() override {
        ::unsetenv("BADINPUT_VIEWER_UID");
        if (folder_.empty()) return;
        ASSERT_EQ(::chdir(BADINPUT_SCRATCH), 0);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
};

TEST_P(BadInputTest, EveryCompleteLineIsARowAndTheViewerShowsItsWindow) {
    const PreparedInput input = GetParam().prepare(folder_);
    const Expectation& expected = input.expected;

    // Joined before the input's folder goes, however the reading ends.
    auto fed = [&input] { return input.feed ? std::jthread(input.feed) : std::jthread(); };

    if (expected.readInProcess) {
        const std::jthread feeding = fed();
        const ReadResult read = readIntoControl(input.argument, expected);
        EXPECT_EQ(!read.loaded.complete(), expected.status != 0) << "read error " << read.loaded.error;
        EXPECT_EQ(read.loaded.rows, read.rows) << "the load miscounts its rows";
        EXPECT_EQ(read.rows, expected.rows) << "rows lost or made up";
        EXPECT_EQ(read.delimiter, expected.delimiter);
        for (std::size_t i = 0; i < read.spotRows.size(); ++i)
            EXPECT_EQ(read.spotRows[i], expected.spotRows[i]) << "row " << expected.spotRows[i].first;
    }

    if (input.runAsAnotherUser && ::geteuid() == 0) {
        if (!hasSetpriv()) GTEST_SKIP() << "running as root, and without setpriv there is no user that the file keeps out";
        ::setenv("BADINPUT_VIEWER_UID", "65534", 1);
    }
    VirtualDisplay display;
    std::jthread feeding = fed();
    ViewerRun viewer(display, {input.argument});
    feeding = {};
    viewer.picture([](const Image&) { return true; });
    EXPECT_EQ(viewer.close(), expected.status);
    const std::string said = viewer.standardError();
    if (expected.message.empty())
        EXPECT_EQ(said.find("quenda:"), std::string::npos) << said;
    else
        EXPECT_NE(said.find(expected.message), std::string::npos) << said;
    EXPECT_EQ(said.find("Sanitizer"), std::string::npos) << said;
    EXPECT_EQ(said.find("runtime error"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Corpus, BadInputTest, testing::ValuesIn(badInputs),
                         [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

}  // namespace
