#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace slime {

// A moment on the local wall clock: seconds since 1970-01-01 00:00:00 local time. Zones are
// never converted; the game only ever compares local times with local times.
struct DateTime {
    std::int64_t seconds = 0;

    auto operator<=>(const DateTime&) const = default;
};

// "2026-12-23 10:00:00"; parseDateTime reads it back to the same second. Years outside
// 0001-9999 are written with more digits or a sign and do not read back.
std::string toText(DateTime time);

// Accepts "YYYY-MM-DD hh:mm:ss" and "YYYY-MM-DDThh:mm:ss" (the --clock form), years 0001-9999,
// checking month, day of month (leap years included), hour, minute and second. Any other text
// gives nullopt.
std::optional<DateTime> parseDateTime(std::string_view text);

// Seconds from `from` to `to` (negative when `to` is earlier), saturated at the int64 limits.
std::int64_t secondsBetween(DateTime from, DateTime to);

// The real local time from the operating system, to the second.
DateTime localNowReal();

// Time-span text: "hh:mm:ss" below one day, "d.hh:mm:ss" from one day on, "-" before a negative
// span; e.g. 3661 -> "01:01:01", 90061 -> "1.01:01:01".
std::string timeSpanText(std::int64_t seconds);

}  // namespace slime
