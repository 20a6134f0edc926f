/*
 * Draws lines from a text of fifty megabytes and checks that the work stays with the part a line
 * can show. The first test puts the text in memory that faults outside one small window, placed at
 * the start, middle or end as the alignment demands. The second gives no length, so the text has
 * to be readable up to its zero. Both run the same cases and compare the answered length and the
 * ink left on a small image.
 */
#include "PaintedArea.hpp"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

constexpr std::size_t fiftyMegabytes = 50u << 20;

// Repeats the pattern without its terminating zero, 27 characters at a time, so byte 27 is an 'l'
// again.
std::string words(std::size_t size) {
    static const char pattern[] = "lorem ipsum dolor sit amet ";
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i) text[i] = pattern[i % (sizeof pattern - 1)];
    return text;
}

// A text of which only one window of bytes can be read: touching any other
// byte faults, so a drawing that completes has read nothing else.
class GuardedText {
public:
    GuardedText(std::size_t size, std::size_t readableFrom, std::size_t readableSize) : size_(size) {
        const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        // Room for the text, an unreadable page before it and at least one after, rounded up to
        // whole pages. With pages of 4096 bytes the text fills 12800 and the mapping 12802, so
        // reading just before or past the text faults too.
        mapped_ = (size + 2 * page + page - 1) / page * page;
        // Reserves addresses without access; only the pages opened below are ever written.
        base_ = static_cast<char*>(mmap(nullptr, mapped_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
        text_ = base_ + page;
        // Pages wholly inside the window become readable; the window is cut to them.
        const std::size_t first = (readableFrom + page - 1) / page * page;
        // The start is rounded up and the end down, as protection works on whole pages and no byte
        // outside the requested window may become readable.
        const std::size_t last = (readableFrom + readableSize) / page * page;
        from_ = first;
        to_ = last;
        mprotect(text_ + first, last - first, PROT_READ | PROT_WRITE);
        const std::string fill = words(last - first);
        std::memcpy(text_ + first, fill.data(), fill.size());
    }
    ~GuardedText() { munmap(base_, mapped_); }
    // The destructor unmaps the memory, so a copy would unmap it a second time.
    GuardedText(const GuardedText&) = delete;
    GuardedText& operator=(const GuardedText&) = delete;

    // Needs a window that holds at least one whole page.
    bool valid() const { return base_ != MAP_FAILED && from_ < to_; }
    const char* data() const { return text_; }
    LONG size() const { return LONG(size_); }

private:
    std::size_t size_, mapped_ = 0, from_ = 0, to_ = 0;
    char* base_ = nullptr;
    char* text_ = nullptr;
};

constexpr std::size_t window = 64u << 10;
constexpr LONG lineWidth = 200;

struct Case {
    const char* shows;
    ULONG flags;
    std::size_t readableFrom;  // the window holding what the line can show
    // 0 marks a broken line, whose answer must lie above 0 and below lineWidth: at this font size
    // characters average more than one pixel, so fewer than 200 fit.
    LONG expected;             // -1: the whole length
};

const Case cases[] = {
    {"left: only the start is read", DT_LEFT, 0, -1},
    {"vertically centred: only the start", DT_VCENTER, 0, -1},
    {"broken line: only the start", DT_WORDBREAK, 0, 0},
    {"broken and right aligned: only the start", DT_WORDBREAK | DT_RIGHT, 0, 0},
    {"right: only the end is read", DT_RIGHT, fiftyMegabytes - window, -1},
    {"centred: only the middle is read", DT_CENTER, fiftyMegabytes / 2 - window / 2, -1},
};

TEST(LongText, FiftyMegabytesReadOnlyTheWindowThatTheLineShows) {
    for (const Case& c : cases) {
        GuardedText text(fiftyMegabytes, c.readableFrom, window);
        ASSERT_TRUE(text.valid()) << c.shows;
        PaintedArea area(lineWidth + 20, 40);
        RECTL rect{10, 10, 10 + lineWidth, 30};
        const LONG taken = area.space().drawText(text.size(), text.data(), rect, CLR_NEUTRAL, 0, c.flags);
        if (c.expected < 0) EXPECT_EQ(taken, text.size()) << c.shows;
        else EXPECT_TRUE(taken > 0 && taken < lineWidth) << c.shows << ": took " << taken;
        const std::optional<RECTL> ink = area.inkBounds();
        ASSERT_TRUE(ink) << c.shows;
        // More than 150 of the 200 pixels must be spanned, so a drawing that stops after a few
        // characters fails.
        EXPECT_GT(ink->xRight - ink->xLeft, lineWidth * 3 / 4) << c.shows << ": the line is not filled";
    }
}

TEST(LongText, FiftyMegabytesUpToTheirZeroDrawAndAnswerTheirLength) {
    const std::string text = words(fiftyMegabytes);
    for (const Case& c : cases) {
        PaintedArea area(lineWidth + 20, 40);
        RECTL rect{10, 10, 10 + lineWidth, 30};
        // With -1 the length is found by looking for the zero, which reads the whole text; guarded
        // memory would fault here.
        const LONG taken = area.space().drawText(-1, text.c_str(), rect, CLR_NEUTRAL, 0, c.flags);
        if (c.expected < 0) EXPECT_EQ(taken, LONG(text.size())) << c.shows;
        else EXPECT_TRUE(taken > 0 && taken < lineWidth) << c.shows << ": took " << taken;
        ASSERT_TRUE(area.inkBounds()) << c.shows;
    }
}

}  // namespace
