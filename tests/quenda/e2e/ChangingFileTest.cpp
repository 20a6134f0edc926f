// A file that another program changes while the viewer reads it: the viewer
// shows what it read, says that the file changed, and ends with status 1.
// The viewer is stopped once it has read part of the file, the file is
// changed, and the viewer goes on.

#include "TablePicture.hpp"
#include "ViewerRun.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <sys/types.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t rows = 4'000'000;
const std::string row = "a;b\n";

// Whether the process pid has path open.
bool hasOpen(pid_t pid, const fs::path& path) {
    std::error_code gone;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", gone))
        if (fs::read_symlink(entry.path(), gone) == path) return true;
    return false;
}

// The bytes the process pid has read so far, from any file.
std::uint64_t bytesRead(pid_t pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    std::string key;
    std::uint64_t bytes = 0;
    while (io >> key >> bytes)
        if (key == "rchar:") return bytes;
    return 0;
}

// Stops pid once it has read some of path but not all of it, changes the
// file, and lets pid go on. What the viewer reads while it has the file
// open is the file: it reads little ahead of the rows it has taken, and
// taking four million rows takes far longer than reading a megabyte.
void changeWhileRead(pid_t pid, const fs::path& path, const std::function<void(const fs::path&)>& change) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto waitFor = [&](const std::function<bool()>& done, const char* what) {
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(what);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    };
    waitFor([&] { return hasOpen(pid, path); }, "the viewer never opened the file");
    const std::uint64_t before = bytesRead(pid);
    waitFor([&] { return bytesRead(pid) >= before + (1 << 20) || !hasOpen(pid, path); }, "the viewer never read the file");
    ::kill(pid, SIGSTOP);
    if (!hasOpen(pid, path)) {
        ::kill(pid, SIGCONT);
        throw std::runtime_error("the viewer read all of the file before it could be stopped");
    }
    change(path);
    ::kill(pid, SIGCONT);
}

struct Change {
    const char* shows;
    std::function<void(const fs::path&)> make;
    friend void PrintTo(const Change& c, std::ostream* out) { *out << c.shows; }
};

class ViewerOfAChangingFile : public testing::TestWithParam<Change> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quenda-changing-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = fs::canonical(folder_) / "table.txt";
        std::ofstream out(path_, std::ios::binary);
        out << ";\n";
        std::string block;
        for (std::size_t i = 0; i < 10'000; ++i) block += row;
        for (std::size_t written = 0; written < rows; written += 10'000) out << block;
    }
    void TearDown() override {
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    fs::path folder_;
    fs::path path_;
    VirtualDisplay display;
};

TEST_P(ViewerOfAChangingFile, ShowsWhatItReadAndSaysThatTheFileChanged) {
    ViewerRun viewer(display, {path_.string()}, [this](pid_t pid) { changeWhileRead(pid, path_, GetParam().make); });
    const Image image = viewer.picture();
    EXPECT_GE(TablePicture(image).horizontalLines().size(), 5u) << "the rows read are not shown";
    EXPECT_EQ(viewer.close(), 1);
    const std::string said = viewer.standardError();
    EXPECT_NE(said.find("quenda: '" + path_.string() + "' changed while it was read\n"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(, ViewerOfAChangingFile,
                         testing::Values(Change{"Truncated", [](const fs::path& p) { fs::resize_file(p, 2 + rows / 2 * row.size()); }},
                                         Change{"Grown", [](const fs::path& p) { std::ofstream(p, std::ios::app) << "c;d\n"; }}),
                         [](const auto& info) { return std::string(info.param.shows); });

}  // namespace
