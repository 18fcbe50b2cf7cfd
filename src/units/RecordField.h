#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace slime {

// How many times a value of any unit record that a card shows has changed in this process.
// While it reads as a card last saw it, no such value moved anywhere, and the card's frame
// need not read each of them again.
class RecordChanges {
public:
    static std::uint64_t count() { return count_; }

private:
    template <class T>
    friend class RecordField;
    template <class T>
    friend class RecordWindow;
    static inline std::uint64_t count_ = 0;
};

// A value of a unit record that a card shows. It reads like a T; an assignment that changes it
// moves RecordChanges, whoever writes it.
template <class T>
class RecordField {
public:
    // A new record may take the place of a freed one that a card still names by address, so
    // a new value counts as a change too.
    // NOLINTNEXTLINE(google-explicit-constructor, hicpp-explicit-conversions): reads as a T
    RecordField(T value = T{}) : value_(value) { ++RecordChanges::count_; }
    RecordField(const RecordField& other) : RecordField(other.value_) {}
    ~RecordField() = default;

    RecordField& operator=(T value) {
        if (value != value_) {
            value_ = value;
            ++RecordChanges::count_;
        }
        return *this;
    }
    RecordField& operator=(const RecordField& other) { return *this = other.value_; }
    RecordField& operator+=(T step) { return *this = static_cast<T>(value_ + step); }
    RecordField& operator-=(T step) { return *this = static_cast<T>(value_ - step); }

    // NOLINTNEXTLINE(google-explicit-constructor, hicpp-explicit-conversions): reads as a T
    operator T() const { return value_; }
    T get() const { return value_; }
    T operator->() const requires std::is_pointer_v<T> { return value_; }

private:
    T value_;
};

// A window of a unit record (the next level-up costs or ability increases). It reads like a
// const std::vector<T>; every write moves RecordChanges and gives the window a new stamp, a
// value of RecordChanges that no other window state ever had. A kept text written at a stamp
// is therefore still right while the window shows that stamp, without comparing its entries.
template <class T>
class RecordWindow {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;

    RecordWindow() { moved(); }
    RecordWindow(const RecordWindow& other) : values_(other.values_) { moved(); }
    RecordWindow(RecordWindow&& other) noexcept : values_(std::move(other.values_)) {
        moved();
        other.moved();
    }
    RecordWindow& operator=(const RecordWindow& other) {
        values_ = other.values_;
        moved();
        return *this;
    }
    RecordWindow& operator=(RecordWindow&& other) noexcept {
        values_ = std::move(other.values_);
        moved();
        other.moved();
        return *this;
    }
    ~RecordWindow() = default;

    // NOLINTNEXTLINE(google-explicit-constructor, hicpp-explicit-conversions): reads as a vector
    operator const std::vector<T>&() const { return values_; }
    const std::vector<T>& values() const { return values_; }
    std::size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    const T& operator[](std::size_t i) const { return values_[i]; }
    const T& front() const { return values_.front(); }
    const T& back() const { return values_.back(); }
    const_iterator begin() const { return values_.begin(); }
    const_iterator end() const { return values_.end(); }
    friend bool operator==(const RecordWindow& a, const std::vector<T>& b) {
        return a.values_ == b;
    }
    friend bool operator==(const RecordWindow& a, const RecordWindow& b) {
        return a.values_ == b.values_;
    }
    std::uint64_t stamp() const { return stamp_; }

    void reserve(std::size_t n) { values_.reserve(n); }
    void clear() {
        values_.clear();
        moved();
    }
    void push_back(T value) {
        values_.push_back(std::move(value));
        moved();
    }
    void set(std::size_t i, T value) {
        if (values_[i] == value) return;
        values_[i] = std::move(value);
        moved();
    }
    // Drops the first entry and appends `next`: the window one level further on.
    void advance(T next) {
        values_.erase(values_.begin());
        values_.push_back(std::move(next));
        moved();
    }

private:
    void moved() { stamp_ = ++RecordChanges::count_; }

    std::vector<T> values_;
    std::uint64_t stamp_ = 0;
};

}  // namespace slime
