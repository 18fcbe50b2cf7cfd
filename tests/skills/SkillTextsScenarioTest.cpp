#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "battle/BattleTeamRuntime.h"
#include "battle/BossDataRuntime.h"
#include "content/GameContent.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/SqlitePrefsStore.h"
#include "scenes/GameProcessState.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"
#include "support/DriverAnswers.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"
#include "units/UnitDataRuntime.h"
#include "units/unitskillBase.h"

namespace slime {
namespace {

// What a format text shows when one of its placeholders was never filled.
const std::regex unfilled(R"(\{[0-9]+(:[^{}]*)?\})");

bool keptOff(const unitskillBase* speciesSkill, const unitskillBase* skill) {
    if (speciesSkill == nullptr) return false;
    const auto& excluded = speciesSkill->unusebaleskills;
    return skill == speciesSkill ||
           std::find(excluded.begin(), excluded.end(), skill) != excluded.end();
}

// An extra skill the dialog could sell species `i`: the first of the registry, from a place
// that moves with i, that its own skills do not keep off it.
const unitskillBase& extraSkillOf(const GameContent& content, std::size_t i) {
    const UnitDataStatic& species = *content.species[i];
    const auto& usable = content.usableskilllist;
    for (std::size_t k = 0; k < usable.size(); ++k) {
        const unitskillBase* skill = usable[(i + 5 + k) % usable.size()];
        if (!keptOff(species.skill1, skill) && !keptOff(species.skill2, skill)) return *skill;
    }
    ADD_FAILURE() << species.BaseID << " can be offered no extra skill";
    return *usable.front();
}

// A saved game that owns every shipped species, each with an extra skill, fighting the last
// shipped boss with its skills. Returns the shipped content it was made from.
const GameContent& writeFullGame(const std::string& storePath) {
    static const auto content = GameContent::load(SLIME_DATA_DIR);
    GameProcessState::reset();
    BattleTeamRuntime team;
    JsonValue extra = JsonValue::object();
    for (std::size_t i = 0; i < content->species.size(); ++i) {
        const UnitDataStatic& species = *content->species[i];
        team.udrs.push_back(std::make_unique<UnitDataRuntime>(species));
        extra.set(species.BaseID, JsonValue::string(extraSkillOf(*content, i).BaseID));
    }
    std::string error;
    auto store = SqlitePrefsStore::open(storePath, &error);
    EXPECT_NE(store, nullptr) << error;
    store->setInt("firstgameAAA", 1);
    store->setString("BattleTeam", team.logStr());
    store->setString("ExtraSkills", writeJson(extra));
    store->setString("bossdata", writeJson(BossDataRuntime(*content->bosses.back()).toJson()));
    EXPECT_TRUE(store->flush());
    DNADataM::datas.clear();
    GameProcessState::reset();
    return *content;
}

std::vector<std::string> visibleTexts(const JsonValue& uiAnswer) {
    std::vector<std::string> texts;
    const JsonValue* nodes = uiAnswer.find("nodes");
    if (nodes == nullptr) return texts;
    for (const JsonValue& node : nodes->items()) texts.push_back(textAt(node, "text"));
    return texts;
}

bool shows(const std::vector<std::string>& texts, const std::string& part) {
    for (const std::string& text : texts) {
        if (text.find(part) != std::string::npos) return true;
    }
    return false;
}

const std::string detailScroll =
    "Canvas/Panels/BattlePanel/view/UnitsPanel/DetailRow/Frame/DetailScroll";

TEST(SkillTexts, NoOpenedDetailPanelNorHeldBossSkillShowsAnUnfilledPlaceholder) {
    TempFolder folder;
    const std::string storePath = folder.file("prefs.db");
    const GameContent& content = writeFullGame(storePath);
    // The first frame lays the list out. Opening a card aims it at the top of the list, so the
    // next card is in view once the panel closes again.
    std::string commands = "advance 0.05\n";
    for (const auto& species : content.species) {
        // The panel shows its top, then the rest of it once dragged up.
        commands += "tap text:" + species->Name + "\nadvance 0.05\nui\ndrag -400 " + detailScroll +
                    "\nui\ntap text:" + species->Name + "\nadvance 0.05\n";
    }
    for (const BossSkillBase* skill : content.bosses.back()->skills) {
        commands += "press text:" + skill->Name + "\nui\nrelease text:" + skill->Name + "\n";
    }
    const DriverRun run = runSlime(headlessOn(storePath), commands + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<JsonValue> answers = answersOf(run.out);
    ASSERT_EQ(answers.size(),
              1 + content.species.size() * 7 + content.bosses.back()->skills.size() * 3 + 1);
    for (const JsonValue& answer : answers) {
        EXPECT_EQ(answer.find("ok")->asBool(), true) << writeJson(answer);
    }

    std::size_t at = 1;
    for (std::size_t i = 0; i < content.species.size(); ++i) {
        const UnitDataStatic* species = content.species[i].get();
        std::vector<std::string> texts = visibleTexts(answers[at + 2]);
        const std::vector<std::string> below = visibleTexts(answers[at + 4]);
        texts.insert(texts.end(), below.begin(), below.end());
        at += 7;
        // The panel is open: the descriptions of the species skills and the extra skill are in
        // view, at its top or below it.
        EXPECT_TRUE(shows(texts, species->skill1->Name + ":\n")) << species->Name;
        EXPECT_TRUE(shows(texts, species->skill2->Name + ":\n")) << species->Name;
        EXPECT_TRUE(shows(texts, extraSkillOf(content, i).Name + ":\n")) << species->Name;
        for (const std::string& text : texts) {
            EXPECT_FALSE(std::regex_search(text, unfilled)) << species->Name << ": " << text;
        }
    }
    for (const BossSkillBase* skill : content.bosses.back()->skills) {
        const auto texts = visibleTexts(answers[at + 1]);
        at += 3;
        EXPECT_TRUE(shows(texts, skill->Des.substr(0, skill->Des.find('{')))) << skill->Name;
        for (const std::string& text : texts) {
            EXPECT_FALSE(std::regex_search(text, unfilled)) << skill->Name << ": " << text;
        }
    }
}

}  // namespace
}  // namespace slime
