#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace slime {

class BigInteger;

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

private:
    std::variant<std::int64_t, const BigInteger*, float, double, std::string_view> value_;
};

}  // namespace slime
