#include "core/items/ItemStore.hpp"

#include <stdexcept>
#include <string>

std::size_t ItemStore::append(std::string_view text) {
    if (ends_.size() >= maxCount_)
        throw std::length_error("list box is full: it cannot hold more than " + std::to_string(maxCount_) + " items");
    ends_.push_back(bytes_.size() + text.size());
    try {
        bytes_.append(text.data(), text.size());
    } catch (...) {
        ends_.pop_back();  // a failed append leaves the store as it was
        throw;
    }
    return ends_.size() - 1;
}

std::string_view ItemStore::text(std::size_t index) const noexcept {
    if (index >= ends_.size()) return {};
    std::uint64_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(bytes_.data() + begin, ends_[index] - begin);
}

void ItemStore::clear() noexcept {
    bytes_.clear();
    ends_.clear();
}
