#include "platform/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/text/DecimalDigits.h"

namespace slime {

namespace {

// More digits than any argument list could need; keeps the index far from overflow.
constexpr std::size_t kMaxIndexDigits = 6;
constexpr int kMinFixedExponent = -4;
constexpr int kDoubleFixedDigits = 15;
constexpr int kFloatFixedDigits = 7;

struct Placeholder {
    std::size_t index = 0;
    std::string_view spec;
    std::size_t length = 0;
};

// Reads "{index}" or "{index:spec}" at the start of `text`.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    std::size_t position = 1;
    Placeholder placeholder;
    while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
        if (position > kMaxIndexDigits) {
            return std::nullopt;
        }
        placeholder.index = placeholder.index * 10 + static_cast<std::size_t>(text[position] - '0');
        ++position;
    }
    if (position == 1 || position == text.size()) {
        return std::nullopt;
    }
    if (text[position] == ':') {
        const std::size_t close = text.find_first_of("{}", position + 1);
        if (close == std::string_view::npos || text[close] != '}') {
            return std::nullopt;
        }
        placeholder.spec = text.substr(position + 1, close - position - 1);
        position = close;
    }
    if (text[position] != '}') {
        return std::nullopt;
    }
    placeholder.length = position + 1;
    return placeholder;
}

template <typename Float>
std::string shortestText(Float value, int fixedDigits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-∞" : "∞";
    }
    const DecimalDigits digits = DecimalDigits::fromShortest(value);
    std::string text = digits.isNegative() ? "-" : "";
    if (digits.isZero()) {
        return text + "0";
    }
    const int exponent = digits.exponent();
    const std::string& significant = digits.significant();
    const int integerLimit = std::max(static_cast<int>(significant.size()), fixedDigits);
    if (exponent >= kMinFixedExponent && exponent < integerLimit) {
        const std::string integer = digits.integerPart();
        text += integer.empty() ? "0" : integer;
        const int decimals = static_cast<int>(significant.size()) - exponent - 1;
        if (decimals > 0) {
            text += '.';
            text += digits.fractionPart(decimals);
        }
        return text;
    }
    text += significant.front();
    if (significant.size() > 1) {
        text += '.';
        text += significant.substr(1);
    }
    const std::string power = std::to_string(std::abs(exponent));
    text += exponent < 0 ? "E-" : "E+";
    text += power.size() < 2 ? "0" + power : power;
    return text;
}

}  // namespace

std::string formatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string text;
    text.reserve(pattern.size());
    std::size_t position = 0;
    while (position < pattern.size()) {
        const char c = pattern[position];
        const bool doubled = position + 1 < pattern.size() && pattern[position + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            text += c;
            position += 2;
            continue;
        }
        const std::optional<Placeholder> placeholder =
            c == '{' ? readPlaceholder(pattern.substr(position)) : std::nullopt;
        if (!placeholder) {
            text += c;
            ++position;
            continue;
        }
        std::optional<std::string> value;
        if (placeholder->index < args.size()) {
            value = args.begin()[placeholder->index].format(placeholder->spec);
        }
        if (value) {
            text += *value;
        } else {
            text += pattern.substr(position, placeholder->length);
        }
        position += placeholder->length;
    }
    return text;
}

std::string generalText(double value) { return shortestText(value, kDoubleFixedDigits); }

std::string generalText(float value) { return shortestText(value, kFloatFixedDigits); }

}  // namespace slime
