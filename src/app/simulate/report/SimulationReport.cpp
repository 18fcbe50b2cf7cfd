/*
 * Writes the whole report into a folder in a fixed order: the CSV, the charts, then the summary.
 * It stops at the first failure and leaves the reason in the error text.
 */
#include "app/simulate/report/SimulationReport.h"

#include <system_error>

#include "app/WholeFile.h"
#include "app/simulate/report/LineChartSvg.h"
#include "app/simulate/report/ReportCharts.h"
#include "app/simulate/report/SeriesCsv.h"
#include "app/simulate/report/SummaryMarkdown.h"
#include "platform/text/OneLineText.h"

namespace slime {

namespace fs = std::filesystem;

bool writeSimulationReport(const std::vector<SimulationRun>& runs, const fs::path& dir,
                           std::string& error) {
    // With an error code the filesystem calls report failure here instead of throwing.
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The check reuses the same code, so a failure to query the path is reported with its own
    // message.
    if (ec || !fs::is_directory(dir, ec)) {
        error = "cannot make the report folder " + oneLineQuoted(dir.string()) +
                (ec ? " (" + ec.message() + ")" : " (a file of that name is in the way)");
        return false;
    }
    if (!writeWholeFile((dir / "series.csv").string(), seriesCsv(runs), error)) return false;
    // The charts are built once and handed to the summary too, so both use the same file names.
    const std::vector<ReportChart> charts = reportCharts(runs);
    for (const ReportChart& chart : charts) {
        if (!writeWholeFile((dir / chart.file).string(), lineChartSvg(chart.chart), error)) {
            return false;
        }
    }
    // Last, so a summary is there only when the charts it links are.
    return writeWholeFile((dir / "summary.md").string(), summaryMarkdown(runs, charts), error);
}

}  // namespace slime
