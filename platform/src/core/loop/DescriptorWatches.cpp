/*
 * Keeps a table from watch id to descriptor and direction, and answers questions about it by
 * scanning or lookup. It makes no system calls itself. interest() merges all watches of one
 * descriptor, and readyFor() filters them through isFor().
 */
#include "core/loop/DescriptorWatches.hpp"

// An id already in the table has its watch replaced.
void DescriptorWatches::watch(Id id, int descriptor, bool writing) { watches_[id] = Watch{descriptor, writing}; }

int DescriptorWatches::stop(Id id) noexcept {
    const auto found = watches_.find(id);
    if (found == watches_.end()) return -1;
    const int descriptor = found->second.descriptor;
    watches_.erase(found);
    return descriptor;
}

DescriptorWatches::Interest DescriptorWatches::interest(int descriptor) const noexcept {
    Interest interest;
    for (const auto& [id, watch] : watches_) {
        if (watch.descriptor != descriptor) continue;
        (watch.writing ? interest.writing : interest.reading) = true;
    }
    return interest;
}

// A watch stopped in the meantime is no longer found, so the answer is false.
bool DescriptorWatches::isFor(Id id, int descriptor, bool readable, bool writable) const noexcept {
    const auto found = watches_.find(id);
    return found != watches_.end() && found->second.descriptor == descriptor &&
           (found->second.writing ? writable : readable);
}

// The ids come out ascending, the order of the map, as a copy that stays valid when watches are
// stopped while it is walked.
std::vector<DescriptorWatches::Id> DescriptorWatches::readyFor(int descriptor, bool readable, bool writable) const {
    std::vector<Id> ready;
    for (const auto& [id, watch] : watches_)
        if (isFor(id, descriptor, readable, writable)) ready.push_back(id);
    return ready;
}
