#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

// A fuzz input read front to back: numbers of fixed size first, then the
// rest as bytes. Numbers are little-endian; past the end they read as 0, so
// every input, however short, means something.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    template <class T>
        requires std::is_integral_v<T>
    T take() {
        std::make_unsigned_t<T> value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i, ++at_)
            if (at_ < size_) value |= std::make_unsigned_t<T>(data_[at_]) << (8 * i);
        return T(value);
    }

    std::string_view rest() const {
        if (at_ >= size_) return {};
        return {reinterpret_cast<const char*>(data_ + at_), size_ - at_};
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};
