/*
 * Measures the JSON number at the start of a text by walking sign, integer part, fraction and
 * exponent in turn, without converting it.
 */
#include "platform/json/JsonNumberSyntax.h"

namespace slime {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

}  // namespace

// What follows the number is the caller's concern: "1.5," gives 3 and "012" gives 1. A part that
// is begun but has no digits spoils the whole, so "1." and "2e+" give 0.
std::size_t jsonNumberLength(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') ++at;
    if (at >= text.size() || !isDigit(text[at])) return 0;
    // A leading zero stands alone: "012" is not a JSON number.
    at = text[at] == '0' ? at + 1 : skipDigits(text, at);
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = skipDigits(text, at + 1);
        if (fraction == at + 1) return 0;
        at = fraction;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t end = skipDigits(text, exponent);
        if (end == exponent) return 0;
        at = end;
    }
    return at;
}

}  // namespace slime
