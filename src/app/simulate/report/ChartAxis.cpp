/*
 * Turns a range of values into round axis bounds with labelled ticks, and places values on that
 * axis. The linear and hour axes choose a step and pass it to stepped, which widens the range to
 * whole steps; decades does the same on integer exponents. Afterwards fraction maps a position in
 * axis units to a share of the axis length.
 */
#include "app/simulate/report/ChartAxis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/simulate/report/ReportText.h"
#include "platform/text/DigitGrouping.h"

namespace slime {

namespace {

constexpr int kMaxTicks = 10;
constexpr int kWantedIntervals = 5;
// Above this, tick labels switch to a power of ten so they stay short.
constexpr double kLargestPlainLabel = 1e7;
constexpr std::array<double, 3> kNiceMultiples{1, 2, 5};
constexpr double kLongestPlainHours = 6;
constexpr double kLargestAxisValue = 1e300;
constexpr int kMostDecadesWithMinorTicks = 4;
constexpr std::array<double, 12> kHourSteps{1, 2, 3, 6, 12, 24, 48, 72, 168, 336, 672, 1344};

// The smallest of 1, 2, 5 × 10^k that is at least `rough`.
double niceStep(double rough) {
    // The largest power of ten not above `rough`, which must be positive for the logarithm to
    // exist. For 30 it is 10, so the candidates are 10, 20 and 50, and 50 is taken.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : kNiceMultiples) {
        // The tolerance lets a `rough` a rounding error above 20 still take 20 instead of jumping
        // to 50.
        if (multiple * power >= rough * (1 - 1e-9)) return multiple * power;
    }
    // Reached when `rough` lies above five times the power: 70 gives 100.
    return 10 * power;
}

// Decimals needed to show multiples of `step` exactly (0 for steps of 1 and more).
int decimalsOf(double step) { return std::max(0, static_cast<int>(-std::floor(std::log10(step)))); }

std::string linearLabel(double value, double step) {
    if (std::fabs(value) < kLargestPlainLabel) {
        const std::string plain = fixedText(value, decimalsOf(step));
        const std::size_t point = plain.find('.');
        // Only the digits before the point are grouped; the fraction is put back unchanged.
        return groupThousands(plain.substr(0, point)) +
               (point == std::string::npos ? "" : plain.substr(point));
    }
    // m × 10^e with m from the step's precision, e.g. 2.5e7.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // The step decides how many decimals tell neighbouring ticks apart: 25,000,000 with a step of
    // 5,000,000 has exponents 7 and 6, so one decimal is kept. Zero never gets here, as it takes
    // the plain branch above.
    const int decimals = std::max(0, exponent - static_cast<int>(std::floor(std::log10(step))));
    return trimmedText(value / std::pow(10.0, exponent), std::min(decimals, 3)) + "e" +
           std::to_string(exponent);
}

}  // namespace

ChartAxis::ChartAxis(bool logarithmic, double low, double high, std::vector<Tick> ticks)
    : logarithmic_(logarithmic), low_(low), high_(high), ticks_(std::move(ticks)) {}

ChartAxis ChartAxis::linear(double low, double high, bool wholeNumbers) {
    if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;
    // Ticks and their labels stay finite; a value beyond the range is drawn at its edge.
    low = std::clamp(low, -kLargestAxisValue, kLargestAxisValue);
    high = std::clamp(high, -kLargestAxisValue, kLargestAxisValue);
    // An empty or reversed range is widened so that the step is above zero. The relative part
    // matters for huge values, where adding 1 would be lost in rounding.
    if (high <= low) high = low + std::max(1.0, std::fabs(low) * 1e-9);
    const double step = niceStep((high - low) / kWantedIntervals);
    // From 0 to 2 the step would be 0.5; whole numbers raise it to 1, which gives the ticks 0, 1
    // and 2.
    return stepped(low, high, wholeNumbers ? std::max(step, 1.0) : step);
}

ChartAxis ChartAxis::hours(double high) {
    // An unusable length becomes the 0 to 1 axis that linear makes of an empty range.
    if (!std::isfinite(high) || high <= 0) return linear(0, high, false);
    if (high <= kLongestPlainHours) return stepped(0, high, niceStep(high / (kMaxTicks - 1)));
    for (const double step : kHourSteps) {
        // The first step that fits wins: 24 hours need 24 steps of one hour or 12 of two, but only
        // 8 of three, so the ticks are 3 hours apart.
        if (high / step <= kMaxTicks - 1) return stepped(0, high, step);
    }
    return linear(0, high, true);
}

ChartAxis ChartAxis::stepped(double low, double high, double step) {
    const double first = std::floor(low / step);
    // The small allowance keeps a `high` that lies on a tick from gaining one more step through
    // rounding.
    const double last = std::ceil(high / step - 1e-9);
    std::vector<Tick> ticks;
    for (double k = first; k <= last; ++k) {
        // Multiplying by the index keeps rounding errors from adding up along the axis.
        const double at = k * step;
        ticks.push_back({at, linearLabel(at, step), ""});
    }
    return ChartAxis(false, first * step, last * step, std::move(ticks));
}

ChartAxis ChartAxis::decades(int lowExponent, int highExponent, bool withZero) {
    if (highExponent <= lowExponent) highExponent = lowExponent + 1;
    // Ticks on multiples of the step, the range widened to them: 1, 2, 5, 10, 20, … decades
    // until they are few enough.
    const int wanted = withZero ? kMaxTicks - 1 : kMaxTicks;
    int step = 1;
    int first = lowExponent;
    int last = highExponent;
    for (int round = 1;; ++round) {
        // Integer division would round negative exponents towards zero; floor takes -3 with a step
        // of 2 down to -4, so the lowest value stays on the axis.
        first = static_cast<int>(std::floor(static_cast<double>(lowExponent) / step)) * step;
        last = static_cast<int>(std::ceil(static_cast<double>(highExponent) / step)) * step;
        if ((last - first) / step + 1 <= wanted) break;
        // Exponents 0 to 25 need 26 ticks at step 1 and 14 at step 2; step 5 needs 6 and ends the
        // loop.
        step = static_cast<int>(kNiceMultiples[round % 3] * std::pow(10.0, round / 3));
    }
    const int lowestPower = first;
    std::vector<Tick> ticks;
    if (withZero) {
        // The zero tick becomes the low end of the axis, one step below the lowest real power, and
        // is labelled "0" instead of with a power.
        first -= step;
        ticks.push_back({static_cast<double>(first), "0", ""});
    }
    for (int exponent = lowestPower; exponent <= last; exponent += step) {
        ticks.push_back({static_cast<double>(exponent), "10", std::to_string(exponent)});
    }
    ChartAxis axis(true, first, last, std::move(ticks));
    // The span is measured from the lowest real power, so the step down to zero neither counts
    // here nor gets minor ticks.
    if (last - lowestPower <= kMostDecadesWithMinorTicks) {
        for (int exponent = lowestPower; exponent < last; ++exponent) {
            for (int multiple = 2; multiple <= 9; ++multiple) {
                // Positions are exponents: 2000 lies at 3 + log10(2), about 3.301.
                axis.minorTicks_.push_back(exponent + std::log10(multiple));
            }
        }
    }
    return axis;
}

double ChartAxis::fraction(double at) const {
    // Positive infinity goes to the high end; negative infinity and NaN, which fails the
    // comparison, go to the low end.
    if (!std::isfinite(at)) return at > 0 ? 1 : 0;
    return std::clamp((at - low_) / (high_ - low_), 0.0, 1.0);
}

}  // namespace slime
