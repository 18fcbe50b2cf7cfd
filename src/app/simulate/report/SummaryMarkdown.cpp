/*
 * Assembles the report page as one string, top to bottom, from small helpers that each return a
 * finished piece of Markdown. The labels are worked out once from all the runs and handed to every
 * table, so labels[i] has to stay matched to runs[i]. Each table is a header followed by rows, and
 * a row needs as many cells as its header, which is why missing values get a placeholder cell.
 */
#include "app/simulate/report/SummaryMarkdown.h"

#include "app/simulate/report/HourlyTable.h"
#include "app/simulate/report/MarkdownTable.h"
#include "app/simulate/report/MilestoneSummary.h"
#include "app/simulate/report/ReportText.h"
#include "app/simulate/report/RunFacts.h"
#include "app/simulate/report/SampleColumns.h"

namespace slime {

namespace {

std::string runsTable(const std::vector<SimulationRun>& runs,
                      const std::vector<std::string>& labels) {
    std::string table = markdownHeader(
        {"运行", "机器人", "种子", "起始时钟", "计划时长（小时）", "实际游戏时长", "是否中断"});
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const SimulationRun& run = runs[i];
        // The cells follow the order of the header above. Label, bot and clock are free text and
        // go through markdownEscaped; the other cells are built here from numbers or fixed words.
        table += markdownRow({markdownEscaped(labels[i]), markdownEscaped(run.bot),
                              std::to_string(run.seed), markdownEscaped(run.clock),
                              trimmedText(run.hoursAsked, 2), gameTimeText(run.gameSecondsPlayed),
                              run.interrupted ? "是（中途停止）" : "否"});
    }
    return table;
}

std::string chartLinks(const std::vector<ReportChart>& charts) {
    std::string links;
    for (const ReportChart& chart : charts) {
        // The blank line after each image makes it a paragraph of its own. Without charts the
        // result is empty and the heading stands alone.
        links += "![" + markdownEscaped(chart.name) + "](" + chart.file + ")\n\n";
    }
    return links;
}

// Turned round from runsTable: one row per kind of milestone and one column per run, after a
// leading column for the row's name.
std::string comparisonTable(const std::vector<SimulationRun>& runs,
                            const std::vector<std::string>& labels) {
    std::vector<std::string> header{"里程碑"};
    for (const std::string& label : labels) header.push_back(markdownEscaped(label));
    std::string table = markdownHeader(header);
    for (const std::string_view kind : firstMilestoneKinds()) {
        std::vector<std::string> row{firstMilestoneName(kind)};
        for (const SimulationRun& run : runs) {
            const auto first = firstMilestone(run, kind);
            // A run that never reached this kind still gets a cell, otherwise the times of later
            // runs would slide into the wrong column.
            row.push_back(first ? gameTimeText(first->gameSeconds) : "—");
        }
        table += markdownRow(row);
    }
    std::vector<std::string> quiet{"最长的无里程碑时段"};
    for (const SimulationRun& run : runs)
        quiet.push_back(quietStretchText(longestQuietStretch(run)));
    return table + markdownRow(quiet);
}

// The last sample of each run side by side.
std::string endTable(const std::vector<SimulationRun>& runs,
                     const std::vector<std::string>& labels) {
    // Two fixed columns come first, then the shared ones. shownColumnNames and shownCells must
    // agree in number and order, or values land under the wrong heading.
    std::vector<std::string> header{"运行", "游戏时间"};
    const std::vector<std::string> names = shownColumnNames();
    header.insert(header.end(), names.begin(), names.end());
    std::string table = markdownHeader(header);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto samples = timedSamples(runs[i]);
        // A run without samples has no last values and gets no row; calling back() on the empty
        // list would be undefined. The label is taken by index, so the rows after it keep their
        // own names.
        if (samples.empty()) continue;
        std::vector<std::string> row{markdownEscaped(labels[i]),
                                     gameTimeText(samples.back()->gameSeconds)};
        const std::vector<std::string> cells = shownCells(*samples.back());
        row.insert(row.end(), cells.begin(), cells.end());
        table += markdownRow(row);
    }
    return table;
}

}  // namespace

std::string summaryMarkdown(const std::vector<SimulationRun>& runs,
                            const std::vector<ReportChart>& charts) {
    const std::vector<std::string> labels = runLabels(runs);
    std::string out = "# 模拟报告\n\n";
    if (runs.empty()) return out + "没有运行。\n";
    out += "游戏时间写作 时:分:秒。\n\n" + runsTable(runs, labels) + "\n## 图表\n\n" +
           chartLinks(charts);
    // Both tables set runs against each other, so a single run goes straight to its own section.
    if (runs.size() > 1) {
        out += "## 首次里程碑对比\n\n" + comparisonTable(runs, labels) + "\n## 结束时的数值\n\n" +
               endTable(runs, labels) + "\n";
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        out += "## " + markdownEscaped(labels[i]) + "\n\n" + milestoneSections(runs[i]) +
               "\n### 每个游戏小时的数值\n\n" + hourlyTable(runs[i]);
        // The separator goes between runs only, so none trails the last one.
        if (i + 1 < runs.size()) out += "\n";
    }
    return out;
}

}  // namespace slime
