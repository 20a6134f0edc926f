/*
 * Checks that RecentCache keeps what was used lately and drops the rest, within a bound set by its
 * constructor argument. CountingCache counts the values made, so a count that stays put shows a
 * hit; the last test bounds the cache by a cost function instead of by the number of entries.
 */
#include <platform/RecentCache.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Counts how often a value had to be made, which tells hits from misses.
class CountingCache {
public:
    explicit CountingCache(std::size_t generation) : cache_(generation) {}

    int get(int key) {
        // The second callable gives the key to store and the third makes the value; only the third
        // counts.
        return cache_.get(key, [&] { return key; }, [&] {
            ++made;
            return key * 10;
        });
    }
    std::size_t size() const { return cache_.size(); }
    void clear() { cache_.clear(); }

    int made = 0;

private:
    RecentCache<int, int, std::hash<int>> cache_;
};

TEST(RecentCache, AnswersWhatWasMadeForTheKeyAndMakesItOnce) {
    CountingCache cache(4);
    EXPECT_EQ(cache.get(1), 10);
    EXPECT_EQ(cache.get(2), 20);
    EXPECT_EQ(cache.get(1), 10);
    EXPECT_EQ(cache.made, 2);
}

TEST(RecentCache, HoldsNoMoreThanTwoGenerations) {
    CountingCache cache(4);
    for (int key = 0; key < 100; ++key) cache.get(key);
    EXPECT_LE(cache.size(), 8u);
    cache.made = 0;
    // Asking for the newest four first matters: get(0) makes a value and could push others out.
    for (int key = 96; key < 100; ++key) cache.get(key);
    EXPECT_EQ(cache.made, 0) << "the newest values were dropped";
    cache.get(0);
    EXPECT_EQ(cache.made, 1) << "the oldest value was kept";
}

TEST(RecentCache, KeepsAValueThatIsUsedInEveryGeneration) {
    CountingCache cache(4);
    cache.get(-1);
    for (int key = 0; key < 100; ++key) {
        cache.get(key);
        // Key -1 comes back after every third key, sooner than four new keys can fill a
        // generation.
        if (key % 3 == 0) cache.get(-1);
    }
    // One for key -1 and 100 for the keys 0 to 99.
    EXPECT_EQ(cache.made, 101) << "the value in use was made again";
}

TEST(RecentCache, ClearForgetsEverything) {
    CountingCache cache(4);
    cache.get(1);
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    cache.get(1);
    EXPECT_EQ(cache.made, 2);
}

// A budget in bytes: the strings held cost their lengths.
TEST(RecentCache, HoldsValuesOfAtMostTwiceTheBudgetByTheirCost) {
    struct Bytes {
        std::size_t operator()(int, const std::string& value) const { return value.size(); }
    };
    RecentCache<int, std::string, std::hash<int>, std::equal_to<>, Bytes> cache(100);
    for (int key = 0; key < 50; ++key) {
        cache.get(key, [&] { return key; }, [&] { return std::string(std::size_t(10 + key), 'x'); });
        // The value just added may go over the bound by its own length: at key 49 that is 59
        // bytes, so 259 in all.
        ASSERT_LE(cache.cost(), 200u + 10 + key) << "after " << key;
    }
    const std::string& huge = cache.get(-1, [] { return -1; }, [] { return std::string(500, 'y'); });
    EXPECT_EQ(huge.size(), 500u) << "a value dearer than the budget is still answered";
    EXPECT_LE(cache.cost(), 200u + 500);
    cache.clear();
    EXPECT_EQ(cache.cost(), 0u);
}

}  // namespace
