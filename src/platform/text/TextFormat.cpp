/*
 * Builds text by filling numbered placeholders in a pattern with arguments. A pattern is split
 * into ordered pieces once and kept in a per-thread cache, so later calls with it only walk the
 * pieces and append. What cannot be read as a placeholder becomes literal text, and a placeholder
 * that the arguments cannot fill is copied back from the stored pattern. The general text of
 * floating-point numbers is a separate path, built from their shortest decimal digits.
 */
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/text/DecimalDigits.h"

namespace slime {

namespace {

// More digits than any argument list could need; keeps the index far from overflow.
constexpr std::size_t kMaxIndexDigits = 6;
// The exponent of the first significant digit: 0.0001 has -4 and stays plain, 0.00001 has -5 and
// becomes "1E-05".
constexpr int kMinFixedExponent = -4;
constexpr int kDoubleFixedDigits = 15;
constexpr int kFloatFixedDigits = 7;
// Room for a typical number, so most texts are built without growing.
constexpr std::size_t kArgumentReserve = 16;

// `spec` is a view into the text being read, so it must be used while that text lives; `length`
// counts both braces.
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
        // Digits start at position 1, so six are accepted and a seventh, at position 7, makes the
        // whole placeholder literal text.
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
        // Stopping at either brace keeps a broken placeholder from swallowing a good one: in
        // "{0:a{1}" the first part stays literal and "{1}" is still read.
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

// A pattern read once: runs of literal text (escaped braces already single) and placeholders.
struct Piece {
    bool placeholder = false;
    // A run: its place in `literals`. A placeholder: its text as written in `source`, kept for
    // an argument that is missing or does not take the specifier.
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t index = 0;
    FormatSpec spec;
};

// Pieces hold offsets rather than views, so they stay right when the struct moves into the cache,
// where the characters of a short string change address.
struct ParsedPattern {
    std::string source;
    std::string literals;
    std::vector<Piece> pieces;
};

ParsedPattern parse(std::string_view pattern) {
    ParsedPattern parsed;
    parsed.source = pattern;
    std::size_t position = 0;
    // Extends the last run or opens a new one, so "a{{b" ends as one piece of three characters,
    // "a{b".
    const auto literal = [&](std::string_view run) {
        if (parsed.pieces.empty() || parsed.pieces.back().placeholder) {
            parsed.pieces.push_back({false, parsed.literals.size(), 0, 0, {}});
        }
        parsed.literals += run;
        parsed.pieces.back().length += run.size();
    };
    while (position < pattern.size()) {
        const char c = pattern[position];
        const bool doubled = position + 1 < pattern.size() && pattern[position + 1] == c;
        // Pairs are tested before placeholders and taken from the left: "{{0}}" gives the text
        // "{0}", while "{{{0}}}" gives the argument between braces.
        if ((c == '{' || c == '}') && doubled) {
            literal(pattern.substr(position, 1));
            position += 2;
            continue;
        }
        const std::optional<Placeholder> placeholder =
            c == '{' ? readPlaceholder(pattern.substr(position)) : std::nullopt;
        if (!placeholder) {
            // The search starts one character further on, so a lone brace is consumed as text and
            // the loop moves forward each time.
            const std::size_t next = pattern.find_first_of("{}", position + 1);
            const std::size_t end = next == std::string_view::npos ? pattern.size() : next;
            literal(pattern.substr(position, end - position));
            position = end;
            continue;
        }
        parsed.pieces.push_back({true, position, placeholder->length, placeholder->index,
                                 FormatSpec::read(placeholder->spec)});
        position += placeholder->length;
    }
    return parsed;
}

// Together with `std::equal_to<>`, this lets the cache be searched by a view, without building a
// string on a hit.
struct PatternHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// Patterns come from the code and the designer data, a few dozen in all; the bound only keeps
// a caller that builds patterns from changing values from growing the cache without end.
constexpr std::size_t kMaxCachedPatterns = 512;

// The reference survives later insertions but not the clearing of a full cache, so use it before
// this thread asks for another pattern.
const ParsedPattern& parsedPattern(std::string_view pattern) {
    thread_local std::unordered_map<std::string, ParsedPattern, PatternHash, std::equal_to<>> cache;
    if (const auto found = cache.find(pattern); found != cache.end()) return found->second;
    if (cache.size() >= kMaxCachedPatterns) cache.clear();
    return cache.emplace(std::string(pattern), parse(pattern)).first->second;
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
    // All significant digits may stand before the point, even past the fixed limit. With the float
    // limit of 7, 16777216 has eight digits and exponent 7, so it stays plain; 10000000 has one
    // digit and becomes "1E+07".
    const int integerLimit = std::max(static_cast<int>(significant.size()), fixedDigits);
    if (exponent >= kMinFixedExponent && exponent < integerLimit) {
        const std::string integer = digits.integerPart();
        text += integer.empty() ? "0" : integer;
        // Digits left after the point: 1234.5 has five digits and exponent 3, giving 1; 0.05 has
        // one digit and exponent -2, giving 2.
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
    const ParsedPattern& parsed = parsedPattern(pattern);
    std::string text;
    text.reserve(parsed.literals.size() + args.size() * kArgumentReserve);
    for (const Piece& piece : parsed.pieces) {
        if (!piece.placeholder) {
            text.append(parsed.literals, piece.start, piece.length);
            continue;
        }
        // The index is checked before it is used. A failed `appendTo` leaves `text` untouched, so
        // the placeholder as written can take its place.
        const bool shown =
            piece.index < args.size() && args.begin()[piece.index].appendTo(text, piece.spec);
        if (!shown) text.append(parsed.source, piece.start, piece.length);
    }
    return text;
}

std::string generalText(double value) { return shortestText(value, kDoubleFixedDigits); }

std::string generalText(float value) { return shortestText(value, kFloatFixedDigits); }

}  // namespace slime
