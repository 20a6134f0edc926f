#include "core/items/PageReadier.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <new>

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace {

struct Range {
    char* begin = nullptr;
    std::size_t bytes = 0;

    bool overlaps(const char* otherBegin, std::size_t otherBytes) const noexcept {
        return bytes != 0 && begin < otherBegin + otherBytes && otherBegin < begin + bytes;
    }
};

// The pages one writer reaches next are all it needs ready; more would only
// be memory taken early.
constexpr std::size_t mostWaiting = 8;
// Enough for madvise, and for the sanitizers' own work in the call.
constexpr std::size_t stackSize = std::size_t(256) << 10;

class Readier {
public:
    static Readier& instance();

    void ready(char* begin, std::size_t bytes) noexcept {
        const std::lock_guard lock(mutex_);
        if (unavailable_) return;
        if (!started_ && !start()) return;
        // A writer that outruns the readier has reached the pages it asked
        // for first, and faulted them in itself: those are dropped, never
        // the ones it reaches next.
        if (waitingCount_ == mostWaiting) {
            std::copy(waiting_.begin() + 1, waiting_.end(), waiting_.begin());
            --waitingCount_;
        }
        waiting_[waitingCount_++] = {begin, bytes};
        asked_.notify_one();
    }

    void forget(const char* begin, std::size_t bytes) noexcept {
        std::unique_lock lock(mutex_);
        const auto kept = std::remove_if(waiting_.begin(), waiting_.begin() + waitingCount_,
                                         [&](const Range& range) { return range.overlaps(begin, bytes); });
        waitingCount_ = std::size_t(kept - waiting_.begin());
        done_.wait(lock, [&] { return !working_.overlaps(begin, bytes); });
    }

    // The child of a fork has no thread to make pages ready, and its copy
    // of the readier's lock may be held by a thread it does not have.
    static void startOverInChild() noexcept;

private:
    // Under mutex_.
    bool start() noexcept {
        pthread_attr_t attributes;
        if (::pthread_attr_init(&attributes) != 0) return giveUp();
        ::pthread_attr_setstacksize(&attributes, stackSize);
        ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
        // Signals meant for the program go to its own threads.
        sigset_t all, before;
        ::sigfillset(&all);
        ::pthread_sigmask(SIG_SETMASK, &all, &before);
        pthread_t thread;
        const bool created = ::pthread_create(&thread, &attributes, &Readier::run, this) == 0;
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        ::pthread_attr_destroy(&attributes);
        if (!created) return giveUp();
        started_ = true;
        return true;
    }

    bool giveUp() noexcept {
        unavailable_ = true;
        return false;
    }

    static void* run(void* self) {
        ::pthread_setname_np(::pthread_self(), "page-readier");
        static_cast<Readier*>(self)->serve();
        return nullptr;
    }

    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            asked_.wait(lock, [this] { return waitingCount_ != 0; });
            working_ = waiting_[0];
            std::copy(waiting_.begin() + 1, waiting_.begin() + waitingCount_, waiting_.begin());
            --waitingCount_;
            lock.unlock();
            const bool populated = ::madvise(working_.begin, working_.bytes, MADV_POPULATE_WRITE) == 0;
            const int error = errno;
            lock.lock();
            // A kernel that does not know the advice never will; memory that runs out is left to the writer.
            if (!populated && error == EINVAL) {
                unavailable_ = true;
                waitingCount_ = 0;
            }
            working_ = {};
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable asked_;
    std::condition_variable done_;
    std::array<Range, mostWaiting> waiting_;  // in the order asked
    std::size_t waitingCount_ = 0;
    Range working_;
    bool started_ = false;
    bool unavailable_ = false;
};

// Never destroyed: its thread outlives the static objects at exit. Made
// anew in place in the child of a fork, without the heap, which a child of a
// threaded process must not count on.
alignas(Readier) unsigned char storage[sizeof(Readier)];

Readier& Readier::instance() {
    static Readier* const readier = [] {
        ::pthread_atfork(nullptr, nullptr, &Readier::startOverInChild);
        return new (storage) Readier;
    }();
    return *readier;
}

void Readier::startOverInChild() noexcept { new (storage) Readier; }

// Whether any memory was ever asked for, so that memory that never was
// costs nothing to forget.
std::atomic<bool> everAsked{false};

}  // namespace

namespace PageReadier {

void ready(void* begin, std::size_t bytes) noexcept {
    everAsked.store(true, std::memory_order_relaxed);
    Readier::instance().ready(static_cast<char*>(begin), bytes);
}

void forget(const void* begin, std::size_t bytes) noexcept {
    if (!everAsked.load(std::memory_order_relaxed)) return;
    Readier::instance().forget(static_cast<const char*>(begin), bytes);
}

}  // namespace PageReadier
