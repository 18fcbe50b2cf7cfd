#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace slime {

// Signed integer of unbounded size: experience, costs, damage and boss life.
// The backend stays private so it can be swapped without touching any caller.
class BigInteger {
public:
    BigInteger() = default;

    // Implicit on purpose: any signed integer is a BigInteger ("exp += 10").
    template <std::signed_integral T>
    // NOLINTNEXTLINE(google-explicit-constructor)
    BigInteger(T value) : value_(static_cast<std::int64_t>(value)) {}

    // The most digits a number read from text may have. Play never comes near it (the
    // never-dying boss has 48 digits of life), and writing a number out costs time that grows
    // with the square of its digits: an edited save with a 100,000-digit value would make every
    // frame slow.
    static constexpr std::size_t maxDigits = 1000;

    // Plain decimal with an optional leading '-' and at most maxDigits digits; anything else
    // (empty, '+', spaces, other characters, more digits) gives nullopt. Leading zeros are
    // plain decimal, not octal.
    static std::optional<BigInteger> parse(std::string_view decimal);

    // Plain decimal: "-" when negative, "0" for zero.
    std::string toString() const;
    // The same text appended to `out`.
    void appendTo(std::string& out) const;
    // Thousands-separated decimal: "1,234,567", "-1,234,567".
    std::string toGrouped() const;

    // Nearest double (ties to even); ±inf only beyond the double range.
    double toDouble() const;
    // Truncates toward zero. NaN gives 0; ±inf saturates to ±(the largest finite double),
    // so that a result that was merely too large keeps its size and sign.
    static BigInteger fromDouble(double value);
    // Clamps to [INT64_MIN, INT64_MAX].
    std::int64_t toInt64Saturated() const;

    // -1, 0 or 1.
    int sign() const;
    bool isZero() const;

    BigInteger operator-() const;
    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);

    friend BigInteger operator+(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator-(const BigInteger& left, const BigInteger& right);
    friend BigInteger operator*(const BigInteger& left, const BigInteger& right);

    // Inline: the saves compare whole windows of costs with what they last wrote, and the
    // currency bar the experience every frame. The limbs as one block of memory: the backend's
    // own loop takes a step per limb, and equal long values are the common case.
    friend bool operator==(const BigInteger& left, const BigInteger& right) {
        const auto& a = left.value_.backend();
        const auto& b = right.value_.backend();
        return a.sign() == b.sign() && a.size() == b.size() &&
               std::memcmp(a.limbs(), b.limbs(), a.size() * sizeof(*a.limbs())) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right);
    friend bool operator==(const BigInteger& left, std::int64_t right);
    friend std::strong_ordering operator<=>(const BigInteger& left, std::int64_t right);

    // Plain decimal, for logs and test failure messages.
    friend std::ostream& operator<<(std::ostream& out, const BigInteger& value);

private:
    using Backend = boost::multiprecision::cpp_int;

    explicit BigInteger(Backend value);

    Backend value_;
};

}  // namespace slime
