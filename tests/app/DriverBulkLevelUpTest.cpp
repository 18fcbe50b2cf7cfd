#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/numbers/BigInteger.h"
#include "support/DriverAnswers.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

const std::string panel =
    "Canvas/Panels/BattlePanel/view/UnitsPanel/DetailRow/Frame/DetailScroll/"
    "DetailPanel/";
const std::string firstCard = "Canvas/Panels/BattlePanel/view/UnitsPanel/UnitScroll";

// What a run of the late game leaves: the roster, the experience and the level history of the
// `state` answer, and the texts of the `ui SEL` answers.
struct LateRun {
    JsonValue roster;
    JsonValue exp;
    JsonValue history;
    std::vector<std::string> shown;
};

JsonValue memberOf(const JsonValue& object, const char* name) {
    const JsonValue* found = object.find(name);
    return found != nullptr ? *found : JsonValue();
}

// The late game's first card opened, then `script`, then `state`; each run on a store of its own.
LateRun runLate(const TempFolder& folder, const std::string& name, const std::string& script) {
    const std::string store = folder.file(name + ".db");
    EXPECT_EQ(runProgram({SLIME_LATE_STORE, store}, "").status, 0);
    const DriverRun run =
        runSlime(headlessOn(store), "tap " + firstCard + "\n" + script + "state\n");
    EXPECT_EQ(run.status, 0) << run.err;
    LateRun late;
    for (const JsonValue& answer : answersOf(run.out)) {
        if (const JsonValue* nodes = answer.find("nodes"); nodes != nullptr && nodes->size() > 0) {
            late.shown.push_back(textAt(nodes->items()[0], "text"));
        }
        const JsonValue state = stateOf(answer);
        if (state.isNull()) continue;
        late.roster = memberOf(state, "roster");
        late.exp = memberOf(state, "Exp");
        late.history = memberOf(state, "hislvdic");
    }
    return late;
}

std::string repeated(const std::string& line, std::int64_t times) {
    std::string lines;
    for (std::int64_t i = 0; i < times; ++i) lines += line;
    return lines;
}

// "…\n 升N级  花费Exp P" (the `ui` text, without its markup): N and P.
void readOffer(const std::string& caption, std::int64_t& levels, BigInteger& price) {
    const std::string up = "\n 升";
    const std::string cost = "花费Exp ";
    levels = std::stoll(caption.substr(caption.find(up) + up.size()));
    price = BigInteger::parse(caption.substr(caption.find(cost) + cost.size())).value_or(-1);
}

BigInteger expOf(const JsonValue& exp) {
    if (const std::string* text = exp.asString()) return BigInteger::parse(*text).value_or(-1);
    return BigInteger(exp.asInt64().value_or(-1));
}

// On the late game, a tap of ×10 or 最大 shows and charges the sum of the single level-ups'
// prices and leaves the roster that many single taps leave.
TEST(DriverBulkLevelUp, ABulkTapIsThatManySingleTapsOfAnotherRun) {
    const struct {
        const char* button;
        const char* levelUp;
        std::int64_t levels;  // 0: as many as the experience pays
    } cases[] = {{"bulk10", "btn1", 10}, {"bulkMax", "btn2", 0}};
    TempFolder folder;
    for (const auto& c : cases) {
        const LateRun bulk = runLate(folder, std::string(c.button) + "-bulk",
                                     "tap " + panel + c.button + "\nui " + panel + c.levelUp +
                                         "\ntap " + panel + c.levelUp + "\n");
        ASSERT_EQ(bulk.shown.size(), 1U) << c.button;
        std::int64_t levels = 0;
        BigInteger price;
        readOffer(bulk.shown[0], levels, price);
        if (c.levels > 0) {
            EXPECT_EQ(levels, c.levels) << bulk.shown[0];
        } else {
            EXPECT_GT(levels, 100) << bulk.shown[0];
        }
        const LateRun singles = runLate(folder, std::string(c.button) + "-singles",
                                        repeated("tap " + panel + c.levelUp + "\n", levels));

        EXPECT_EQ(bulk.roster, singles.roster) << c.button;
        EXPECT_EQ(bulk.exp, singles.exp) << c.button;
        EXPECT_EQ(bulk.history, singles.history) << c.button;
        // The late game starts with 10^24 experience, and taps take no game time.
        EXPECT_EQ(price, *BigInteger::parse("1000000000000000000000000") - expOf(singles.exp))
            << bulk.shown[0];
    }
}

// Held for 1.1 s, a level-up button buys at 0.4, 0.55, 0.7, 0.85 and 1.0 s; letting go buys
// nothing more. A tap of the switch's ×1 keeps one level a tap.
TEST(DriverBulkLevelUp, AHeldButtonBuysOnUntilReleased) {
    TempFolder folder;
    const LateRun held = runLate(
        folder, "held",
        "tap " + panel + "bulk1\npress " + panel + "btn1\nadvance 1.1\nrelease\nadvance 1\n");
    const JsonValue& first = held.roster.items().at(0);
    EXPECT_EQ(numberAt(first, "lv1"), 51 + 5);
    EXPECT_EQ(numberAt(first, "lv2"), 51);
}

// The switch's choice stays when the panel closes and opens below another card.
TEST(DriverBulkLevelUp, TheChoiceStaysForTheNextCard) {
    TempFolder folder;
    const LateRun run = runLate(folder, "next",
                                "tap " + panel + "bulk100\ntap " + firstCard + "\ntap " +
                                    firstCard + "[1]\nui " + panel + "btn2\n");
    ASSERT_EQ(run.shown.size(), 1U);
    EXPECT_NE(run.shown[0].find("\n 升100级  花费Exp "), std::string::npos) << run.shown[0];
}

}  // namespace
}  // namespace slime
