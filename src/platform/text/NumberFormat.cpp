#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/numbers/BigInteger.h"

namespace slime {

namespace {

constexpr int kDefaultStandardDecimals = 2;
constexpr std::size_t kMaxPrecisionDigits = 2;
// Room for the digits of any 64-bit integer, or of a double's shortest form plus a carry.
constexpr std::size_t kDigitsBuffer = 32;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ASCII only: the player's locale must not change how a specifier reads.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "N3", "F0", "n": a letter and up to two digits.
std::optional<NumberLayout> standardLayout(std::string_view spec) {
    const char kind = spec.front();
    const bool grouping = kind == 'N' || kind == 'n';
    if (!grouping && kind != 'F' && kind != 'f') return std::nullopt;
    const std::string_view precision = spec.substr(1);
    if (precision.size() > kMaxPrecisionDigits) return std::nullopt;
    int decimals = precision.empty() ? kDefaultStandardDecimals : 0;
    for (const char c : precision) {
        if (!isDigit(c)) return std::nullopt;
        decimals = decimals * 10 + (c - '0');
    }
    return NumberLayout{1, grouping, decimals, decimals};
}

// "0.##", "00", "#,##0": digits from the first '0' on are always shown.
std::optional<NumberLayout> customLayout(std::string_view spec) {
    const std::size_t point = spec.find('.');
    const std::string_view integer = spec.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : spec.substr(point + 1);
    NumberLayout layout{0, false, 0, 0};
    bool mandatory = false;
    for (const char c : integer) {
        if (c == ',') {
            layout.grouping = true;
            continue;
        }
        if (c != '0' && c != '#') return std::nullopt;
        mandatory = mandatory || c == '0';
        layout.minIntegerDigits += mandatory ? 1 : 0;
    }
    // A comma right before the point (or at the end) would scale by 1000: not supported.
    if (!integer.empty() && integer.back() == ',') return std::nullopt;
    for (const char c : fraction) {
        if (c != '0' && c != '#') return std::nullopt;
        ++layout.maxDecimals;
        if (c == '0') layout.minDecimals = layout.maxDecimals;
    }
    if (integer.find_first_of("0#") == std::string_view::npos && layout.maxDecimals == 0) {
        return std::nullopt;
    }
    return layout;
}

// A number as its significant digits (no leading zeros; none at all for zero) with the
// decimal point after `point` of them (`point` may be negative or beyond the digits).
struct Digits {
    bool negative = false;
    char* digits = nullptr;
    int count = 0;
    int point = 0;

    char at(int i) const { return i >= 0 && i < count ? digits[i] : '0'; }
};

void layOut(std::string& out, const Digits& value, const NumberLayout& layout) {
    if (value.negative && value.count > 0) out += '-';
    const int integerDigits = std::max(value.point, 0);
    const int width = std::max(integerDigits, layout.minIntegerDigits);
    const int padding = width - integerDigits;
    for (int k = 0; k < width; ++k) {
        if (layout.grouping && k != 0 && (width - k) % 3 == 0) out += ',';
        out += k < padding ? '0' : value.at(k - padding);
    }
    int decimals = layout.maxDecimals;
    while (decimals > layout.minDecimals && value.at(value.point + decimals - 1) == '0') {
        --decimals;
    }
    if (decimals == 0) return;
    out += '.';
    for (int i = 0; i < decimals; ++i) out += value.at(value.point + i);
}

// Plain decimal digits without a sign, leading zeros dropped.
Digits fromPlain(bool negative, char* digits, std::size_t length) {
    std::size_t first = 0;
    while (first < length && digits[first] == '0') ++first;
    const int count = static_cast<int>(length - first);
    return {negative, digits + first, count, count};
}

// Rounds half away from zero to `decimals` places. The place in front of the digits must be
// free for a carry.
void roundTo(Digits& value, int decimals) {
    const int keep = value.point + decimals;
    if (keep >= value.count) return;
    if (keep < 0) {
        value.count = 0;
        return;
    }
    const bool up = value.digits[keep] >= '5';
    value.count = keep;
    if (!up) return;
    int i = keep;
    while (i > 0 && value.digits[i - 1] == '9') value.digits[--i] = '0';
    if (i > 0) {
        ++value.digits[i - 1];
        return;
    }
    // Every kept digit was a 9 (or none was kept): one more digit in front.
    --value.digits;
    *value.digits = '1';
    ++value.count;
    ++value.point;
}

template <typename Float>
void appendFloat(std::string& out, Float value, const NumberLayout& layout) {
    std::array<char, kDigitsBuffer> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::scientific);
    // "-d.ddde+xx": the digits go one place right in `buffer`, leaving room for a carry.
    std::array<char, kDigitsBuffer> buffer{};
    const char* at = text.data();
    const bool negative = *at == '-';
    if (negative) ++at;
    char* digits = buffer.data() + 1;
    int count = 0;
    for (; *at != 'e'; ++at) {
        if (*at != '.') digits[count++] = *at;
    }
    ++at;
    if (*at == '+') ++at;
    int exponent = 0;
    std::from_chars(at, written.ptr, exponent);
    Digits parsed = fromPlain(negative, digits, static_cast<std::size_t>(count));
    parsed.point = parsed.count == 0 ? 0 : exponent + 1;
    roundTo(parsed, layout.maxDecimals);
    layOut(out, parsed, layout);
}

}  // namespace

std::optional<NumberLayout> NumberLayout::read(std::string_view spec) {
    if (spec.empty()) return std::nullopt;
    return isLetter(spec.front()) ? standardLayout(spec) : customLayout(spec);
}

void appendNumber(std::string& out, std::int64_t value, const NumberLayout& layout) {
    std::array<char, kDigitsBuffer> buffer{};
    // The magnitude in unsigned arithmetic, so the smallest value has one too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
    layOut(out, fromPlain(value < 0, buffer.data(), static_cast<std::size_t>(end - buffer.data())),
           layout);
}

void appendNumber(std::string& out, const BigInteger& value, const NumberLayout& layout) {
    // Reused: long numbers are written every frame by the currency bar and the boss.
    thread_local std::string plain;
    plain.clear();
    value.appendTo(plain);
    const bool negative = plain.front() == '-';
    const std::size_t skip = negative ? 1 : 0;
    layOut(out, fromPlain(negative, plain.data() + skip, plain.size() - skip), layout);
}

void appendNumber(std::string& out, double value, const NumberLayout& layout) {
    appendFloat(out, value, layout);
}

void appendNumber(std::string& out, float value, const NumberLayout& layout) {
    appendFloat(out, value, layout);
}

}  // namespace slime
