// Which descriptors the event loop watches for what, and which watches a
// ready descriptor calls: those of its direction, in the order made.

#include "core/loop/DescriptorWatches.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Interest = DescriptorWatches::Interest;
using Id = DescriptorWatches::Id;

TEST(DescriptorWatches, ADescriptorIsWatchedForWhatAnyOfItsWatchesWants) {
    DescriptorWatches watches;
    // The last argument picks the direction: false shows up as the first flag of Interest, true as
    // the second.
    watches.watch(1, 5, false);
    watches.watch(2, 5, true);
    watches.watch(3, 6, false);
    EXPECT_EQ(watches.interest(5), (Interest{true, true}));
    EXPECT_EQ(watches.interest(6), (Interest{true, false}));
    // stop answers the descriptor the watch was on, here 5, whose interest then shrinks to what
    // watch 1 wants; an unknown id gives -1.
    EXPECT_EQ(watches.stop(2), 5);
    EXPECT_EQ(watches.interest(5), (Interest{true, false}));
    EXPECT_EQ(watches.stop(1), 5);
    EXPECT_EQ(watches.interest(5), Interest{});
    EXPECT_EQ(watches.stop(1), -1) << "stopped twice";
}

TEST(DescriptorWatches, AReadyDescriptorCallsTheWatchesOfItsDirectionInTheOrderMade) {
    DescriptorWatches watches;
    // Made as 3, 1, 2 but expected back as 1, 2, 3: the answer goes by rising id, not by the order
    // of these calls.
    watches.watch(3, 5, false);
    watches.watch(1, 5, true);
    watches.watch(2, 5, false);
    watches.watch(4, 7, false);
    EXPECT_EQ(watches.readyFor(5, true, false), (std::vector<Id>{2, 3}));
    EXPECT_EQ(watches.readyFor(5, false, true), (std::vector<Id>{1}));
    EXPECT_EQ(watches.readyFor(5, true, true), (std::vector<Id>{1, 2, 3}));
    EXPECT_EQ(watches.readyFor(6, true, true), std::vector<Id>{});
}

TEST(DescriptorWatches, AWatchMovedToAnotherDescriptorIsNoLongerForTheFirst) {
    DescriptorWatches watches;
    watches.watch(1, 5, false);
    EXPECT_TRUE(watches.isFor(1, 5, true, false));
    EXPECT_FALSE(watches.isFor(1, 5, false, true));
    // Calling watch with an id in use moves that watch and adds no second one, so descriptor 5 is
    // left without interest.
    watches.watch(1, 8, false);
    EXPECT_FALSE(watches.isFor(1, 5, true, true));
    EXPECT_TRUE(watches.isFor(1, 8, true, false));
    EXPECT_EQ(watches.interest(5), Interest{});
}

}  // namespace
