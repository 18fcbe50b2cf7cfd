/*
 * Writes simulation reports into a temporary folder and reads them back: the summary and CSV as
 * text, the SVG charts through a strict XML reader. The runs are built by hand, so their numbers
 * come back as the expected ticks, markers, legend entries and cells. Chart parts are looked up by
 * tag name and class, which makes those class names part of what is held fixed here. The lookups
 * return pointers into the parsed tree, so the tree has to outlive them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/report/XmlTree.h"
#include "app/simulate/report/SimulationReport.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace slime::test {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(SLIME_TEST_FIXTURES) / "report";
// The replacement test expects exactly these six beside summary.md and series.csv, so a chart
// added to the report has to be listed here too.
const std::vector<std::string> kCharts{"exp.svg",       "gold.svg",       "gene-points.svg",
                                       "fragments.svg", "boss-index.svg", "best-boss.svg"};

// Amounts are passed as text because some tests use values of a thousand digits or text that is no
// number. One boss number fills two fields, the second one higher: 3 gives 3 and 4.
SimulationSample sample(double seconds, std::string exp, std::string coin, std::string dna,
                        std::string jiyi, int bossIndex, int species, int rooms) {
    // The values go in by position, so this list must follow the field order of SimulationSample;
    // two text fields swapped would still compile.
    return {seconds,   std::move(exp), std::move(coin), std::move(dna), std::move(jiyi),
            bossIndex, bossIndex + 1,  species,         rooms};
}

// A two-hour greedy run sampled every half hour with a reborn, and a prestige run cut short
// after a complete reincarnation that found a memory.
std::vector<SimulationRun> twoRuns() {
    SimulationRun greedy{"greedy", 7, "2026-12-23T10:00:00", 2, 7200, false, {}, {}};
    // Exp drops from 98765432 to 12 between 3600 and 5400 because the reborn at 4000 lies there.
    // The last value, about 1.2e17, decides the top of the exp axis checked below.
    greedy.samples = {
        sample(0, "0", "0", "0", "0", 0, 1, 0),
        sample(1800, "15200", "340", "0", "0", 3, 2, 1),
        sample(3600, "98765432", "12000", "0", "0", 6, 3, 2),
        sample(5400, "12", "5", "120", "0", 7, 1, 0),
        sample(7200, "123456789012345678", "880", "120", "0", 9, 2, 1),
    };
    // Of these kinds the exp chart marks just the reborn; boss, breed and room milestones must add
    // neither a marker nor a legend entry.
    greedy.milestones = {
        {38, "boss", "岩石巨人", ""},    {300, "breed", "火焰史莱姆", ""},
        {900, "room", "火焰史莱姆", ""}, {4000, "reborn", "", "120"},
        {4100, "boss", "岩石巨人", ""},
    };
    SimulationRun prestige{"prestige", 8, "2026-12-23T10:00:00", 3, 4800, true, {}, {}};
    prestige.samples = {
        sample(0, "0", "0", "0", "0", 0, 1, 0),
        sample(1800, "52000", "900", "40", "0", 5, 3, 1),
        sample(3600, "3", "0", "0", "35", 8, 1, 0),
        sample(4800, "7000", "25", "0", "35", 10, 1, 0),
    };
    // The reborn and the lunhui-whole bring the exp chart's markers to three over both runs; the
    // memory adds none.
    prestige.milestones = {
        {35, "boss", "岩石巨人", ""},
        {1200, "reborn", "", "40"},
        {3000, "lunhui-whole", "", "35"},
        {4500, "memory", "岩石巨人的记忆", "3"},
    };
    // Later tests pick runs by index, 0 for greedy and 1 for prestige, so the order matters.
    return {greedy, prestige};
}

XmlElement svgOf(const fs::path& file) {
    std::string error;
    const auto root = readXml(contentOf(file.string()), error);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value. A document that does not parse gives an empty element, and the caller's own checks
    // then fail on the missing parts.
    EXPECT_TRUE(root) << file.filename() << ": " << error;
    return root.value_or(XmlElement{});
}

std::vector<const XmlElement*> withClass(const XmlElement& root, const std::string& name,
                                         const std::string& cls) {
    std::vector<const XmlElement*> found;
    for (const XmlElement* element : root.all(name)) {
        // The whole attribute must match: "axis x" finds the horizontal axis, while "axis" alone
        // would find neither.
        if (element->attribute("class") == cls) found.push_back(element);
    }
    return found;
}

std::vector<std::string> legendNames(const XmlElement& svg) {
    std::vector<std::string> names;
    for (const XmlElement* entry : withClass(svg, "g", "legend-entry")) {
        names.push_back(entry->allText());
    }
    return names;
}

// The y tick labels of a chart, a raised exponent written after '^': "10^3".
std::vector<std::string> yTickLabels(const XmlElement& svg) {
    std::vector<std::string> labels;
    for (const XmlElement* axis : withClass(svg, "g", "axis y")) {
        for (const XmlElement* tick : withClass(*axis, "text", "tick")) {
            std::string label = tick->text;
            // The element's own text leaves out its children, so the exponent has to be added: a
            // tick "10" with a child "5" becomes "10^5", and "0" without a child stays "0".
            for (const XmlElement& raised : tick->children) label += "^" + raised.text;
            labels.push_back(label);
        }
    }
    return labels;
}

// The summary and the CSV are compared with committed files. After a change meant to alter
// them, run app_tests with SLIME_REFRESH_REPORT_GOLDEN=1 to write them again, then review the
// difference before committing it.
TEST(SimulationReportGoldenTest, SummaryAndSeriesAreTheCommittedOnes) {
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(writeSimulationReport(twoRuns(), folder.path(), error)) << error;
    for (const std::string name : {"summary.md", "series.csv"}) {
        const std::string written = contentOf(folder.file(name));
        // Being set is enough, whatever the value: SLIME_REFRESH_REPORT_GOLDEN=0 also rewrites the
        // files.
        if (std::getenv("SLIME_REFRESH_REPORT_GOLDEN")) {
            // Binary mode keeps line ends as they were written. The unnamed stream closes at the
            // end of this statement, so the comparison below reads a finished file.
            std::ofstream((kGolden / name).string(), std::ios::binary) << written;
        }
        EXPECT_EQ(written, contentOf((kGolden / name).string())) << name;
    }
}

TEST(SimulationReportTest, ChartsAreWellFormedWithAxesLegendAndALinePerRun) {
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(writeSimulationReport(twoRuns(), folder.path(), error)) << error;
    for (const std::string& chart : kCharts) {
        SCOPED_TRACE(chart);
        const XmlElement svg = svgOf(folder.path() / chart);
        EXPECT_EQ(svg.name, "svg");
        EXPECT_FALSE(withClass(svg, "text", "chart-title").empty());
        for (const std::string axis : {"axis x", "axis y"}) {
            const auto found = withClass(svg, "g", axis);
            // Fatal, because found[0] is used right after.
            ASSERT_EQ(found.size(), 1u) << axis;
            EXPECT_GE(withClass(*found[0], "text", "tick").size(), 2u) << axis;
            EXPECT_EQ(withClass(*found[0], "text", "title").size(), 1u) << axis;
        }
        EXPECT_EQ(withClass(svg, "polyline", "series").size(), 2u);
        const auto names = legendNames(svg);
        EXPECT_NE(std::find(names.begin(), names.end(), "greedy · 种子 7"), names.end());
        EXPECT_NE(std::find(names.begin(), names.end(), "prestige · 种子 8"), names.end());
    }
    const XmlElement exp = svgOf(folder.path() / "exp.svg");
    // Powers of ten up to above the largest value, 1.2e17, and a step below them for the zeros.
    EXPECT_EQ(yTickLabels(exp),
              (std::vector<std::string>{"0", "10^0", "10^5", "10^10", "10^15", "10^20"}));
    // The elements come in document order, so back() is the last text of the axis: the title has
    // to be written after the tick labels.
    EXPECT_EQ(withClass(exp, "g", "axis x")[0]->all("text").back()->text, "游戏时间（小时）");
    // Two reborns and a complete reincarnation, with their shapes in the legend; each run's in
    // a lane of its own (one height per colour).
    const auto markers = withClass(exp, "path", "marker");
    EXPECT_EQ(markers.size(), 3u);
    std::map<std::string, std::set<double>> laneHeights;
    for (const XmlElement* marker : markers) {
        const std::string path = marker->attribute("d");
        // Takes the number after the first space as the height, so "M10 20" gives 20. A space
        // between the command letter and x would make this read x instead.
        laneHeights[marker->attribute("fill")].insert(std::stod(path.substr(path.find(' '))));
    }
    ASSERT_EQ(laneHeights.size(), 2u);
    // With two colours, begin and rbegin are the two runs. The prestige run's reborn and
    // lunhui-whole must share one height, and the last check keeps the two lanes apart.
    EXPECT_EQ(laneHeights.begin()->second.size(), 1u);
    EXPECT_EQ(laneHeights.rbegin()->second.size(), 1u);
    EXPECT_NE(*laneHeights.begin()->second.begin(), *laneHeights.rbegin()->second.begin());
    const auto names = legendNames(exp);
    // A set leaves the order of the entries free but allows no name beyond these four.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{"greedy · 种子 7", "prestige · 种子 8", "重生", "轮回"}));
}

TEST(SimulationReportTest, NamesWithMarkupAreEscapedEverywhere) {
    std::vector<SimulationRun> runs = twoRuns();
    // Holds characters that are special in XML, in a quoted CSV field and in a Markdown table.
    runs[0].bot = "a<b>&\"c\"|d";
    // The "&amp;" is literal text here, so it must be escaped once more, to "&amp;amp;". The line
    // break must become a space and the stars get backslashes.
    runs[0].milestones[0].text = "<script>&amp;</script>\n*x*";
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(writeSimulationReport(runs, folder.path(), error)) << error;
    for (const std::string& chart : kCharts) {
        const auto names = legendNames(svgOf(folder.path() / chart));
        // The reader resolves entities, so a correctly escaped name comes back exactly as it was
        // given.
        EXPECT_NE(std::find(names.begin(), names.end(), "a<b>&\"c\"|d · 种子 7"), names.end())
            << chart;
    }
    const std::string summary = contentOf(folder.file("summary.md"));
    EXPECT_NE(summary.find("a&lt;b&gt;&amp;\"c\"\\|d"), std::string::npos);
    EXPECT_NE(summary.find("&lt;script&gt;&amp;amp;&lt;/script&gt; \\*x\\*"), std::string::npos);
    EXPECT_EQ(summary.find("<script>"), std::string::npos);
    // In the CSV the field is quoted and its inner quotes doubled, while the angle brackets and
    // ampersand stay as they are.
    EXPECT_NE(contentOf(folder.file("series.csv")).find("\"a<b>&\"\"c\"\"|d\",7,"),
              std::string::npos);
}

TEST(SimulationReportTest, RunsWithoutSamplesGiveEmptyButReadableCharts) {
    const SimulationRun empty{"idle", 3, "2026-12-23T10:00:00", 5, 0, true, {}, {}};
    struct Case {
        std::vector<SimulationRun> runs;
        std::size_t legendEntries;  // the greedy run's reborn adds its marker's entry
    };
    // No runs give no entries, the idle run gives its own, and idle with greedy gives two runs
    // plus the reborn marker: 3.
    const Case cases[] = {{{}, 0}, {{empty}, 1}, {{empty, twoRuns()[0]}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs.size());
        const TempFolder folder;
        std::string error;
        ASSERT_TRUE(writeSimulationReport(c.runs, folder.path(), error)) << error;
        const std::string summary = contentOf(folder.file("summary.md"));
        // The idle run's missing samples are reported even when the greedy run beside it has some.
        EXPECT_NE(summary.find(c.runs.empty() ? "没有运行。" : "没有样本。"), std::string::npos);
        for (const std::string& chart : kCharts) {
            const XmlElement svg = svgOf(folder.path() / chart);
            // Only the pair includes a run with samples. The idle run keeps its legend entry there
            // but draws no line, and one drawable run is enough to remove the empty notice.
            const bool anyLine = c.runs.size() == 2;
            EXPECT_EQ(withClass(svg, "polyline", "series").size(), anyLine ? 1u : 0u) << chart;
            EXPECT_EQ(withClass(svg, "text", "empty").size(), anyLine ? 0u : 1u) << chart;
            EXPECT_EQ(legendNames(svg).size(), c.legendEntries) << chart;
            EXPECT_EQ(withClass(svg, "g", "axis x").size(), 1u) << chart;
        }
    }
}

TEST(SimulationReportTest, ThousandDigitValuesKeepTheChartInRange) {
    SimulationRun run{"prestige", 1, "2026-12-23T10:00:00", 1, 3600, false, {}, {}};
    // 4e500 and about 7.3e999 are far beyond a double, which ends near 1.8e308, so converting them
    // directly would give infinity. The coin value is the largest signed 64-bit integer.
    run.samples = {
        sample(0, "0", "0", "0", "0", 0, 1, 0),
        sample(1800, "4" + std::string(500, '0'), "9223372036854775807", "0", "0", 1, 1, 0),
        sample(3600, "7" + std::string(999, '3'), "5", "0", "0", 2, 1, 0)};
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(writeSimulationReport({run}, folder.path(), error)) << error;
    const XmlElement exp = svgOf(folder.path() / "exp.svg");
    // From the smallest positive value to above the largest, the zero of the start below.
    EXPECT_EQ(yTickLabels(exp), (std::vector<std::string>{"0", "10^500", "10^600", "10^700",
                                                          "10^800", "10^900", "10^1000"}));
    // Every point lies inside the drawing: no overflow turned into inf or nan.
    for (const std::string& chart : kCharts) {
        const std::string text = contentOf(folder.file(chart));
        // Searches the whole chart text, so a title or class name containing these letters would
        // fail as well.
        EXPECT_EQ(text.find("nan"), std::string::npos) << chart;
        EXPECT_EQ(text.find("inf"), std::string::npos) << chart;
    }
    // The summary shortens the number to three decimals, while the CSV must hold its full thousand
    // digits.
    EXPECT_NE(contentOf(folder.file("summary.md")).find("| 7.333e999 |"), std::string::npos);
    EXPECT_NE(contentOf(folder.file("series.csv")).find("7" + std::string(999, '3')),
              std::string::npos);
}

// Values and times the report cannot read are left out of the charts, which still draw the rest
// in time order; the CSV keeps every value as it came.
TEST(SimulationReportTest, UnreadableSamplesAreLeftOutOfTheCharts) {
    SimulationRun run{"greedy", 1, "2026-12-23T10:00:00", 1, 3600, false, {}, {}};
    // The end comes before the start to test the sorting. The sample without a time and the one
    // whose exp is "12;DROP" must drop out, leaving two points for exp.
    run.samples = {sample(3600, "100", "5", "0", "0", 2, 1, 0),
                   sample(0, "0", "0", "0", "0", 0, 1, 0),
                   sample(std::nan(""), "999", "9", "0", "0", 1, 1, 0),
                   sample(1800, "12;DROP", "x", "0", "0", 1, 1, 0)};
    run.milestones = {{std::nan(""), "reborn", "", "5"}, {1200, "reborn", "", "7"}};
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(writeSimulationReport({run}, folder.path(), error)) << error;
    const XmlElement exp = svgOf(folder.path() / "exp.svg");
    const auto lines = withClass(exp, "polyline", "series");
    ASSERT_EQ(lines.size(), 1u);
    // 0 at the start, then 100 at the end: two points, left to right.
    const std::string points = lines[0]->attribute("points");
    // Each point is written as "x,y", so the commas count the points.
    EXPECT_EQ(std::count(points.begin(), points.end(), ','), 2) << points;
    // stod stops at the comma, so this compares the x of the first point with the x of the second.
    EXPECT_LT(std::stod(points), std::stod(points.substr(points.find(' ') + 1))) << points;
    EXPECT_EQ(withClass(exp, "path", "marker").size(), 1u);
    EXPECT_EQ(withClass(svgOf(folder.path() / "gold.svg"), "polyline", "series").size(), 1u);
    const std::string csv = contentOf(folder.file("series.csv"));
    EXPECT_NE(csv.find(",12;DROP,x,"), std::string::npos);
    // A time that is not a number leaves two cells empty after the clock, and the amounts still
    // follow.
    EXPECT_NE(csv.find("10:00:00,,,999,9,"), std::string::npos);
}

// Resets send the boss fought back to the first; the chart of the furthest boss stays where
// the run had come.
TEST(SimulationReportTest, TheFurthestBossChartNeverFallsWithAReset) {
    SimulationRun run{"prestige", 1, "2026-12-23T10:00:00", 1, 3600, false, {}, {}};
    for (const auto& [seconds, bossid] :
         std::vector<std::pair<double, int>>{{0, 0}, {900, 5}, {1800, 1}, {2700, 3}, {3600, 7}}) {
        SimulationSample at = sample(seconds, "1", "0", "0", "0", 0, 1, 0);
        // Set apart from the boss index, which stays 0 throughout. The ids 0, 5, 1, 3, 7 should be
        // drawn as the highest so far: 0, 5, 5, 5, 7.
        at.bossid = bossid;
        run.samples.push_back(at);
    }
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(writeSimulationReport({run}, folder.path(), error)) << error;
    const XmlElement svg = svgOf(folder.path() / "best-boss.svg");
    const auto lines = withClass(svg, "polyline", "series");
    ASSERT_EQ(lines.size(), 1u);
    std::istringstream points(lines[0]->attribute("points"));
    std::vector<double> heights;  // y grows downwards
    for (std::string point; points >> point;)
        heights.push_back(std::stod(point.substr(point.find(',') + 1)));
    ASSERT_EQ(heights.size(), 5u);
    EXPECT_LT(heights[1], heights[0]);
    EXPECT_EQ(heights[2], heights[1]) << "the reset's first boss was drawn";
    EXPECT_EQ(heights[3], heights[1]);
    EXPECT_LT(heights[4], heights[3]);
}

TEST(SimulationReportTest, AnExistingReportIsReplacedWhole) {
    const TempFolder folder;
    std::string error;
    ASSERT_TRUE(writeSimulationReport(twoRuns(), folder.path(), error)) << error;
    // The prestige run alone, so "greedy" in the summary could only be left from the first report.
    const std::vector<SimulationRun> one{twoRuns()[1]};
    ASSERT_TRUE(writeSimulationReport(one, folder.path(), error)) << error;
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        files.insert(entry.path().filename().string());
    }
    std::set<std::string> expected(kCharts.begin(), kCharts.end());
    expected.insert({"summary.md", "series.csv"});
    // Compares the whole folder listing, so a leftover working file would fail here too.
    EXPECT_EQ(files, expected);
    EXPECT_EQ(contentOf(folder.file("summary.md")).find("greedy"), std::string::npos);
}

TEST(SimulationReportTest, AFolderThatCannotBeMadeIsAClearError) {
    const TempFolder folder;
    std::ofstream(folder.file("taken")) << "a file, not a folder";
    // Two ways to fail: the folder's own name is taken by a file, or its parent is a file.
    for (const fs::path& dir : {folder.path() / "taken", folder.path() / "taken" / "report"}) {
        std::string error;
        EXPECT_FALSE(writeSimulationReport(twoRuns(), dir, error)) << dir;
        EXPECT_NE(error.find("cannot make the report folder \"" + dir.string() + "\""),
                  std::string::npos)
            << error;
    }
    // The failed attempts must leave the file that was in the way untouched.
    EXPECT_EQ(contentOf(folder.file("taken")), "a file, not a folder");
}

}  // namespace
}  // namespace slime::test
