#pragma once

#include <cstdint>
#include <type_traits>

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

}  // namespace slime
