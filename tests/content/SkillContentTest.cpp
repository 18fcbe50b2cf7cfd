/*
 * Checks how skills are tied into the other data files, working on the shipped data rather than on
 * a small made-up set. ChangedData copies the shipped folder and rewrites one file, so a case
 * differs from sound data in one place only. The remaining tests load the shipped folder as it is
 * and check the choice of skills, the texts that spell out numbers, and the first bosses. Changes
 * to the shipped ids, names or entry order can therefore require changes here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "platform/text/TextFormat.h"
#include "skills/NiePan.h"
#include "skills/ShiHuo.h"
#include "support/FileText.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

// A copy of the shipped data folder whose file `name` went through `change`.
class ChangedData {
public:
    // The copy has to come first, as the change reads and rewrites the file inside it.
    // SLIME_DATA_DIR itself is only read.
    ChangedData(const std::string& name, const std::function<JsonValue(JsonValue)>& change) {
        std::filesystem::copy(SLIME_DATA_DIR, dir(), std::filesystem::copy_options::recursive);
        const auto parsed = parseJson(contentOf(dir() + "/" + name));
        EXPECT_TRUE(parsed.has_value()) << name;
        // The old text was parsed into memory above, so emptying the file on opening loses
        // nothing.
        std::ofstream(dir() + "/" + name, std::ios::trunc) << writeJson(change(*parsed));
    }

    std::string dir() const { return folder_.file("data"); }

private:
    TempFolder folder_;
};

// `array` with entry `index` changed by `change`.
JsonValue withEntry(const JsonValue& array, std::size_t index,
                    const std::function<void(JsonValue&)>& change) {
    JsonValue changed = JsonValue::array();
    for (std::size_t i = 0; i < array.size(); ++i) {
        // Each entry is copied before it is changed, so the array passed in stays as it was. An
        // index past the end gives an unchanged copy.
        JsonValue entry = array.items()[i];
        if (i == index) change(entry);
        changed.push_back(std::move(entry));
    }
    return changed;
}

JsonValue texts(std::initializer_list<const char*> items) {
    JsonValue array = JsonValue::array();
    for (const char* item : items) array.push_back(JsonValue::string(item));
    return array;
}

// The expected lines carry ids and names from the shipped files, such as slime04 for entry 3, so
// they hold only while those entries keep their places.
TEST(SkillContent, SkillNamesOfTheOtherFilesAreChecked) {
    const struct {
        const char* file;
        std::function<JsonValue(JsonValue)> change;
        const char* expected;  // after "<folder>/"
    } cases[] = {
        {"species.json",
         [](const JsonValue& all) {
             return withEntry(all, 0,
                              [](JsonValue& e) { e.set("skill1", JsonValue::string("nope")); });
         },
         R"(species.json: entry 0 ("slime01"): field "skill1": no skill has the id "nope")"},
        {"species.json",
         [](const JsonValue& all) {
             // Copies whatever skill1 the shipped entry has, so the case does not depend on which
             // skill that is.
             return withEntry(all, 1, [](JsonValue& e) { e.set("skill2", *e.find("skill1")); });
         },
         R"(species.json: entry 1 ("slime02"): field "skill2": must differ from skill1)"},
        {"species.json",
         [](const JsonValue& all) {
             return withEntry(all, 3, [](JsonValue& e) {
                 e.set("skill1", JsonValue::string("fengqie"));
                 e.set("skill2", JsonValue::string("kuangyan"));
             });
         },
         R"(species.json: entry 3 ("slime04"): field "skill2": "kuangyan" and skill1 "fengqie" are kept apart by unusebaleskills)"},
        {"game.json",
         [](JsonValue game) {
             game.set("usableskilllist", texts({"niepan", "nope"}));
             return game;
         },
         R"(game.json: field "usableskilllist": element 1: no skill has the id "nope")"},
        {"game.json",
         [](JsonValue game) {
             // The repeat is not next to its first use: element 2 is reported against element 0,
             // with another skill between them.
             game.set("usableskilllist", texts({"niepan", "leiji", "niepan"}));
             return game;
         },
         R"(game.json: field "usableskilllist": element 2: is already element 0)"},
        {"bosses.json",
         [](const JsonValue& all) {
             // Boss entries look ids up among the boss skills, so leiji, an ordinary skill, is
             // unknown here.
             return withEntry(all, 2, [](JsonValue& e) { e.set("skills", texts({"leiji"})); });
         },
         R"(bosses.json: entry 2 ("洞穴蝙蝠"): field "skills": no boss skill has the id "leiji")"},
    };
    for (const auto& c : cases) {
        const ChangedData data(c.file, c.change);
        EXPECT_EQ(validateDesignerData(data.dir()), data.dir() + "/" + c.expected);
    }
}

// The exclusion is looked up in both directions, since one skill may list the other without being
// listed in return. The null checks end the test first, because both skills are dereferenced after
// them.
TEST(SkillContent, ShippedSpeciesCarryTwoSkillsThatDoNotExcludeEachOther) {
    const auto content = GameContent::load(SLIME_DATA_DIR);
    for (const auto& species : content->species) {
        ASSERT_NE(species->skill1, nullptr) << species->BaseID;
        ASSERT_NE(species->skill2, nullptr) << species->BaseID;
        const auto& excluded = species->skill1->unusebaleskills;
        EXPECT_EQ(std::count(excluded.begin(), excluded.end(), species->skill2), 0)
            << species->BaseID;
        const auto& back = species->skill2->unusebaleskills;
        EXPECT_EQ(std::count(back.begin(), back.end(), species->skill1), 0) << species->BaseID;
    }
    // A repeated element is a fault of the folder, so equal sizes mean that every skill is usable.
    EXPECT_EQ(content->usableskilllist.size(), content->skills.size());
}

// Two types show their text as written although it spells out their parameters: a designer who
// changes one must change the other.
TEST(SkillContent, ShippedTextsThatSpellOutTheirParametersAgreeWithThem) {
    const auto content = GameContent::load(SLIME_DATA_DIR);
    int checked = 0;
    for (const auto& skill : content->skills) {
        std::vector<std::string> spelled;
        if (const auto* niepan = dynamic_cast<const NiePan*>(skill.get())) {
            // Fractions are shown as percentages: a per of 0.5 is searched for as "50%".
            spelled = {generalText(niepan->time) + "秒", generalText(niepan->per * 100) + "%"};
        } else if (const auto* shihuo = dynamic_cast<const ShiHuo*>(skill.get())) {
            spelled = {generalText(shihuo->ss * 100) + "%", generalText(shihuo->bl) + "倍"};
        } else {
            continue;
        }
        ++checked;
        for (const std::string& part : spelled) {
            EXPECT_NE(skill->Des.find(part), std::string::npos) << skill->BaseID << ": " << part;
        }
    }
    // Without this count the test would pass if neither type were found among the skills.
    EXPECT_EQ(checked, 2);
}

TEST(SkillContent, TheFirstBossesStrikeNobodySoTheStartingSpeciesOnlyMeetsCounterAttacks) {
    const auto content = GameContent::load(SLIME_DATA_DIR);
    // More than six bosses also keeps the last one, at index 6 or above, apart from the six that
    // must have no skills.
    ASSERT_GT(content->bosses.size(), 6U);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(content->bosses[i]->skills.empty()) << i;
    EXPECT_FALSE(content->bosses.back()->skills.empty());
}

}  // namespace
}  // namespace slime
