#include "platform/text/FormatArg.h"

#include <cmath>

#include "platform/numbers/BigInteger.h"
#include "platform/text/DecimalDigits.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFormat.h"

namespace slime {

namespace {

template <typename Float>
std::optional<std::string> formatFloat(Float value, std::string_view spec) {
    if (spec.empty() || !std::isfinite(value)) {
        return generalText(value);
    }
    return formatNumber(DecimalDigits::fromShortest(value), spec);
}

}  // namespace

std::optional<std::string> FormatArg::format(std::string_view spec) const {
    if (const auto* text = std::get_if<std::string_view>(&value_)) {
        return std::string(*text);
    }
    if (const auto* number = std::get_if<float>(&value_)) {
        return formatFloat(*number, spec);
    }
    if (const auto* number = std::get_if<double>(&value_)) {
        return formatFloat(*number, spec);
    }
    const std::string plain = std::holds_alternative<std::int64_t>(value_)
                                  ? std::to_string(std::get<std::int64_t>(value_))
                                  : std::get<const BigInteger*>(value_)->toString();
    if (spec.empty()) {
        return plain;
    }
    return formatNumber(DecimalDigits::fromInteger(plain), spec);
}

}  // namespace slime
