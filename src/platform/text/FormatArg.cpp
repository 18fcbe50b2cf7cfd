/*
 * Writes one argument as text under a parsed spec. format() parses the spec and calls appendTo(),
 * which also takes a FormatSpec read beforehand. Text ignores the spec, while finite numbers fail
 * on an unknown one.
 */
#include "platform/text/FormatArg.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/numbers/BigInteger.h"
#include "platform/text/TextFormat.h"

namespace slime {

namespace {

template <typename Float>
bool appendFloat(std::string& out, Float value, const FormatSpec& spec) {
    // Tested before the unknown kind, so infinities and NaN are written under any spec and
    // appendNumber() receives finite values only.
    if (spec.kind == FormatSpec::Kind::general || !std::isfinite(value)) {
        out += generalText(value);
        return true;
    }
    if (spec.kind == FormatSpec::Kind::unknown) return false;
    appendNumber(out, value, spec.layout);
    return true;
}

}  // namespace

FormatSpec FormatSpec::read(std::string_view spec) {
    if (spec.empty()) return {};
    const std::optional<NumberLayout> layout = NumberLayout::read(spec);
    return layout ? FormatSpec{Kind::number, *layout} : FormatSpec{Kind::unknown, {}};
}

std::optional<std::string> FormatArg::format(std::string_view spec) const {
    std::string text;
    if (!appendTo(text, FormatSpec::read(spec))) return std::nullopt;
    return text;
}

bool FormatArg::appendTo(std::string& out, const FormatSpec& spec) const {
    if (const auto* text = std::get_if<std::string_view>(&value_)) {
        out += *text;
        return true;
    }
    if (const auto* number = std::get_if<float>(&value_)) return appendFloat(out, *number, spec);
    if (const auto* number = std::get_if<double>(&value_)) return appendFloat(out, *number, spec);
    if (spec.kind == FormatSpec::Kind::unknown) return false;
    const auto* whole = std::get_if<std::int64_t>(&value_);
    // Only the two integer forms are left here; big stays null when whole is set, and the branches
    // below choose by it.
    const BigInteger* big = whole == nullptr ? std::get<const BigInteger*>(value_) : nullptr;
    if (spec.kind == FormatSpec::Kind::number) {
        if (big != nullptr) {
            appendNumber(out, *big, spec.layout);
        } else {
            appendNumber(out, *whole, spec.layout);
        }
        return true;
    }
    if (big != nullptr) {
        big->appendTo(out);
        return true;
    }
    // The longest 64-bit integer takes 20 characters with its sign, so the conversion cannot run
    // out of room.
    std::array<char, 24> buffer{};
    out.append(buffer.data(),
               std::to_chars(buffer.data(), buffer.data() + buffer.size(), *whole).ptr);
    return true;
}

}  // namespace slime
