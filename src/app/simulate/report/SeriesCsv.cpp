#include "app/simulate/report/SeriesCsv.h"

#include <cmath>

#include "app/simulate/report/ReportText.h"
#include "app/simulate/report/SampleColumns.h"

namespace slime {

namespace {

constexpr double kSecondsPerHour = 3600;

// Quoted when it holds a separator, a quote or a line break; quotes doubled inside.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

}  // namespace

std::string seriesCsv(const std::vector<SimulationRun>& runs) {
    std::string csv = "bot,seed,start_clock,game_time_s,game_time_h";
    for (const SampleColumn& column : sampleColumns()) {
        csv += ',';
        csv += column.csvHeader;
    }
    csv += '\n';
    for (const SimulationRun& run : runs) {
        const std::string facts =
            csvField(run.bot) + "," + std::to_string(run.seed) + "," + csvField(run.clock) + ",";
        for (const SimulationSample& sample : run.samples) {
            // A time that is no number is left empty rather than written as some number.
            csv += facts;
            if (std::isfinite(sample.gameSeconds)) {
                csv += trimmedText(sample.gameSeconds, 3) + "," +
                       fixedText(sample.gameSeconds / kSecondsPerHour, 4);
            } else {
                csv += ",";
            }
            for (const SampleColumn& column : sampleColumns()) {
                csv += "," + csvField(column.text(sample));
            }
            csv += '\n';
        }
    }
    return csv;
}

}  // namespace slime
