#pragma once

#include <cstdint>
#include <map>
#include <vector>

// The descriptors the event loop watches and who watches each, for reading
// or for writing; a descriptor may have several watches of each.
class DescriptorWatches {
public:
    using Id = std::uint64_t;

    // What a descriptor is watched for, by all of its watches together.
    struct Interest {
        bool reading = false;
        bool writing = false;
        friend bool operator==(const Interest&, const Interest&) = default;
    };

    void watch(Id id, int descriptor, bool writing);
    // Stops watch id; answers the descriptor it watched, or -1 when it watched none.
    int stop(Id id) noexcept;
    bool isWatching(Id id) const noexcept { return watches_.contains(id); }
    // Whether watch id is still one that a descriptor ready so is for.
    bool isFor(Id id, int descriptor, bool readable, bool writable) const noexcept;
    Interest interest(int descriptor) const noexcept;
    // The watches that a descriptor ready so is for, in the order they were made.
    std::vector<Id> readyFor(int descriptor, bool readable, bool writable) const;

private:
    struct Watch {
        int descriptor;
        bool writing;
    };

    std::map<Id, Watch> watches_;
};
