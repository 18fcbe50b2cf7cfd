#pragma once

#include <string>
#include <vector>

namespace slime {

// One axis of a chart: the range it shows and its labelled ticks. A logarithmic axis works in
// log10 units: its range and tick positions are powers of ten's exponents.
class ChartAxis {
public:
    struct Tick {
        double at = 0;            // in axis units
        std::string label;        // plain text
        std::string superscript;  // raised after the label ("10" and "3" for 10³), or empty
    };

    // From `low` to at least `high`, ticks at 1, 2 or 5 times a power of ten, about five to ten
    // of them; the top is rounded up to a tick. `wholeNumbers` keeps steps of at least 1 for
    // counts.
    static ChartAxis linear(double low, double high, bool wholeNumbers);
    // Game hours from 0 to at least `high` in at most nine steps: up to six hours 1, 2 or 5
    // times a power of ten, above that steps a clock reader knows (3, 6, 12 hours, one to
    // several days, weeks).
    static ChartAxis hours(double high);
    // Whole powers of ten from 10^lowExponent to at least 10^highExponent, ticks every one,
    // two, five, ten, … decades so that there are at most ten of them. `withZero` adds one step
    // below them whose tick reads "0": where values without a logarithm are drawn.
    static ChartAxis decades(int lowExponent, int highExponent, bool withZero = false);

    bool logarithmic() const { return logarithmic_; }
    double low() const { return low_; }
    double high() const { return high_; }
    const std::vector<Tick>& ticks() const { return ticks_; }
    // Unlabelled positions between ticks: 2 to 9 times each power of ten on a logarithmic axis
    // of at most four decades, so a short range still reads; none otherwise.
    const std::vector<double>& minorTicks() const { return minorTicks_; }

    // Where `at` (in axis units) lies between low (0) and high (1), clamped to the axis.
    double fraction(double at) const;

private:
    static ChartAxis stepped(double low, double high, double step);
    ChartAxis(bool logarithmic, double low, double high, std::vector<Tick> ticks);

    bool logarithmic_;
    double low_;
    double high_;
    std::vector<Tick> ticks_;
    std::vector<double> minorTicks_;
};

}  // namespace slime
