#include "InputFile.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads the file to its end, whatever it holds.
void readToTheEnd(InputFile& file) {
    char block[4096];
    while (file.read(block, sizeof block) > 0) {
    }
}

// A file given a time of change in the past, so that a change made now shows
// even where the clock the file system stamps by moves in steps.
class InputFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quenda-input-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        path_ = (folder_ / "table.txt").string();
        std::ofstream(path_, std::ios::binary) << ";\na;b\nc;d\n";
        const timespec past[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path_.c_str(), past, 0), 0);
    }
    void TearDown() override {
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    fs::path folder_;
    std::string path_;
};

struct Change {
    const char* shows;
    std::function<void(const std::string& path)> make;
    bool changed;
    friend void PrintTo(const Change& c, std::ostream* out) { *out << c.shows; }
};

class InputFileChange : public InputFileOnDisk, public testing::WithParamInterface<Change> {};

// The change is made after the first bytes have been read, as another
// program would make it while the viewer reads.
TEST_P(InputFileChange, IsSeenOnceTheEndIsRead) {
    InputFile file(path_.c_str());
    ASSERT_TRUE(file.isOpen());
    char first[4];
    ASSERT_EQ(file.read(first, sizeof first), 4);
    GetParam().make(path_);
    readToTheEnd(file);
    EXPECT_EQ(file.changedWhileRead(), GetParam().changed);
}

void append(const std::string& path) { std::ofstream(path, std::ios::binary | std::ios::app) << "e;f\n"; }
void truncateToOneLine(const std::string& path) { ASSERT_EQ(::truncate(path.c_str(), 2), 0); }
void rewriteInPlace(const std::string& path) { std::ofstream(path, std::ios::binary | std::ios::in) << ";\nA;B\n"; }

INSTANTIATE_TEST_SUITE_P(Changes, InputFileChange,
                         testing::Values(Change{"nothing", [](const std::string&) {}, false},
                                         Change{"grown", append, true},
                                         Change{"truncated", truncateToOneLine, true},
                                         Change{"rewrittenAtTheSameSize", rewriteInPlace, true},
                                         Change{"readAgainByAnother", [](const std::string& p) { std::ifstream(p).get(); }, false}),
                         [](const auto& info) { return std::string(info.param.shows); });

// The kernel makes such a file as it is read, and gives it no size.
TEST(InputFile, FileOfNoSizeThatReadsAsTextIsNoChange) {
    InputFile file("/proc/self/status");
    ASSERT_TRUE(file.isOpen());
    char block[64];
    ASSERT_GT(file.read(block, sizeof block), 0);
    readToTheEnd(file);
    EXPECT_FALSE(file.changedWhileRead());
}

// A reader that would wait for a FIFO's writer for ever gives up when told to.
TEST_F(InputFileOnDisk, CancelEndsAReadThatWaitsForAWriter) {
    const std::string fifo = (folder_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    InputFile file(fifo.c_str());
    ASSERT_TRUE(file.isOpen());
    long got = 0;
    int error = 0;
    std::jthread reader([&] {
        char block[16];
        got = file.read(block, sizeof block);
        error = errno;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    file.cancel();
    reader.join();
    EXPECT_EQ(got, -1);
    EXPECT_EQ(error, ECANCELED);
    EXPECT_FALSE(file.changedWhileRead());
}

}  // namespace
