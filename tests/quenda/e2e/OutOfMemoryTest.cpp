// The viewer run out of memory, as under a limit on its address space: it
// keeps the rows it has, says so, shows them, and ends with status 1.

#include "TablePicture.hpp"
#include "ViewerRun.hpp"
#include "VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer);
#else
constexpr bool sanitized = false;
#endif

const std::string row = "1;2;3\n";

// A FIFO that holds a delimiter line and then, once told to, rows without
// end: more than any viewer can hold. It is opened for reading and writing,
// so it has its writer before the viewer opens it; once the viewer has let
// go, the writes wait and the writer sees that it is told to stop.
class EndlessRows {
public:
    explicit EndlessRows(const std::string& path) {
        if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
        fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0 || ::write(fd_, ";\n", 2) != 2) throw std::runtime_error("cannot open the FIFO");
    }
    ~EndlessRows() {
        if (writer_.joinable()) {
            writer_.request_stop();
            writer_.join();
        }
        ::close(fd_);
    }

    // Waits until the reader has taken the delimiter line, and is waiting for more.
    void waitUntilRead() const {
        for (int waited = 0; waited < 30'000; waited += 10) {
            int unread = 0;
            if (::ioctl(fd_, FIONREAD, &unread) == 0 && unread == 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        throw std::runtime_error("the viewer did not read the delimiter line");
    }

    void start() {
        writer_ = std::jthread([this](std::stop_token stop) { write(stop); });
    }

    // Whole rows written so far.
    std::size_t rows() const { return written_ / row.size(); }

private:
    void write(const std::stop_token& stop) {
        std::string rows;
        for (int i = 0; i < 10'000; ++i) rows += row;
        std::size_t from = 0;
        while (!stop.stop_requested()) {
            pollfd room{fd_, POLLOUT, 0};
            if (::poll(&room, 1, 50) != 1) continue;
            const ssize_t n = ::write(fd_, rows.data() + from, rows.size() - from);
            if (n <= 0) continue;
            written_ += std::size_t(n);
            from = (from + std::size_t(n)) % rows.size();
        }
    }

    int fd_ = -1;
    std::atomic<std::size_t> written_{0};
    std::jthread writer_;
};

// The size of a process's address space, in bytes.
std::size_t addressSpace(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:")) return std::stoull(line.substr(7)) * 1024;
    throw std::runtime_error("no VmSize for the viewer");
}

class ViewerOutOfMemory : public testing::Test {
protected:
    void SetUp() override {
        if (sanitized)
            GTEST_SKIP() << "AddressSanitizer maps terabytes of shadow memory, so a limit on the address space "
                            "means nothing to the sanitized viewer; the unsanitized build runs this test";
        std::string pattern = (std::filesystem::temp_directory_path() / "quenda-oom-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    VirtualDisplay display;

private:
    std::filesystem::path folder_;
};

// While the viewer waits for its first row, its address space is limited to
// what it has then and a few megabytes: the rows fill those, and all that is
// left to show the window is what the viewer kept back for it.
TEST_F(ViewerOutOfMemory, KeepsTheRowsItHasSaysHowManyShowsThemAndFails) {
    const std::string input = path("rows");
    EndlessRows rows(input);
    ViewerRun viewer(display, {input}, [&rows](pid_t pid) {
        rows.waitUntilRead();
        const std::size_t limit = addressSpace(pid) + (std::size_t(8) << 20);
        const CommandResult limited =
            runCommand({"prlimit", "--pid", std::to_string(pid), "--as=" + std::to_string(limit)}, {});
        if (limited.status != 0) throw std::runtime_error("prlimit failed: " + limited.output);
        rows.start();
    });
    const Image image = viewer.picture();

    const std::vector<int> lines = TablePicture(image).horizontalLines();
    ASSERT_GE(lines.size(), 5u) << "the window does not show its rows";
    const int step = lines[1] - lines[0];
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], lines[0] + int(k) * step) << "line " << k;

    EXPECT_EQ(viewer.close(), 1);
    const std::string said = viewer.standardError();
    std::smatch match;
    const std::regex message("quenda: cannot show all of '" + input + "': out of memory; showing its first (\\d+) rows\n");
    ASSERT_TRUE(std::regex_search(said, match, message)) << said;
    const std::size_t shown = std::stoull(match[1]);
    EXPECT_GE(shown, lines.size());
    EXPECT_LT(shown, rows.rows()) << "it says it shows more rows than it was given";
    // Qt draws with threads of its own; one that cannot start leaves it waiting for ever.
    EXPECT_EQ(said.find("Thread creation error"), std::string::npos) << said;
}

// What another program reads from the clipboard once it holds expected, or
// as it is after ten seconds.
std::optional<std::string> clipboardOnceItHolds(VirtualDisplay& display, const std::string& expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        std::optional<std::string> text = display.clipboardText();
        if (text == expected || std::chrono::steady_clock::now() >= deadline) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Once the viewer shows a row of 64 MB, its address space is limited to what
// it has and a few megabytes: the copy of that row cannot have its memory.
// It is refused with a line that says so, and the window goes on: it
// answers keys, and copies a short row.
TEST_F(ViewerOutOfMemory, ACopyWithoutTheMemoryForItIsRefusedAndTheWindowGoesOn) {
    const std::string input = path("huge-row");
    {
        std::ofstream file(input, std::ios::binary);
        file << ";\nfirst;row\n" << std::string(std::size_t(64) << 20, 'h') << ";end\nlast;row\n";
    }
    pid_t pid = 0;
    ViewerRun viewer(display, {input}, [&](pid_t started) { pid = started; });
    viewer.picture();
    viewer.pressKeys("Down");
    viewer.picture();
    const std::size_t limit = addressSpace(pid) + (std::size_t(16) << 20);
    const CommandResult limited = runCommand({"prlimit", "--pid", std::to_string(pid), "--as=" + std::to_string(limit)}, {});
    ASSERT_EQ(limited.status, 0) << limited.output;
    viewer.pressKeys("ctrl+c");
    viewer.pressKeys("Down");
    viewer.pressKeys("ctrl+c");
    EXPECT_EQ(clipboardOnceItHolds(display, "last\trow"), "last\trow") << "the window did not go on";
    EXPECT_EQ(viewer.close(), 0);
    const std::string said = viewer.standardError();
    const std::regex refused("(^|\n)window \\d+: row 1 was not copied: there is not enough memory for it\n");
    EXPECT_EQ(std::distance(std::sregex_iterator(said.begin(), said.end(), refused), std::sregex_iterator()), 1) << said;
    EXPECT_EQ(said.find("bad_alloc"), std::string::npos) << said;
}

}  // namespace
