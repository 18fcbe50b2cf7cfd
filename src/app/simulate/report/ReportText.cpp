/*
 * Formats numbers, times and names for the report's SVG, CSV and Markdown output. Decimal numbers
 * pass through laidOut, which replaces non-finite values before formatting. Both escapers share
 * markupEntity for the characters that XML and HTML treat as markup, then add the rules of their
 * own format.
 */
#include "app/simulate/report/ReportText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

namespace slime {

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
// A century of game time: far beyond any run, and safe to truncate to 64 bits.
constexpr double kLongestShownSeconds = 100.0 * 365 * 24 * 3600;

// Equal minimum and maximum decimals give a fixed width after the point; a minimum of 0 lets
// trailing zeros go.
std::string laidOut(double value, int minDecimals, int maxDecimals) {
    std::string out;
    appendNumber(out, std::isfinite(value) ? value : 0.0,
                 NumberLayout{1, false, minDecimals, maxDecimals});
    return out;
}

// The entity of a character that would start or end markup, in XML and in Markdown's HTML.
const char* markupEntity(char32_t c) {
    switch (c) {
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '&':
            return "&amp;";
        default:
            return nullptr;
    }
}

// Expects a value from 0 to 59 here: 5 becomes "05".
std::string twoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string fixedText(double value, int decimals) { return laidOut(value, decimals, decimals); }

std::string svgNumber(double value) { return fixedText(value, 1); }

// The leading space lets the result follow another attribute directly.
std::string svgDashAttribute(const std::string& dash) {
    return dash.empty() ? "" : " stroke-dasharray=\"" + dash + "\"";
}

std::string trimmedText(double value, int decimals) { return laidOut(value, 0, decimals); }

std::string gameTimeText(double seconds) {
    // The clamp must come before the cast, since converting a double outside the 64-bit range is
    // undefined. Negative and non-finite times show as 0:00:00.
    const double shown =
        std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLongestShownSeconds) : 0;
    // Fractions of a second are cut, not rounded: 3725.9 becomes 3725, shown as 1:02:05.
    const auto whole = static_cast<std::int64_t>(shown);
    const std::int64_t hours = whole / static_cast<std::int64_t>(kSecondsPerHour);
    // The second 60 stands for minutes per hour: 3725 / 60 is 62, which leaves 2.
    const std::int64_t minutes = whole / kSecondsPerMinute % kSecondsPerMinute;
    return std::to_string(hours) + ":" + twoDigits(minutes) + ":" +
           twoDigits(whole % kSecondsPerMinute);
}

std::string xmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The loop has no step of its own, because nextCodePoint moves the position past what it read.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = nextCodePoint(text, at);
        if (const char* entity = markupEntity(c)) {
            out += entity;
        } else if (c == '"') {
            out += "&quot;";
        } else if (c == '\'') {
            // Both quote characters are escaped so that the text fits an attribute delimited by
            // either.
            out += "&apos;";
        } else if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE ||
                   c == 0xFFFF) {
            out += '?';
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

std::string markdownEscaped(std::string_view text) {
    constexpr std::string_view kFormatting = "\\|*_`[]#";
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is enough: the characters handled here are ASCII, and the bytes of a
    // multi-byte UTF-8 character are all 0x80 or above, so they are copied unchanged.
    for (const char c : text) {
        if (const char* entity = markupEntity(static_cast<unsigned char>(c))) {
            out += entity;
        } else if (c == '\n' || c == '\r') {
            out += ' ';
        } else {
            // An unescaped "|" would end the table cell early.
            if (kFormatting.find(c) != std::string_view::npos) out += '\\';
            out += c;
        }
    }
    return out;
}

}  // namespace slime
