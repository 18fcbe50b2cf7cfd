#pragma once

// What the game uses of C++20 and C++17 that an older standard library lacks: std::bit_cast and
// the floating-point std::to_chars / std::from_chars. The web build force-includes this header
// (its libc++ 13 has neither); where the library has them, it adds nothing to std. The
// floating-point forms are written on printf/strtod and give what libstdc++ gives: the shortest
// text that reads back as the same value, fixed or scientific, whichever is shorter.

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>
#include <version>

#if defined(__EMSCRIPTEN__)
// web/JsNumbers.cpp: JavaScript's own conversions, far faster than emscripten's for a double.
extern "C" int slime_compat_shortest(double magnitude, int single, char* digits);
extern "C" double slime_compat_read(const char* text, int size);
#endif

namespace slime::compat {

template <typename To, typename From>
constexpr To bitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, from);
}

enum class FloatFormat { shortest, scientific, fixed };

struct CharsResult {
    char* ptr;
    std::errc ec;
};

struct ParseResult {
    const char* ptr;
    std::errc ec;
};

namespace detail {

// Whether `value` written with `precision` digits after the first (correctly rounded, into
// `text`) reads back as it.
template <typename Float>
bool readsBack(Float value, int precision, char (&text)[40]) {
    std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
    const Float back = std::is_same_v<Float, float>
                           ? std::strtof(text, nullptr)
                           : static_cast<Float>(std::strtod(text, nullptr));
    return back == value;
}

// The shortest decimal significand of `value` (> 0, finite) that reads back as it, and its
// decimal exponent: value ~ d1.d2d3... * 10^exponent.
template <typename Float>
int shortestDigits(Float value, char (&digits)[24]) {
    // An integer that the type holds exactly, and its neighbours too, is its own shortest
    // form: any fewer digits are at least 1 away, its neighbours at most 1.
    constexpr Float exactIntegers = std::is_same_v<Float, float> ? 16777216.0f : 9007199254740992.0;
    if (value < exactIntegers && value == std::floor(value)) {
        const auto end =
            std::to_chars(digits, digits + sizeof digits - 1, static_cast<std::uint64_t>(value))
                .ptr;
        const int exponent = static_cast<int>(end - digits) - 1;
        int count = exponent + 1;
        while (count > 1 && digits[count - 1] == '0') --count;
        digits[count] = '\0';
        return exponent;
    }
#if defined(__EMSCRIPTEN__)
    return slime_compat_shortest(static_cast<double>(value), std::is_same_v<Float, float>, digits);
#else
    // More digits never stop reading back, so the fewest are found by halving; printf and
    // strtod are slow (long double in software), so each try counts.
    char text[40];
    char found[40] = "";
    int fewest = 0;
    int most = std::numeric_limits<Float>::max_digits10 - 1;
    while (fewest < most) {
        const int middle = (fewest + most) / 2;
        if (readsBack(value, middle, text)) {
            most = middle;
            std::memcpy(found, text, sizeof text);
        } else {
            fewest = middle + 1;
        }
    }
    if (found[0] == '\0') {  // only the most digits read back, and that was never tried
        readsBack(value, fewest, found);
    }
    int count = 0;
    const char* at = found;
    for (; *at != 'e'; ++at) {
        if (*at != '.') digits[count++] = *at;
    }
    while (count > 1 && digits[count - 1] == '0') --count;
    digits[count] = '\0';
    return std::atoi(at + 1);
#endif
}

inline int writeScientific(char* out, const char* digits, int exponent) {
    const int count = static_cast<int>(std::strlen(digits));
    int length = 0;
    out[length++] = digits[0];
    if (count > 1) {
        out[length++] = '.';
        std::memcpy(out + length, digits + 1, static_cast<std::size_t>(count - 1));
        length += count - 1;
    }
    length += std::snprintf(out + length, 8, "e%c%02d", exponent < 0 ? '-' : '+',
                            exponent < 0 ? -exponent : exponent);
    return length;
}

// An integer wider than its shortest digits is written exactly, as libstdc++ and MSVC do.
inline int writeFixed(char* out, double magnitude, const char* digits, int exponent) {
    const int count = static_cast<int>(std::strlen(digits));
    if (exponent >= count) return std::snprintf(out, 360, "%.0f", magnitude);
    int length = 0;
    if (exponent < 0) {
        out[length++] = '0';
        out[length++] = '.';
        for (int zero = 1; zero < -exponent; ++zero) out[length++] = '0';
        std::memcpy(out + length, digits, static_cast<std::size_t>(count));
        return length + count;
    }
    for (int at = 0; at < count; ++at) {
        if (at == exponent + 1) out[length++] = '.';
        out[length++] = digits[at];
    }
    return length;
}

inline CharsResult copyOut(char* first, char* last, const char* text, int length) {
    if (last - first < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
}

}  // namespace detail

template <typename Float>
CharsResult toChars(char* first, char* last, Float value, FloatFormat format) {
    char text[400];
    int length = 0;
    if (std::signbit(value)) text[length++] = '-';
    const Float magnitude = std::fabs(value);
    if (std::isnan(value)) {
        return detail::copyOut(first, last, text, length + std::snprintf(text + length, 4, "nan"));
    }
    if (std::isinf(value)) {
        return detail::copyOut(first, last, text, length + std::snprintf(text + length, 4, "inf"));
    }
    if (magnitude == 0) {
        const char* zero = format == FloatFormat::scientific ? "0e+00" : "0";
        return detail::copyOut(first, last, text,
                               length + std::snprintf(text + length, 6, "%s", zero));
    }
    char digits[24];
    const int exponent = detail::shortestDigits(magnitude, digits);
    char scientific[40];
    const int scientificLength = detail::writeScientific(scientific, digits, exponent);
    if (format != FloatFormat::scientific) {
        char fixed[360];
        const int fixedLength =
            detail::writeFixed(fixed, static_cast<double>(magnitude), digits, exponent);
        if (format == FloatFormat::fixed || fixedLength <= scientificLength) {
            std::memcpy(text + length, fixed, static_cast<std::size_t>(fixedLength));
            return detail::copyOut(first, last, text, length + fixedLength);
        }
    }
    std::memcpy(text + length, scientific, static_cast<std::size_t>(scientificLength));
    return detail::copyOut(first, last, text, length + scientificLength);
}

// Reads what std::from_chars's general format reads: [-]digits[.digits][e[+-]digits], or
// inf/infinity/nan/nan(chars), with no leading space and no '+'.
template <typename Float>
ParseResult fromChars(const char* first, const char* last, Float& value) {
    const auto digitsFrom = [last](const char* at) {
        while (at != last && *at >= '0' && *at <= '9') ++at;
        return at;
    };
    const auto startsWith = [last](const char* at, const char* word) {
        const std::size_t size = std::strlen(word);
        if (static_cast<std::size_t>(last - at) < size) return false;
        for (std::size_t i = 0; i < size; ++i) {
            if ((at[i] | 0x20) != word[i]) return false;
        }
        return true;
    };
    const char* at = first;
    if (at != last && *at == '-') ++at;
    const char* end = nullptr;
    [[maybe_unused]] bool numeral = false;  // digits, not inf or nan
    if (startsWith(at, "infinity")) {
        end = at + 8;
    } else if (startsWith(at, "inf")) {
        end = at + 3;
    } else if (startsWith(at, "nan")) {
        end = at + 3;
        const char* close = end;
        if (close != last && *close == '(') {
            ++close;
            while (close != last &&
                   (std::isalnum(static_cast<unsigned char>(*close)) || *close == '_'))
                ++close;
            if (close != last && *close == ')') end = close + 1;
        }
    } else {
        const char* whole = digitsFrom(at);
        const char* fraction = whole;
        if (whole != last && *whole == '.') fraction = digitsFrom(whole + 1);
        if (whole == at && fraction <= whole + 1) return {first, std::errc::invalid_argument};
        end = fraction;
        numeral = true;
        if (end != last && (*end == 'e' || *end == 'E')) {
            const char* sign = end + 1;
            if (sign != last && (*sign == '+' || *sign == '-')) ++sign;
            const char* exponentEnd = digitsFrom(sign);
            if (exponentEnd != sign) end = exponentEnd;
        }
    }
#if defined(__EMSCRIPTEN__)
    if (std::is_same_v<Float, double> && numeral) {
        const double parsed = slime_compat_read(first, static_cast<int>(end - first));
        // Past the range: infinity, or zero from a significand that is not all zeros.
        const char* digit = first;
        while (digit != end && (*digit < '1' || *digit > '9') && (*digit | 0x20) != 'e') ++digit;
        const bool nonzero = digit != end && (*digit | 0x20) != 'e';
        if (std::isinf(parsed) || (parsed == 0 && nonzero)) {
            return {end, std::errc::result_out_of_range};
        }
        value = static_cast<Float>(parsed);
        return {end, std::errc()};
    }
#endif
    char text[512];
    const std::size_t size =
        std::min<std::size_t>(static_cast<std::size_t>(end - first), sizeof text - 1);
    std::memcpy(text, first, size);
    text[size] = '\0';
    errno = 0;
    const Float parsed = std::is_same_v<Float, float>
                             ? std::strtof(text, nullptr)
                             : static_cast<Float>(std::strtod(text, nullptr));
    // strtod also flags a subnormal result, which from_chars reads as any other.
    if (errno == ERANGE && (parsed == 0 || std::isinf(parsed))) {
        return {end, std::errc::result_out_of_range};
    }
    value = parsed;
    return {end, std::errc()};
}

}  // namespace slime::compat

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <typename To, typename From>
constexpr To bit_cast(const From& from) noexcept {
    return slime::compat::bitCast<To>(from);
}
}  // namespace std
#endif

#if !defined(__cpp_lib_to_chars)
namespace std {
inline to_chars_result to_chars(char* first, char* last, double value) {
    const auto [ptr, ec] =
        slime::compat::toChars(first, last, value, slime::compat::FloatFormat::shortest);
    return {ptr, ec};
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    const auto [ptr, ec] =
        slime::compat::toChars(first, last, value, slime::compat::FloatFormat::shortest);
    return {ptr, ec};
}
// The general and hex forms with a format are not written here: they answer not_supported.
template <typename Float, typename = enable_if_t<is_floating_point_v<Float>>>
to_chars_result to_chars(char* first, char* last, Float value, chars_format format) {
    if (format != chars_format::scientific && format != chars_format::fixed) {
        return {first, errc::not_supported};
    }
    const auto [ptr, ec] = slime::compat::toChars(first, last, value,
                                                  format == chars_format::fixed
                                                      ? slime::compat::FloatFormat::fixed
                                                      : slime::compat::FloatFormat::scientific);
    return {ptr, ec};
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    const auto [ptr, ec] = slime::compat::fromChars(first, last, value);
    return {ptr, ec};
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    const auto [ptr, ec] = slime::compat::fromChars(first, last, value);
    return {ptr, ec};
}
}  // namespace std
#endif
