/*
 * Wraps an arbitrary-precision integer from Boost.Multiprecision and converts it to and from
 * decimal text, doubles and 64-bit integers. Values that fit in 64 bits take short paths through
 * the standard library; larger ones are split into chunks, limbs or a mantissa and a shift. The
 * conversions work on the magnitude and handle the sign separately. Arithmetic and comparison pass
 * straight to the backend.
 */
#include "platform/numbers/BigInteger.h"

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <ostream>
#include <vector>

#include "platform/text/DigitGrouping.h"

namespace slime {

namespace {

// Digits are read in chunks that fit comfortably in 64 bits.
constexpr std::size_t kChunkDigits = 18;
constexpr std::uint64_t kChunkBase = 1'000'000'000'000'000'000ULL;
// Digits are written in groups whose base fits in 32 bits.
constexpr std::size_t kGroupDigits = 9;
constexpr std::uint64_t kGroupBase = 1'000'000'000;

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

// Appends the decimal digits of a magnitude given as 32-bit limbs, most significant first.
// Dividing by 10^9, a constant, compiles to multiplications.
void appendDecimal(std::vector<std::uint32_t> limbs, std::string& text) {
    std::vector<std::uint32_t> groups;                    // base 10^9, least significant first
    groups.reserve(limbs.size() + limbs.size() / 8 + 1);  // 2^32 holds 9.63 decimal digits
    // Each pass divides the whole number by 10^9 and yields one group. The limbs 1, 0 (2^32) leave
    // the remainder 294967296 and the quotient 4; the next pass yields 4, so the text is
    // 4294967296.
    for (std::size_t first = 0; first < limbs.size();) {
        std::uint64_t remainder = 0;
        for (std::size_t i = first; i < limbs.size(); ++i) {
            const std::uint64_t current = remainder << 32 | limbs[i];
            // The incoming remainder is below 10^9, so current is below 10^9 * 2^32 and the
            // quotient fits in 32 bits.
            limbs[i] = static_cast<std::uint32_t>(current / kGroupBase);
            remainder = current % kGroupBase;
        }
        groups.push_back(static_cast<std::uint32_t>(remainder));
        // Limbs that have become zero at the top are skipped, which shortens later passes and ends
        // the outer loop once the quotient is zero.
        while (first < limbs.size() && limbs[first] == 0) {
            ++first;
        }
    }
    text.reserve(text.size() + groups.size() * kGroupDigits);
    std::array<char, kGroupDigits> buffer{};
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *group).ptr;
        const auto written = static_cast<std::size_t>(end - buffer.data());
        if (group != groups.rbegin()) {
            // Every group but the most significant needs its leading zeros: a 7 in the middle
            // stands for 000000007.
            text.append(kGroupDigits - written, '0');
        }
        text.append(buffer.data(), written);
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
    const Backend magnitude = boost::multiprecision::abs(value_);
    if (magnitude <= std::numeric_limits<std::uint64_t>::max()) {
        // digits10 is 19 for this type, but its maximum has 20 digits, hence the extra place.
        std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 1> buffer{};
        char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                  magnitude.convert_to<std::uint64_t>())
                        .ptr;
        out.append(buffer.data(), end);
        return;
    }
    std::vector<std::uint32_t> limbs;
    // msb is the index of the highest set bit, so 2^64 gives 64 / 32 + 1 = 3 limbs. The short path
    // above has already taken zero, for which msb is not defined.
    limbs.reserve(boost::multiprecision::msb(magnitude) / 32 + 1);
    boost::multiprecision::export_bits(magnitude, std::back_inserter(limbs), 32);
    appendDecimal(std::move(limbs), out);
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
