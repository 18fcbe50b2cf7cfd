/*
 * Runs one headless game for a minute and compares the prices in the `panels` answer with the
 * texts the opened panels draw. The script gives seven answers: `panels` is answers[1], the gene
 * panel's `ui` is answers[4] and the battle panel's is answers[6]. The level-up panel is opened
 * before the tabs are switched and must still be open on the way back.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/json/JsonReader.h"
#include "platform/text/DigitGrouping.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

namespace slime::test {
namespace {

// Gives a shared null for a missing member, so lookups can be chained; a found one is a reference
// into `object`, which must outlive it.
const JsonValue& member(const JsonValue& object, const char* name) {
    static const JsonValue null;
    const JsonValue* found = object.find(name);
    return found != nullptr ? *found : null;
}

std::string textAt(const JsonValue& nodes, const std::string& path) {
    for (const JsonValue& node : nodes.items()) {
        if (*member(node, "path").asString() == path) return *member(node, "text").asString();
    }
    return "(not shown)";
}

// `panels` tells what the panels show once opened: the breed prices in it are those the gene
// panel's entries show, and the level-up price that of the open level-up panel.
TEST(DriverPanelsTest, ThePricesAreThoseThePanelsShow) {
    TempFolder folder;
    const DriverRun run = runSlime(headlessOn(folder.file("prefs.db")),
                                   "advance 60\npanels\n"
                                   "tap Canvas/Panels/BattlePanel/view/UnitsPanel/UnitScroll\n"
                                   "tap Canvas/BottomBar/btn1\nui\n"
                                   "tap Canvas/BottomBar/btn0\nui\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<JsonValue> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(*parseJson(line));
    ASSERT_EQ(answers.size(), 7u);
    const JsonValue& panels = member(answers[1], "panels");
    const JsonValue& geneUi = member(answers[4], "nodes");
    int shownPrices = 0;
    for (const JsonValue& entry : member(member(panels, "gene"), "entries").items()) {
        if (member(entry, "breed").isNull()) continue;
        const std::string shown = textAt(geneUi, *member(entry, "breed").asString() + "/costtext");
        if (shown == "(not shown)") continue;
        const std::string price = std::to_string(*member(entry, "price").asInt64());
        EXPECT_EQ(shown, "花费Exp：" + groupThousands(price));
        ++shownPrices;
    }
    // Entries without a breed or not drawn are skipped, so without this count the loop could pass
    // having compared nothing.
    EXPECT_GT(shownPrices, 0);
    // Here the price is text, unlike the number in the gene entries, and the button may show more
    // around it.
    const JsonValue& card = member(member(panels, "levelUp"), "cards").items().at(0);
    const std::string button = textAt(
        member(answers[6], "nodes"),
        "Canvas/Panels/BattlePanel/view/UnitsPanel/DetailRow/Frame/DetailScroll/DetailPanel/btn1");
    EXPECT_NE(button.find("花费Exp " + *member(card, "price").asString()), std::string::npos)
        << button;
}

}  // namespace
}  // namespace slime::test
