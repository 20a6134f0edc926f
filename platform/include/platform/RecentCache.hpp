#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>

/// \file
/// A bounded cache of what was used recently.

/// The cost of one value held in a RecentCache: one for each, so that a
/// budget counts values.
struct CountEachValue {
    /// One.
    template <class Key, class Value>
    constexpr std::size_t operator()(const Key&, const Value&) const noexcept {
        return 1;
    }
};

/// A bounded cache that keeps what was used recently, in two generations.
/// Values live in the current generation until their costs (Cost: one each
/// unless told otherwise, bytes for instance) reach the budget; then it
/// becomes the previous generation and the one before is dropped. A value
/// found in the previous generation moves back into the current one. So the
/// values held cost at most twice the budget and the one value made last,
/// and a value used once a generation stays.
///
/// Hash and Equal may be transparent, to look keys up by a cheaper view.
/// Not thread-safe; a value is never copied once made.
template <class Key, class Value, class Hash, class Equal = std::equal_to<>, class Cost = CountEachValue>
class RecentCache {
public:
    /// A cache whose generations hold values of budget cost each.
    explicit RecentCache(std::size_t budget, Cost cost = Cost()) : budget_(budget), cost_(std::move(cost)) {}

    /// The value held for lookup, or make() stored under makeKey(). The
    /// reference is valid until the next call that makes or clears.
    template <class Lookup, class MakeKey, class Make>
    const Value& get(const Lookup& lookup, MakeKey makeKey, Make make) {
        if (auto hit = current_.find(lookup); hit != current_.end()) return hit->second;
        if (auto old = previous_.find(lookup); old != previous_.end()) {
            const std::size_t cost = cost_(old->first, old->second);
            auto node = previous_.extract(old);
            previousCost_ -= cost;
            makeRoomFor(cost);
            currentCost_ += cost;
            return current_.insert(std::move(node)).position->second;
        }
        Key key = makeKey();
        Value value = make();
        const std::size_t cost = cost_(key, value);
        makeRoomFor(cost);
        currentCost_ += cost;
        return current_.emplace(std::move(key), std::move(value)).first->second;
    }

    /// How many values are held.
    std::size_t size() const noexcept { return current_.size() + previous_.size(); }
    /// What the values held cost together.
    std::size_t cost() const noexcept { return currentCost_ + previousCost_; }
    /// Forgets every value.
    void clear() noexcept {
        current_.clear();
        previous_.clear();
        currentCost_ = previousCost_ = 0;
    }

private:
    // The current generation becomes the previous one when the next value would take it past the budget.
    void makeRoomFor(std::size_t cost) {
        if (current_.empty() || currentCost_ + cost <= budget_) return;
        previous_ = std::move(current_);
        previousCost_ = currentCost_;
        current_.clear();
        currentCost_ = 0;
    }

    std::size_t budget_;
    Cost cost_;
    std::unordered_map<Key, Value, Hash, Equal> current_;
    std::unordered_map<Key, Value, Hash, Equal> previous_;
    std::size_t currentCost_ = 0;
    std::size_t previousCost_ = 0;
};
