/*
 * Shortens large numbers to four significant digits followed by an exponent or a unit. The
 * notation is a process-wide setting that a NotationFor object can override for its own thread,
 * and notation() prefers the override. appendInNotation turns down full notation and small
 * numbers, rounds once, and passes the result to the writer for the notation in force. Units are
 * chosen after rounding, so a carry can lift a number into the next unit.
 */
#include "platform/text/NumberNotation.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace slime {
namespace {

// Read by every formatted text, possibly from several simulator threads at once.
std::atomic<Notation> current{Notation::full};
std::atomic<std::uint64_t> changes{0};
thread_local std::optional<Notation> held;

constexpr int shownDigits = 4;

// The Chinese myriad units, 10^4 each step apart: 万 is 10^4, 极 10^48.
constexpr std::array chineseUnits = {"万", "亿", "兆", "京", "垓", "秭",
                                     "穰", "沟", "涧", "正", "载", "极"};
constexpr int chineseStep = 4;

// Thousands: K, M, B, T, then two letters aa … zz for 10^15 … 10^2040.
constexpr std::array letterUnits = {"K", "M", "B", "T"};
constexpr int letterStep = 3;
constexpr int alphabet = 26;

// The first four digits rounded half away from zero; a carry moves the exponent up.
struct Rounded {
    std::array<char, shownDigits> digits{};
    int exponent = 0;
};

// Digits "99996" with exponent 4 keep 9999, and the 6 carries through all of them to give 1000
// with exponent 5. Shorter input is padded with zeros, and only the fifth digit decides the
// rounding.
Rounded roundToShown(std::string_view digits, int exponent) {
    Rounded rounded{{}, exponent};
    for (int i = 0; i < shownDigits; ++i) {
        rounded.digits[i] = i < static_cast<int>(digits.size()) ? digits[i] : '0';
    }
    if (digits.size() <= shownDigits || digits[shownDigits] < '5') return rounded;
    int i = shownDigits;
    while (i > 0 && rounded.digits[i - 1] == '9') rounded.digits[--i] = '0';
    if (i > 0) {
        ++rounded.digits[i - 1];
    } else {
        rounded.digits[0] = '1';
        ++rounded.exponent;
    }
    return rounded;
}

// The four digits with the point after the first `integerDigits` of them: "1.235", "1235".
void appendMantissa(std::string& out, const Rounded& value, int integerDigits) {
    // With four integer digits the loop ends before the point's place, so none is written.
    for (int i = 0; i < shownDigits; ++i) {
        if (i == integerDigits) out += '.';
        out += value.digits[i];
    }
}

void appendScientific(std::string& out, const Rounded& value) {
    appendMantissa(out, value, 1);
    out += 'e';
    out += std::to_string(value.exponent);
}

void appendChinese(std::string& out, const Rounded& value) {
    // Needs an exponent of at least 4, or unit - 1 below would wrap. For 12345678 the exponent is
    // 7, giving unit 1 and four integer digits: "1235万". From exponent 52 on the units run out.
    const auto unit = static_cast<std::size_t>(value.exponent / chineseStep);
    if (unit > chineseUnits.size()) {
        appendScientific(out, value);
        return;
    }
    appendMantissa(out, value, value.exponent % chineseStep + 1);
    out += chineseUnits[unit - 1];
}

void appendLetters(std::string& out, const Rounded& value) {
    const auto unit = static_cast<std::size_t>(value.exponent / letterStep);
    // Wraps to a huge value for the single-letter units, which is why unit is tested before paired
    // is used. Exponent 15 gives unit 5 and paired 0, "aa"; exponent 2043 gives paired 676, one
    // past "zz".
    const std::size_t paired = unit - 1 - letterUnits.size();
    if (unit > letterUnits.size() && paired >= alphabet * alphabet) {
        appendScientific(out, value);
        return;
    }
    appendMantissa(out, value, value.exponent % letterStep + 1);
    if (unit <= letterUnits.size()) {
        out += letterUnits[unit - 1];
        return;
    }
    // Base 26 with the high letter first: exponent 96 gives unit 32 and paired 27, "bb".
    out += static_cast<char>('a' + paired / alphabet);
    out += static_cast<char>('a' + paired % alphabet);
}

}  // namespace

void setNotation(Notation notation) {
    // exchange returns the old value in the same step, so two threads setting the same notation
    // count as one change.
    if (current.exchange(notation, std::memory_order_relaxed) != notation) {
        changes.fetch_add(1, std::memory_order_relaxed);
    }
}

std::uint64_t notationRevision() { return changes.load(std::memory_order_relaxed); }

Notation notation() { return held ? *held : current.load(std::memory_order_relaxed); }

// Saving the earlier override lets these objects nest; they must end in reverse order, on the
// thread that made them. The revision does not move.
NotationFor::NotationFor(Notation shown) : before_(held) { held = shown; }

NotationFor::~NotationFor() { held = before_; }

const char* notationName(Notation notation) {
    // The enum value is the index, so notationNames must keep the order of Notation.
    return notationNames[static_cast<std::size_t>(notation)].data();
}

std::optional<Notation> notationNamed(std::string_view name) {
    for (std::size_t i = 0; i < notationNames.size(); ++i) {
        if (name == notationNames[i]) return static_cast<Notation>(i);
    }
    return std::nullopt;
}

bool appendInNotation(std::string& out, bool negative, std::string_view digits, int exponent) {
    // Read once, so a change from another thread cannot mix two notations in one number.
    const Notation shown = notation();
    // Tested before rounding, so a number just under the limit stays in full even if rounding
    // would carry it over. Nothing has been appended yet.
    if (shown == Notation::full || exponent < notationFirstExponent) return false;
    const Rounded value = roundToShown(digits, exponent);
    if (negative) out += '-';
    if (shown == Notation::scientific) {
        appendScientific(out, value);
    } else if (shown == Notation::chinese) {
        appendChinese(out, value);
    } else {
        appendLetters(out, value);
    }
    return true;
}

}  // namespace slime
