/*
 * Converts between a count of wall-clock seconds and calendar text. Both directions go through a
 * day number counted from 1970-01-01: parsing checks the fields and then turns the date into days,
 * while writing splits off the time of day and turns the days back into a date. The two day
 * conversions must stay exact inverses, since text has to read back to the same second. Spans are
 * handled apart from dates, as plain second counts.
 */
#include "platform/time/DateTime.h"

#include <cstdio>
#include <ctime>
#include <limits>

namespace slime {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

struct CivilDate {
    std::int64_t year;
    unsigned month;  // 1-12
    unsigned day;    // 1-31
};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t daysFromCivil(CivilDate date) {
    // Years are counted from March here, so a leap day is the last day of its year, and January
    // and February belong to the year before.
    const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // gives era -1 and year 399 of that era.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // With March as month 0, this gives the days before each month: 0 for March, 31 for April, 306
    // for January.
    const unsigned dayOfYear =
        (153 * (date.month > 2 ? date.month - 3 : date.month + 9) + 2) / 5 + date.day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01, era 4 and day 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// The inverse of daysFromCivil.
CivilDate civilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Leap days are taken out before dividing by 365. Day 1460, the leap day closing the fourth
    // year, becomes 1459 and gives year 3 instead of 4.
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 = March
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year =
        static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

bool isLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, as it indexes the table directly.
unsigned daysInMonth(std::int64_t year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::int64_t secondsOf(CivilDate date, std::int64_t hour, std::int64_t minute,
                       std::int64_t second) {
    return daysFromCivil(date) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

// Reads `count` decimal digits at text[at]; nullopt when any of them is not a digit.
std::optional<unsigned> readDigits(std::string_view text, std::size_t at, std::size_t count) {
    unsigned value = 0;
    // The caller must make sure that all `count` characters exist; only their values are checked
    // here.
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return value;
}

}  // namespace

std::string toText(DateTime time) {
    std::int64_t days = time.seconds / kSecondsPerDay;
    std::int64_t secondOfDay = time.seconds % kSecondsPerDay;
    // The remainder of a negative time is negative, so a day is borrowed: -1 becomes day -1 and
    // second 86399, which is 1969-12-31 23:59:59.
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --days;
    }
    const CivilDate date = civilFromDays(days);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u %02lld:%02lld:%02lld",
                  static_cast<long long>(date.year), date.month, date.day,
                  static_cast<long long>(secondOfDay / 3600),
                  static_cast<long long>(secondOfDay / 60 % 60),
                  static_cast<long long>(secondOfDay % 60));
    return buffer;
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    // YYYY-MM-DD?hh:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' ||
        (text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto year = readDigits(text, 0, 4);
    const auto month = readDigits(text, 5, 2);
    const auto day = readDigits(text, 8, 2);
    const auto hour = readDigits(text, 11, 2);
    const auto minute = readDigits(text, 14, 2);
    const auto second = readDigits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // The month is checked before `daysInMonth` is called with it. A leap second, written as 60,
    // is refused.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) ||
        *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return DateTime{secondsOf({*year, *month, *day}, *hour, *minute, *second)};
}

std::int64_t secondsBetween(DateTime from, DateTime to) {
    std::int64_t difference = 0;
    // On overflow the stored difference has wrapped, so the direction is taken from comparing the
    // two times.
    if (__builtin_sub_overflow(to.seconds, from.seconds, &difference)) {
        return to.seconds > from.seconds ? std::numeric_limits<std::int64_t>::max()
                                         : std::numeric_limits<std::int64_t>::min();
    }
    return difference;
}

DateTime localNowReal() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        // No zone information: universal time is the best wall clock left.
        return DateTime{static_cast<std::int64_t>(now)};
    }
    // `tm_year` counts from 1900 and `tm_mon` from 0.
    const CivilDate date{local.tm_year + 1900LL, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday)};
    return DateTime{secondsOf(date, local.tm_hour, local.tm_min, local.tm_sec)};
}

std::string timeSpanText(std::int64_t seconds) {
    // Unsigned magnitude, so that the most negative span has one too.
    const std::uint64_t magnitude =
        seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    // Whole days are split off first, so the hours stay below 24: 90061 leaves 1 day and 3661
    // seconds.
    const std::uint64_t days = magnitude / kSecondsPerDay;
    const std::uint64_t secondOfDay = magnitude % kSecondsPerDay;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu",
                  static_cast<unsigned long long>(secondOfDay / 3600),
                  static_cast<unsigned long long>(secondOfDay / 60 % 60),
                  static_cast<unsigned long long>(secondOfDay % 60));
    std::string text = seconds < 0 ? "-" : "";
    if (days > 0) text += std::to_string(days) + ".";
    return text + buffer;
}

}  // namespace slime
