/*
 * Checks the conversion between date texts and seconds counted from 1970, the difference of two
 * times, and the text of a time span. Most tests use fixed texts and numbers; the last one reads
 * the real clock and so can only compare within a tolerance.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <limits>

#include "platform/time/DateTime.h"

namespace slime {
namespace {

TEST(DateTimeTest, TextRoundTripsToTheSameSecond) {
    struct Case {
        const char* text;
        std::int64_t seconds;
    };
    // The rows cover both sides of zero and the first and last supported years. 1970-01-02
    // 00:00:01 is one day and one second, 86400 + 1. The same text has to come back from the
    // seconds.
    const Case cases[] = {
        {"1970-01-01 00:00:00", 0},
        {"1969-12-31 23:59:59", -1},
        {"1970-01-02 00:00:01", 86401},
        {"2000-03-01 00:00:00", 951868800},
        {"2026-12-23 10:00:00", 1798020000},
        {"0001-01-01 00:00:00", -62135596800},
        {"9999-12-31 23:59:59", 253402300799},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> time = parseDateTime(c.text);
        ASSERT_TRUE(time.has_value()) << c.text;
        EXPECT_EQ(time->seconds, c.seconds) << c.text;
        EXPECT_EQ(toText(*time), c.text);
    }
}

TEST(DateTimeTest, ClockFormWithTIsAccepted) {
    EXPECT_EQ(parseDateTime("2026-12-23T10:00:00"), parseDateTime("2026-12-23 10:00:00"));
}

TEST(DateTimeTest, UnreadableTextsGiveNothing) {
    // The rows break one thing or another: length, separators, ranges, days of the month or
    // digits. 1900 has no 29 February, being a century not divisible by 400. The forms +026 and -1
    // keep the full length of 19 characters, but a lenient number reader would accept their signs.
    const char* const texts[] = {
        "",
        "2026-12-23",
        "2026-12-23 10:00",
        "2026-12-23 10:00:00 ",
        " 2026-12-23 10:00:00",
        "2026-13-01 00:00:00",
        "2026-00-10 00:00:00",
        "2026-01-00 00:00:00",
        "2026-01-32 00:00:00",
        "2026-04-31 00:00:00",
        "2026-02-29 00:00:00",
        "1900-02-29 00:00:00",
        "2026-12-23 24:00:00",
        "2026-12-23 10:60:00",
        "2026-12-23 10:00:60",
        "0000-01-01 00:00:00",
        "2026/12/23 10:00:00",
        "2026-12-23x10:00:00",
        "2026-1-23 10:00:00",
        "+026-12-23 10:00:00",
        "2026-12-23 1a:00:00",
        "2026-12-23 10:00:-1",
        "２０２６-12-23 10:00",
    };
    for (const char* text : texts) EXPECT_EQ(parseDateTime(text), std::nullopt) << text;
}

TEST(DateTimeTest, LeapDaysFollowTheGregorianRule) {
    for (const char* leapDay : {"2024-02-29 12:00:00", "2000-02-29 12:00:00"}) {
        EXPECT_TRUE(parseDateTime(leapDay).has_value()) << leapDay;
    }
    const DateTime endOfFebruary2024 = *parseDateTime("2024-02-28 23:59:59");
    EXPECT_EQ(toText(DateTime{endOfFebruary2024.seconds + 1}), "2024-02-29 00:00:00");
    const DateTime endOfFebruary2023 = *parseDateTime("2023-02-28 23:59:59");
    EXPECT_EQ(toText(DateTime{endOfFebruary2023.seconds + 1}), "2023-03-01 00:00:00");
    // The span from January 2024 to January 2025 contains the leap day, hence 366 days.
    EXPECT_EQ(secondsBetween(*parseDateTime("2024-01-01 00:00:00"),
                             *parseDateTime("2025-01-01 00:00:00")),
              366 * 86400);
}

TEST(DateTimeTest, SecondsBetweenCountsFromFirstToSecond) {
    const DateTime saved = *parseDateTime("2026-12-23 10:00:00");
    const DateTime now = *parseDateTime("2026-12-24 11:01:01");
    // One day, one hour, one minute and one second: 86400 + 3600 + 60 + 1 = 90061.
    EXPECT_EQ(secondsBetween(saved, now), 90061);
    EXPECT_EQ(secondsBetween(now, saved), -90061);
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // The true difference of the two extremes does not fit in 64 bits, so the result stops at the
    // nearest limit instead of wrapping round.
    EXPECT_EQ(secondsBetween(DateTime{kMin}, DateTime{kMax}), kMax);
    EXPECT_EQ(secondsBetween(DateTime{kMax}, DateTime{kMin}), kMin);
}

TEST(DateTimeTest, TimeSpanText) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // The day part appears from 86400 seconds on, and a minus sign stands before the whole text.
    // The smallest value has a magnitude of 9223372036854775808, which no signed 64-bit integer
    // holds: it is 106751991167300 days and 55808 seconds, or 15:30:08.
    const Case cases[] = {
        {0, "00:00:00"},
        {59, "00:00:59"},
        {3661, "01:01:01"},
        {86399, "23:59:59"},
        {86400, "1.00:00:00"},
        {90061, "1.01:01:01"},
        {100 * 86400 + 5, "100.00:00:05"},
        {-3661, "-01:01:01"},
        {-90061, "-1.01:01:01"},
        {std::numeric_limits<std::int64_t>::min(), "-106751991167300.15:30:08"},
    };
    for (const Case& c : cases) EXPECT_EQ(timeSpanText(c.seconds), c.text) << c.seconds;
}

// The local clock is the universal one shifted by the zone, and zones stay within 14 hours.
TEST(DateTimeTest, RealLocalTimeIsNearTheSystemClock) {
    const std::int64_t universal = static_cast<std::int64_t>(std::time(nullptr));
    const std::int64_t local = localNowReal().seconds;
    // The extra hour above the widest zone leaves room for the time that passes between the two
    // clock readings.
    EXPECT_LE(std::abs(local - universal), 15 * 3600);
}

}  // namespace
}  // namespace slime
