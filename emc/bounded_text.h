// A text of fixed capacity stored inline: table items and identity records hold their
// values without allocating, and a value longer than the capacity is cut to it.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace emc {

template <size_t Capacity>
class BoundedText {
public:
    BoundedText() = default;
    BoundedText(std::string_view value) { assign(value); }  // NOLINT: implicit by design

    void assign(std::string_view value) {
        size_ = value.size() < Capacity ? value.size() : Capacity;
        // The value may be a part of this text; an empty one may have no data at all.
        if (size_ > 0) std::memmove(data_, value.data(), size_);
        data_[size_] = '\0';
    }
    BoundedText& operator=(std::string_view value) {
        assign(value);
        return *this;
    }
    void clear() {
        size_ = 0;
        data_[0] = '\0';
    }

    std::string_view view() const { return {data_, size_}; }
    operator std::string_view() const { return view(); }  // NOLINT: reads like a text
    const char* c_str() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    static constexpr size_t capacity() { return Capacity; }

    friend bool operator==(const BoundedText& a, std::string_view b) { return a.view() == b; }

private:
    char data_[Capacity + 1] = {};
    size_t size_ = 0;
};

}  // namespace emc
