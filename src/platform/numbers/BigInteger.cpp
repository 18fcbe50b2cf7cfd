#include "platform/numbers/BigInteger.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "platform/text/DigitGrouping.h"

namespace slime {

namespace {

// Digits are read in chunks that fit comfortably in 64 bits.
constexpr std::size_t kChunkDigits = 18;
constexpr std::uint64_t kChunkBase = 1'000'000'000'000'000'000ULL;
// Digits are written in groups of 19, the most a 64-bit limb holds. 10^19 has its top bit set,
// so it divides by its reciprocal without a shift.
constexpr std::size_t kGroupDigits = 19;
constexpr std::uint64_t kGroupBase = 10'000'000'000'000'000'000ULL;
__extension__ using Wide = unsigned __int128;
// floor((2^128 - 1) / 10^19) - 2^64: the truncation drops the 2^64.
constexpr auto kGroupReciprocal = static_cast<std::uint64_t>(~Wide{0} / kGroupBase);

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Ten to the power of digits, which fits in 64 bits up to 19 digits.
std::uint64_t chunkScale(std::size_t digits) {
    std::uint64_t scale = 1;
    for (std::size_t i = 0; i < digits; ++i) {
        scale *= 10;
    }
    return scale;
}

// The backend's result counts only by its sign, so -5 and -1 both become less.
std::strong_ordering fromCompare(int comparison) { return comparison <=> 0; }

// (high * 2^64 + low) / 10^19 for high < 10^19: the quotient, the remainder in `high`. Two
// multiplications instead of a division (Moller and Granlund, "Improved division by invariant
// integers", algorithm 4).
std::uint64_t divideByGroupBase(std::uint64_t& high, std::uint64_t low) {
    Wide estimate = Wide{kGroupReciprocal} * high;
    estimate += Wide{high} << 64 | low;
    auto quotient = static_cast<std::uint64_t>(estimate >> 64) + 1;
    std::uint64_t remainder = low - quotient * kGroupBase;
    if (remainder > static_cast<std::uint64_t>(estimate)) {
        --quotient;
        remainder += kGroupBase;
    }
    if (remainder >= kGroupBase) [[unlikely]] {
        ++quotient;
        remainder -= kGroupBase;
    }
    high = remainder;
    return quotient;
}

// Writes the 19 digits of a group, leading zeros included, two at a time.
void writeGroup(std::uint64_t group, char* at) {
    static constexpr std::array<char, 200> pairs = [] {
        std::array<char, 200> table{};
        for (int i = 0; i < 100; ++i) {
            table[2 * i] = static_cast<char>('0' + i / 10);
            table[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return table;
    }();
    for (std::size_t k = kGroupDigits - 1; k > 0; k -= 2) {
        const std::size_t pair = group % 100 * 2;
        group /= 100;
        at[k - 1] = pairs[pair];
        at[k] = pairs[pair + 1];
    }
    at[0] = static_cast<char>('0' + group);
}

// Appends the decimal digits of a magnitude given as 64-bit limbs, least significant first;
// the limbs are used up. Each sweep from the top limb down divides by 10^19 several times in
// a row: the next division takes each quotient limb as soon as it is made. One division's
// steps wait on each other; the divisions of one sweep do not, so they run side by side.
void appendDecimal(std::uint64_t* limbs, std::size_t count, std::string& text) {
    constexpr std::size_t divisionsPerSweep = 4;
    thread_local std::vector<std::uint64_t> groups;  // least significant first
    groups.clear();
    while (count > 0) {
        std::array<std::uint64_t, divisionsPerSweep> remainders{};
        for (std::size_t i = count; i-- > 0;) {
            std::uint64_t limb = limbs[i];
            for (std::uint64_t& remainder : remainders) limb = divideByGroupBase(remainder, limb);
            limbs[i] = limb;
        }
        groups.insert(groups.end(), remainders.begin(), remainders.end());
        while (count > 0 && limbs[count - 1] == 0) --count;
    }
    // The last sweep may have divided a number already used up.
    while (groups.size() > 1 && groups.back() == 0) groups.pop_back();
    const std::size_t start = text.size();
    text.resize(start + groups.size() * kGroupDigits);
    char* at = text.data() + start;
    char* const end = text.data() + text.size();
    at = std::to_chars(at, end, groups.back()).ptr;
    for (std::size_t i = groups.size() - 1; i-- > 0;) {
        writeGroup(groups[i], at);
        at += kGroupDigits;
    }
    text.resize(static_cast<std::size_t>(at - text.data()));
}

// The limbs as 64-bit ones, whatever width the backend uses on this platform.
template <class Limb>
void readLimbs(const Limb* limbs, std::size_t count, std::vector<std::uint64_t>& wide) {
    if constexpr (sizeof(Limb) == sizeof(std::uint64_t)) {
        wide.assign(limbs, limbs + count);
    } else {
        static_assert(2 * sizeof(Limb) == sizeof(std::uint64_t));
        wide.assign((count + 1) / 2, 0);
        for (std::size_t i = 0; i < count; ++i) {
            wide[i / 2] |= std::uint64_t{limbs[i]} << (i % 2 * 32);
        }
    }
}

}  // namespace

BigInteger::BigInteger(Backend value) : value_(std::move(value)) {}

std::optional<BigInteger> BigInteger::parse(std::string_view decimal) {
    const bool negative = !decimal.empty() && decimal.front() == '-';
    if (negative) {
        decimal.remove_prefix(1);
    }
    // Tested after the sign is removed, so a lone "-" is refused and the sign does not count
    // towards maxDigits. The limit also bounds the work below, which grows faster than the length.
    if (decimal.empty() || decimal.size() > maxDigits) {
        return std::nullopt;
    }
    for (const char c : decimal) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
    }
    // The backend's own text constructor reads a leading 0 as octal and throws on bad
    // text, so the digits are accumulated here instead.
    Backend value;
    // The odd-sized chunk comes first so that all later ones are full. With 22 digits the first
    // chunk has 4 and the second 18; a length divisible by 18 starts with a full chunk.
    std::size_t first = decimal.size() % kChunkDigits;
    if (first == 0) {
        first = kChunkDigits;
    }
    for (std::size_t start = 0, length = first; start < decimal.size();
         start += length, length = kChunkDigits) {
        std::uint64_t chunk = 0;
        for (const char c : decimal.substr(start, length)) {
            chunk = chunk * 10 + static_cast<std::uint64_t>(c - '0');
        }
        // Shifts the digits read so far to the left by the length of this chunk. The first time,
        // value is still zero.
        value *= length == kChunkDigits ? kChunkBase : chunkScale(length);
        value += chunk;
    }
    if (negative) {
        value = -value;
    }
    return BigInteger(std::move(value));
}

// Written here rather than by the backend's str(), whose inlined string code trips a false
// -Wrestrict of g++ 12 at -O3.
std::string BigInteger::toString() const {
    std::string text;
    appendTo(text);
    return text;
}

void BigInteger::appendTo(std::string& out) const {
    if (sign() < 0) out += '-';
    // The backend keeps the magnitude's limbs, least significant first; read as 64-bit ones.
    const auto& backend = value_.backend();
    thread_local std::vector<std::uint64_t> limbs;
    readLimbs(backend.limbs(), backend.size(), limbs);
    if (limbs.size() == 1) {
        std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> buffer{};
        const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), limbs[0]).ptr;
        out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
        return;
    }
    appendDecimal(limbs.data(), limbs.size(), out);
}

std::string BigInteger::toGrouped() const { return groupThousands(toString()); }

double BigInteger::toDouble() const {
    const Backend magnitude = boost::multiprecision::abs(value_);
    if (magnitude <= std::numeric_limits<std::uint64_t>::max()) {
        const double result = static_cast<double>(magnitude.convert_to<std::uint64_t>());
        return sign() < 0 ? -result : result;
    }
    // Keep the top 64 bits and fold every lower bit into the last one: the hardware
    // conversion then rounds to nearest exactly as the full value would.
    const auto dropped = static_cast<unsigned>(boost::multiprecision::msb(magnitude) + 1 - 64);
    auto top = static_cast<Backend>(magnitude >> dropped).convert_to<std::uint64_t>();
    // Without this bit a value just above a halfway point would look like a tie. For 2^64 + 2^11 +
    // 1, top is 2^63 + 2^10, which would round to even, down to 2^64; with the last bit set it
    // rounds up to 2^64 + 2^12.
    if (boost::multiprecision::lsb(magnitude) < dropped) {
        top |= 1U;
    }
    // Scaling by a power of two keeps the rounded mantissa; a result beyond the range of a double
    // becomes infinity.
    const double result = std::ldexp(static_cast<double>(top), static_cast<int>(dropped));
    return sign() < 0 ? -result : result;
}

BigInteger BigInteger::fromDouble(double value) {
    if (std::isnan(value)) {
        return BigInteger();
    }
    if (std::isinf(value)) {
        value = std::copysign(std::numeric_limits<double>::max(), value);
    }
    // Cuts towards zero, so -2.7 gives -2.
    const double whole = std::trunc(value);
    if (std::fabs(whole) < 0x1p63) {
        return BigInteger(static_cast<std::int64_t>(whole));
    }
    // |whole| >= 2^63: an exact 53-bit mantissa times a power of two.
    int exponent = 0;
    // The fraction lies in [0.5, 1), so scaling it by 2^53 gives a whole number that fits in 64
    // bits. The exponent is at least 64, so the shift is never negative: 2^63 gives 0.5 and 64,
    // then 2^52 shifted by 11.
    const double fraction = std::frexp(std::fabs(whole), &exponent);
    constexpr int kMantissaBits = std::numeric_limits<double>::digits;
    Backend magnitude(static_cast<std::int64_t>(std::ldexp(fraction, kMantissaBits)));
    magnitude <<= static_cast<unsigned>(exponent - kMantissaBits);
    // The explicit Backend gives both branches the same type.
    return BigInteger(whole < 0 ? Backend(-magnitude) : magnitude);
}

std::int64_t BigInteger::toInt64Saturated() const {
    // Both bounds are checked first, so the conversion at the end only sees values that fit.
    if (value_ > std::numeric_limits<std::int64_t>::max()) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value_ < std::numeric_limits<std::int64_t>::min()) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return value_.convert_to<std::int64_t>();
}

int BigInteger::sign() const { return value_.sign(); }

bool BigInteger::isZero() const { return value_.is_zero(); }

BigInteger operator+(const BigInteger& left, const BigInteger& right) {
    // Backend(...) makes a plain value of whatever type the library's operator returns, as the
    // constructor needs one.
    return BigInteger(BigInteger::Backend(left.value_ + right.value_));
}

BigInteger operator-(const BigInteger& left, const BigInteger& right) {
    return BigInteger(BigInteger::Backend(left.value_ - right.value_));
}

BigInteger operator*(const BigInteger& left, const BigInteger& right) {
    return BigInteger(BigInteger::Backend(left.value_ * right.value_));
}

BigInteger BigInteger::operator-() const { return BigInteger(Backend(-value_)); }

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    value_ += other.value_;
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    value_ -= other.value_;
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    value_ *= other.value_;
    return *this;
}

std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right) {
    return fromCompare(left.value_.compare(right.value_));
}

// Compares with the backend directly, without building a BigInteger for the right side.
bool operator==(const BigInteger& left, std::int64_t right) { return left.value_ == right; }

std::strong_ordering operator<=>(const BigInteger& left, std::int64_t right) {
    return fromCompare(left.value_.compare(right));
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) {
    // Written as one string, so a field width set on the stream covers sign and digits together.
    return out << value.toString();
}

}  // namespace slime
