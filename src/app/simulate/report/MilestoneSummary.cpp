/*
 * Turns the milestones of one run into Markdown sections. milestoneSections works on a time-sorted
 * copy for the counts and the full table, while the first-time table and the quiet stretch read
 * the run itself and do not need it sorted. Milestone text, values and kind names are escaped
 * here, because markdownRow joins its cells as they are.
 */
#include "app/simulate/report/MilestoneSummary.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/simulate/report/DecimalText.h"
#include "app/simulate/report/MarkdownTable.h"
#include "app/simulate/report/ReportText.h"
#include "app/simulate/report/RunFacts.h"

namespace slime {

namespace {

constexpr const char* kNotReached = "—";

// Puts the name of what is counted before the number, as "基因点 " for a reborn milestone. A kind
// without such a name shows the bare number, and an empty value leaves the cell empty.
std::string valueCell(const SimulationMilestone& milestone) {
    if (milestone.value.empty()) return "";
    const std::string counted = milestoneValueName(milestone.kind);
    return markdownEscaped((counted.empty() ? "" : counted + " ") +
                           readableDecimal(milestone.value));
}

// Sorts a copy, so the caller's run keeps its order; the stable sort leaves milestones of equal
// time in recorded order.
std::vector<SimulationMilestone> inTimeOrder(const SimulationRun& run) {
    std::vector<SimulationMilestone> milestones = run.milestones;
    std::stable_sort(milestones.begin(), milestones.end(),
                     [](const SimulationMilestone& a, const SimulationMilestone& b) {
                         return a.gameSeconds < b.gameSeconds;
                     });
    return milestones;
}

// Gives every compared kind a row even when it never happened, with a dash for the time and empty
// cells after it.
std::string firstTable(const SimulationRun& run) {
    std::string table = markdownHeader({"里程碑", "游戏时间", "内容", "数值"});
    for (const std::string_view kind : firstMilestoneKinds()) {
        const auto first = firstMilestone(run, kind);
        table += markdownRow(
            {firstMilestoneName(kind), first ? gameTimeText(first->gameSeconds) : kNotReached,
             first ? markdownEscaped(first->text) : "", first ? valueCell(*first) : ""});
    }
    return table;
}

// "重生 3 次、简单轮回 1 次" over the kinds that happened, in first-seen order.
std::string countsLine(const std::vector<SimulationMilestone>& milestones) {
    std::vector<std::string> order;
    std::map<std::string, int> counts;
    for (const SimulationMilestone& milestone : milestones) {
        // The lookup creates a missing count as 0, so only the first sighting adds the kind to the
        // order: boss, reborn, boss gives 2 and 1 with boss first.
        if (counts[milestone.kind]++ == 0) order.push_back(milestone.kind);
    }
    std::string line;
    for (const std::string& kind : order) {
        if (!line.empty()) line += "、";
        line +=
            markdownEscaped(milestoneKindName(kind)) + " " + std::to_string(counts[kind]) + " 次";
    }
    return line;
}

}  // namespace

const std::vector<std::string_view>& firstMilestoneKinds() {
    static const std::vector<std::string_view> kinds{"boss",   "breed",        "room",  "reborn",
                                                     "lunhui", "lunhui-whole", "memory"};
    return kinds;
}

std::string firstMilestoneName(std::string_view kind) { return "首次" + milestoneKindName(kind); }

std::optional<SimulationMilestone> firstMilestone(const SimulationRun& run, std::string_view kind) {
    std::optional<SimulationMilestone> first;
    for (const SimulationMilestone& milestone : run.milestones) {
        // The strict comparison keeps the milestone listed first when two share the earliest time.
        if (milestone.kind == kind && (!first || milestone.gameSeconds < first->gameSeconds)) {
            first = milestone;
        }
    }
    return first;
}

std::optional<QuietStretch> longestQuietStretch(const SimulationRun& run) {
    // Play starts at 0, so the wait before the first milestone counts as a stretch too. Milestones
    // at 10 and 50 with play ending at 60 give gaps of 10, 40 and 10, and the result is 10 to 50.
    std::vector<double> times{0};
    for (const SimulationMilestone& milestone : run.milestones) {
        if (std::isfinite(milestone.gameSeconds)) times.push_back(milestone.gameSeconds);
    }
    if (std::isfinite(run.gameSecondsPlayed)) times.push_back(run.gameSecondsPlayed);
    std::sort(times.begin(), times.end());
    // A run with milestones but no time played still gets a stretch, of zero length if all its
    // times are 0.
    if (times.back() <= 0 && run.milestones.empty()) return std::nullopt;
    QuietStretch longest;
    for (std::size_t i = 1; i < times.size(); ++i) {
        // Only a strictly longer gap replaces the current one, so the earliest of equal stretches
        // is reported.
        if (times[i] - times[i - 1] > longest.to - longest.from) longest = {times[i - 1], times[i]};
    }
    return longest;
}

std::string quietStretchText(const std::optional<QuietStretch>& stretch) {
    if (!stretch) return kNotReached;
    return gameTimeText(stretch->to - stretch->from) + "（" + gameTimeText(stretch->from) + " 至 " +
           gameTimeText(stretch->to) + "）";
}

std::string milestoneSections(const SimulationRun& run) {
    const std::vector<SimulationMilestone> milestones = inTimeOrder(run);
    std::string out = "### 首次里程碑\n\n" + firstTable(run) + "\n### 全部里程碑\n\n";
    const std::string quiet =
        "最长的无里程碑时段：" + quietStretchText(longestQuietStretch(run)) + "。\n";
    // Without milestones the counts and the full table are dropped, but the first-time table and
    // the quiet stretch stay.
    if (milestones.empty()) return out + "没有里程碑。\n\n" + quiet;
    out += "共 " + std::to_string(milestones.size()) + " 个：" + countsLine(milestones) + "。\n\n" +
           quiet + "\n";
    out += markdownHeader({"游戏时间", "事件", "内容", "数值"});
    for (const SimulationMilestone& milestone : milestones) {
        out += markdownRow({gameTimeText(milestone.gameSeconds),
                            markdownEscaped(milestoneKindName(milestone.kind)),
                            markdownEscaped(milestone.text), valueCell(milestone)});
    }
    return out;
}

}  // namespace slime
