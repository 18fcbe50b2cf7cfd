/*
 * Places legend entries in rows from estimated text widths, then writes them as SVG. The
 * constructor does the whole layout and keeps copies of the entries, so the height is known before
 * anything is drawn and append needs only the top position.
 */
#include "app/simulate/report/ChartLegend.h"

#include "app/simulate/report/ChartMarkerPath.h"
#include "app/simulate/report/ReportText.h"
#include "platform/text/Utf8.h"

namespace slime {

namespace {

// The same size is written as text in append; the two must agree for the width estimate to hold.
constexpr double kFontSize = 14;
constexpr double kRowHeight = 24;
constexpr double kSwatchWidth = 28;
constexpr double kSwatchGap = 8;
constexpr double kEntryGap = 26;

// A width estimate for the layout: Latin letters and digits take about 0.6 em, CJK and other
// wide characters a whole em.
double textWidth(const std::string& text) {
    double width = 0;
    // The loop has no step of its own: nextCodePoint moves `at` past each character it reads.
    for (std::size_t at = 0; at < text.size();) {
        width += nextCodePoint(text, at) < 0x2E80 ? 0.6 * kFontSize : kFontSize;
    }
    return width;
}

}  // namespace

ChartLegend::ChartLegend(const std::vector<LegendEntry>& entries, double left, double right) {
    double x = left;
    int row = 0;
    for (const LegendEntry& entry : entries) {
        // A five-letter Latin name takes 28 + 8 + 5 × 8.4 = 78 units, so the next entry starts 104
        // further right.
        const double width = kSwatchWidth + kSwatchGap + textWidth(entry.name);
        // The first entry of a row stays there even when it is too wide, as wrapping it would only
        // leave an empty row.
        if (x > left && x + width > right) {
            x = left;
            ++row;
        }
        placed_.push_back({entry, x, row});
        x += width + kEntryGap;
    }
    // `row` is 0 both for one row and for no entries, so the empty legend is told apart here and
    // gets height 0.
    rows_ = entries.empty() ? 0 : row + 1;
}

double ChartLegend::height() const { return rows_ * kRowHeight; }

void ChartLegend::append(std::string& out, double top) const {
    out += "<g class=\"legend\" font-size=\"14\" fill=\"#222\">\n";
    for (const Placed& placed : placed_) {
        const LegendEntry& entry = placed.entry;
        // This is the middle line of the row, so the first row's samples are centred on `top`
        // itself; the text baseline sits 5 lower to look centred.
        const double y = top + placed.row * kRowHeight;
        const double middle = placed.x + kSwatchWidth / 2;
        out += "<g class=\"legend-entry\">";
        if (entry.marker) {
            out += "<path d=\"" + chartMarkerPath(*entry.marker, middle, y) + "\" fill=\"" +
                   entry.colour + "\"/>";
        } else {
            out += "<line x1=\"" + svgNumber(placed.x) + "\" y1=\"" + svgNumber(y) + "\" x2=\"" +
                   svgNumber(placed.x + kSwatchWidth) + "\" y2=\"" + svgNumber(y) + "\" stroke=\"" +
                   entry.colour + "\" stroke-width=\"3\"" + svgDashAttribute(entry.dash) + "/>";
        }
        out += "<text x=\"" + svgNumber(placed.x + kSwatchWidth + kSwatchGap) + "\" y=\"" +
               svgNumber(y + 5) + "\">" + xmlEscaped(entry.name) + "</text></g>\n";
    }
    out += "</g>\n";
}

}  // namespace slime
