#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>

// A bounded cache that keeps what was used recently: values live in the
// current generation until it holds `generationSize` of them; then it becomes
// the previous generation and the one before is dropped. A value found in the
// previous generation moves back into the current one. So at most twice
// generationSize values are held, and a value used once a generation stays.
//
// Hash and Equal may be transparent, to look keys up by a cheaper view.
template <class Key, class Value, class Hash, class Equal = std::equal_to<>>
class RecentCache {
public:
    explicit RecentCache(std::size_t generationSize) : generationSize_(generationSize) {}

    // The value held for key, or make() stored for it. The reference is valid
    // until the next call.
    template <class Lookup, class MakeKey, class Make>
    const Value& get(const Lookup& lookup, MakeKey makeKey, Make make) {
        if (auto hit = current_.find(lookup); hit != current_.end()) return hit->second;
        if (current_.size() >= generationSize_) {
            previous_ = std::move(current_);
            current_.clear();
        }
        if (auto old = previous_.find(lookup); old != previous_.end()) {
            auto node = previous_.extract(old);
            return current_.insert(std::move(node)).position->second;
        }
        return current_.emplace(makeKey(), make()).first->second;
    }

    std::size_t size() const noexcept { return current_.size() + previous_.size(); }
    void clear() noexcept {
        current_.clear();
        previous_.clear();
    }

private:
    std::size_t generationSize_;
    std::unordered_map<Key, Value, Hash, Equal> current_;
    std::unordered_map<Key, Value, Hash, Equal> previous_;
};
