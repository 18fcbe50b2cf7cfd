#include "platform/text/NumberFormat.h"

#include "platform/text/DigitGrouping.h"

namespace slime {

namespace {

constexpr int kDefaultStandardDecimals = 2;
constexpr std::size_t kMaxPrecisionDigits = 2;

// How a number is laid out, whichever specifier described it.
struct Layout {
    int minIntegerDigits = 1;
    bool grouping = false;
    int minDecimals = 0;
    int maxDecimals = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ASCII only: the player's locale must not change how a specifier reads.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "N3", "F0", "n": a letter and up to two digits.
std::optional<Layout> standardLayout(std::string_view spec) {
    const char kind = spec.front();
    const bool grouping = kind == 'N' || kind == 'n';
    if (!grouping && kind != 'F' && kind != 'f') {
        return std::nullopt;
    }
    const std::string_view precision = spec.substr(1);
    if (precision.size() > kMaxPrecisionDigits) {
        return std::nullopt;
    }
    int decimals = precision.empty() ? kDefaultStandardDecimals : 0;
    for (const char c : precision) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        decimals = decimals * 10 + (c - '0');
    }
    return Layout{1, grouping, decimals, decimals};
}

// "0.##", "00", "#,##0": digits from the first '0' on are always shown.
std::optional<Layout> customLayout(std::string_view spec) {
    const std::size_t point = spec.find('.');
    const std::string_view integer = spec.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : spec.substr(point + 1);
    Layout layout{0, false, 0, 0};
    bool mandatory = false;
    for (const char c : integer) {
        if (c == ',') {
            layout.grouping = true;
            continue;
        }
        if (c != '0' && c != '#') {
            return std::nullopt;
        }
        mandatory = mandatory || c == '0';
        layout.minIntegerDigits += mandatory ? 1 : 0;
    }
    // A comma right before the point (or at the end) would scale by 1000: not supported.
    if (!integer.empty() && integer.back() == ',') {
        return std::nullopt;
    }
    for (const char c : fraction) {
        if (c != '0' && c != '#') {
            return std::nullopt;
        }
        ++layout.maxDecimals;
        if (c == '0') {
            layout.minDecimals = layout.maxDecimals;
        }
    }
    if (integer.find_first_of("0#") == std::string_view::npos && layout.maxDecimals == 0) {
        return std::nullopt;
    }
    return layout;
}

std::string layOut(DecimalDigits value, const Layout& layout) {
    value.roundTo(layout.maxDecimals);
    std::string integer = value.integerPart();
    if (static_cast<int>(integer.size()) < layout.minIntegerDigits) {
        integer.insert(0, static_cast<std::size_t>(layout.minIntegerDigits) - integer.size(), '0');
    }
    std::string text = value.isNegative() && !value.isZero() ? "-" : "";
    text += layout.grouping ? groupThousands(integer) : integer;
    std::string fraction = value.fractionPart(layout.maxDecimals);
    while (static_cast<int>(fraction.size()) > layout.minDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text;
}

}  // namespace

std::optional<std::string> formatNumber(DecimalDigits value, std::string_view spec) {
    if (spec.empty()) {
        return std::nullopt;
    }
    const std::optional<Layout> layout =
        isLetter(spec.front()) ? standardLayout(spec) : customLayout(spec);
    if (!layout) {
        return std::nullopt;
    }
    return layOut(std::move(value), *layout);
}

}  // namespace slime
