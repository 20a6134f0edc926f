// Watching a descriptor: the call is made on the GUI thread while the
// descriptor is ready, for reading or for writing, and not while it is not,
// nor once the watch is stopped or destroyed.

#include "LoopTestSupport.hpp"

#include <platform/IFileDescriptorWatch.hpp>
#include <platform/testing/TestDriver.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Direction = IFileDescriptorWatch::Direction;

// What a pipe's read end gives; "" at its end, or when there is nothing to read now.
std::string readSome(int descriptor, std::size_t most = 64) {
    // A pipe's read gives 0 at the end of the file and -1 when it fails or finds nothing, and both
    // come back as "". The sign must be tested before the cast, since -1 as std::size_t would ask
    // resize for a huge string.
    std::string bytes(most, '\0');
    const ssize_t n = ::read(descriptor, bytes.data(), most);
    bytes.resize(n > 0 ? std::size_t(n) : 0);
    return bytes;
}

// The pipe is still empty when the loop starts and is written to 30 ms later. A call made too
// early would put a "read " entry ahead of "written", so the order of the events shows that the
// watch waited.
TEST(FileDescriptorWatch, ReadingIsCalledOnTheGuiThreadOnceThereIsSomethingToRead) {
    RunningLoop loop;
    Pipe pipe;
    std::vector<std::string> events;
    std::thread::id calledOn;
    IFileDescriptorWatch watch(pipe.readEnd(), Direction::reading, [&] {
        calledOn = std::this_thread::get_id();
        events.push_back("read " + readSome(pipe.readEnd()));
        loop.end();
    });
    ITimer writer([&] {
        events.push_back("written");
        pipe.write("log line");
    });
    writer.startOnce(30ms);
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(events, (std::vector<std::string>{"written", "read log line"}));
    EXPECT_EQ(calledOn, guiThread);
    // The call ended the loop but did not stop the watch, so it still counts as watching.
    EXPECT_TRUE(watch.isWatching());
    EXPECT_EQ(watch.descriptor(), pipe.readEnd());
    EXPECT_EQ(watch.direction(), Direction::reading);
}

TEST(FileDescriptorWatch, ReadingIsCalledAgainWhileBytesRemain) {
    RunningLoop loop;
    Pipe pipe;
    pipe.write("abc");
    std::string read;
    ITimer ender([&] { loop.end(); });
    IFileDescriptorWatch watch(pipe.readEnd(), Direction::reading, [&] {
        // Taking one byte a call leaves the pipe readable after the first and the second call, so
        // "abc" is complete after three calls.
        read += readSome(pipe.readEnd(), 1);
        if (read.size() == 3) ender.startOnce(50ms);
    });
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(read, "abc") << "called with nothing left to read, or not called for what was left";
}

TEST(FileDescriptorWatch, TheEndOfTheFileIsReadyForReading) {
    RunningLoop loop;
    Pipe pipe;
    pipe.write("last");
    pipe.closeWriteEnd();
    std::vector<std::string> reads;
    IFileDescriptorWatch watch(pipe.readEnd(), Direction::reading, [&] {
        reads.push_back(readSome(pipe.readEnd()));
        // The first call gets "last" and leaves the watch on. With the write end closed, the pipe
        // stays ready although it is empty, and the next call reads "", which is the end of the
        // file.
        if (!reads.back().empty()) return;
        // A descriptor at its end stays ready for reading, so the watch would be called again and
        // again if it were not stopped here.
        watch.stop();
        loop.end();
    });
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(reads, (std::vector<std::string>{"last", ""}));
    EXPECT_FALSE(watch.isWatching());
}

TEST(FileDescriptorWatch, WritingIsCalledOnceAFullPipeHasRoomAgain) {
    RunningLoop loop;
    Pipe pipe;
    // A pipe with room is ready for writing at once. Filling it first means that the watch has to
    // wait until the timer below has drained it.
    ASSERT_GT(pipe.fill(), 0u);
    std::vector<std::string> events;
    IFileDescriptorWatch watch(pipe.writeEnd(), Direction::writing, [&] {
        events.push_back("writable");
        // The drained pipe stays writable, so without this stop a further call could add a second
        // "writable".
        watch.stop();
        loop.end();
    });
    ITimer reader([&] {
        events.push_back("drained");
        // The write end is still open, so this loop ends on a read that finds nothing for now, not
        // on the end of the file.
        while (!readSome(pipe.readEnd(), 65536).empty()) {
        }
    });
    reader.startOnce(30ms);
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(events, (std::vector<std::string>{"drained", "writable"}));
}

TEST(FileDescriptorWatch, AStoppedWatchIsNotCalledUntilStartedAgain) {
    RunningLoop loop;
    Pipe pipe;
    pipe.write("x");
    std::vector<std::string> events;
    IFileDescriptorWatch watch(pipe.readEnd(), Direction::reading, [&] {
        events.push_back("read " + readSome(pipe.readEnd()));
        loop.end();
    });
    // The byte is already waiting, so the stopped watch would be called as soon as the loop runs
    // if stopping had no effect, and "read x" would then come before "started".
    watch.stop();
    EXPECT_FALSE(watch.isWatching());
    ITimer restarter([&] {
        events.push_back("started");
        watch.start();
    });
    restarter.startOnce(30ms);
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(events, (std::vector<std::string>{"started", "read x"}));
}

TEST(FileDescriptorWatch, WatchesOfOneDescriptorAreCalledInTheOrderMade) {
    RunningLoop loop;
    Pipe pipe;
    pipe.write("x");
    std::vector<int> called;
    std::vector<std::unique_ptr<IFileDescriptorWatch>> watches;
    // Each call keeps its own copy of i, because the loop variable is gone by the time the calls
    // are made.
    for (int i = 0; i < 3; ++i)
        watches.push_back(std::make_unique<IFileDescriptorWatch>(pipe.readEnd(), Direction::reading, [&, i] {
            // The byte is never read, so the descriptor stays ready for all three watches. The
            // third call stops them all, itself included, before any gets a second turn, which
            // leaves 0, 1, 2.
            called.push_back(i);
            if (called.size() < watches.size()) return;
            for (auto& watch : watches) watch->stop();
            loop.end();
        }));
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(called, (std::vector<int>{0, 1, 2}));
}

// Both watches share one descriptor and one direction, so stopping the first must not end the
// watching of the descriptor itself. The first would leave "first" in the list if it were still
// called.
TEST(FileDescriptorWatch, StoppingOneOfTwoWatchesKeepsTheOther) {
    RunningLoop loop;
    Pipe pipe;
    std::vector<std::string> called;
    IFileDescriptorWatch first(pipe.readEnd(), Direction::reading, [&] { called.push_back("first"); });
    IFileDescriptorWatch second(pipe.readEnd(), Direction::reading, [&] {
        called.push_back("second " + readSome(pipe.readEnd()));
        loop.end();
    });
    first.stop();
    pipe.write("x");
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(called, (std::vector<std::string>{"second x"}));
}

TEST(FileDescriptorWatch, ACallMayDestroyItsOwnWatch) {
    RunningLoop loop;
    Pipe pipe;
    pipe.write("x");
    int calls = 0;
    ITimer ender([&] { loop.end(); });
    // The pointer is declared before the watch is made, so that the call can capture it by
    // reference and reset it from inside.
    std::unique_ptr<IFileDescriptorWatch> watch;
    watch = std::make_unique<IFileDescriptorWatch>(pipe.readEnd(), Direction::reading, [&] {
        ++calls;
        // This destroys the watch while its own call is running, so nothing follows it in the
        // lambda. The byte stays unread and the pipe ready, and a watch that lived on would raise
        // the count before the 50 ms are over.
        watch.reset();
    });
    ender.startOnce(50ms);
    ASSERT_TRUE(loop.run());
    EXPECT_EQ(calls, 1) << "called again after it was destroyed";
}

TEST(FileDescriptorWatch, AFailingCallIsLoggedAndTheWatchGoesOn) {
    RunningLoop loop;
    Pipe pipe;
    pipe.write("x");
    int calls = 0;
    IFileDescriptorWatch watch(pipe.readEnd(), Direction::reading, [&] {
        // The first call throws before it reads, so the byte is still there and the pipe still
        // ready. The second call takes it and ends the loop, which makes two calls.
        if (++calls == 1) throw std::runtime_error("the reader broke");
        readSome(pipe.readEnd());
        loop.end();
    });
    testing::internal::CaptureStderr();
    // The result is kept and checked after the capture has ended: a failing ASSERT returns from
    // the test at once and would leave stderr captured.
    const bool ended = loop.run();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_EQ(calls, 2);
    EXPECT_NE(log.find("a descriptor watch failed: the reader broke"), std::string::npos) << log;
}

TEST(FileDescriptorWatch, ANegativeDescriptorOrNoCallIsRejected) {
    EXPECT_THROW(IFileDescriptorWatch(-1, Direction::reading, [] {}), std::invalid_argument);
    // Descriptor 0 is a valid number, so here it is the empty std::function alone that is
    // rejected.
    EXPECT_THROW(IFileDescriptorWatch(0, Direction::writing, std::function<void()>()), std::invalid_argument);
}

}  // namespace
