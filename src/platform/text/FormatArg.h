#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/text/NumberFormat.h"

namespace slime {

class BigInteger;

// A format specifier read once: the general form (empty), a number layout, or one the
// formatter does not know.
struct FormatSpec {
    enum class Kind { general, number, unknown };
    Kind kind = Kind::general;
    NumberLayout layout;

    static FormatSpec read(std::string_view spec);
};

// One argument of formatText. It refers to the value it was made from (texts and big
// integers are not copied), so it must not outlive the formatText call it is made for.
class FormatArg {
public:
    // Implicit on purpose, so that callers write formatText("{0}", {name, lv}).
    // NOLINTBEGIN(google-explicit-constructor, hicpp-explicit-conversions)
    template <std::signed_integral T>
    FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}
    FormatArg(const BigInteger& value) : value_(&value) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(std::string_view text) : value_(text) {}
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}
    FormatArg(const char* text)
        : value_(text == nullptr ? std::string_view() : std::string_view(text)) {}
    // NOLINTEND(google-explicit-constructor, hicpp-explicit-conversions)

    // The value laid out by one format specifier ("" for the general form); nullopt when
    // the specifier is not one the formatter knows. Texts ignore the specifier.
    std::optional<std::string> format(std::string_view spec) const;
    // The same, appended to `out`; false (and nothing appended) for an unknown specifier.
    bool appendTo(std::string& out, const FormatSpec& spec) const;

private:
    std::variant<std::int64_t, const BigInteger*, float, double, std::string_view> value_;
};

}  // namespace slime
