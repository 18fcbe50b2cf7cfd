/*
 * Turns one argument into text at the end of a buffer: texts go in unchanged, while numbers try
 * the current short notation where the specifier allows it and otherwise get their full digits.
 * FormatSpec::read parses the specifier once, and FormatArg::appendTo then branches on the stored
 * type and the kind of specifier. The notation helpers append only when they return true, so after
 * a false the caller can go on to the plain layout with the buffer untouched.
 */
#include "platform/text/FormatArg.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/numbers/BigInteger.h"
#include "platform/text/DecimalDigits.h"
#include "platform/text/NumberNotation.h"
#include "platform/text/TextFormat.h"

namespace slime {

namespace {

// A whole number with separators ("N0", "#,##0"): what the notation shows, as it shows every
// integer written without a specifier.
bool wholeNumber(const FormatSpec& spec) {
    // "F0" has no grouping and "N2" has decimals, so both keep their full digits in every
    // notation.
    return spec.kind == FormatSpec::Kind::number && spec.layout.grouping &&
           spec.layout.maxDecimals == 0;
}

bool appendNotated(std::string& out, std::int64_t value) {
    if (notation() == Notation::full) return false;
    std::array<char, 24> buffer{};
    // Negated as unsigned, because the smallest int64 has no positive counterpart in its own type.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
    const auto length = static_cast<std::size_t>(end - buffer.data());
    // The exponent is the digit count less one: 1234567 has seven digits and exponent 6.
    return appendInNotation(out, value < 0, {buffer.data(), length}, static_cast<int>(length) - 1);
}

bool appendNotated(std::string& out, const BigInteger& value) {
    if (notation() == Notation::full) return false;
    // Reused: long numbers are written every frame by the currency bar and the boss.
    thread_local std::string plain;
    plain.clear();
    value.appendTo(plain);
    // front() needs at least one character, so BigInteger::appendTo has to write a digit for zero
    // as well.
    const bool negative = plain.front() == '-';
    // A view into the reused buffer, good only until the next call on this thread.
    const std::string_view digits = std::string_view(plain).substr(negative ? 1 : 0);
    return appendInNotation(out, negative, digits, static_cast<int>(digits.size()) - 1);
}

template <typename Float>
bool appendFloat(std::string& out, Float value, const FormatSpec& spec) {
    // Unlike integers, floats in the general form are not put in short notation. Infinities and
    // NaN have no digits to lay out, so they take this path under every specifier, even an unknown
    // one.
    if (spec.kind == FormatSpec::Kind::general || !std::isfinite(value)) {
        out += generalText(value);
        return true;
    }
    if (spec.kind == FormatSpec::Kind::unknown) return false;
    if (wholeNumber(spec) && notation() != Notation::full) {
        const DecimalDigits digits = DecimalDigits::fromShortest(value);
        // Zero has no significant digits to shorten and goes on to the layout.
        if (!digits.isZero() &&
            appendInNotation(out, digits.isNegative(), digits.significant(), digits.exponent())) {
            return true;
        }
    }
    appendNumber(out, value, spec.layout);
    return true;
}

}  // namespace

FormatSpec FormatSpec::read(std::string_view spec) {
    if (spec.empty()) return {};
    const std::optional<NumberLayout> layout = NumberLayout::read(spec);
    // A specifier without a layout is kept as a kind of its own, so the failure shows only when a
    // number is formatted with it.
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
    // Texts and floats have returned by now, so a value that is not an int64 must be the
    // BigInteger pointer and std::get cannot throw.
    const BigInteger* big = whole == nullptr ? std::get<const BigInteger*>(value_) : nullptr;
    if (spec.kind == FormatSpec::Kind::general || wholeNumber(spec)) {
        if (big != nullptr ? appendNotated(out, *big) : appendNotated(out, *whole)) return true;
    }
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
    // The longest int64, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    std::array<char, 24> buffer{};
    out.append(buffer.data(),
               std::to_chars(buffer.data(), buffer.data() + buffer.size(), *whole).ptr);
    return true;
}

}  // namespace slime
