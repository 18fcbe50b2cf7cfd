/*
 * Checks the validation of a whole data folder, where a sound folder gives no value and a faulty
 * one gives a single line naming the place. DataFolder holds a small sound set of files in memory;
 * a test changes one part, writes the folder out and compares the reported line. The files refer
 * to each other by id and by count, so a change to one default may need a matching change in
 * another. The last test turns to the shipped data and checks that its species form a rising
 * ladder of price and strength.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "content/GameContent.h"
#include "platform/json/JsonWriter.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

// The entry has no skill1 or skill2, which are optional: a species without them loads with a null
// skill1. Other fields are required, as the case that drops attacktime shows.
JsonValue species(const std::string& id, const std::string& name, const std::string& sprite) {
    return JsonValue::object({
        {"Name", JsonValue::string(name)},
        {"defaultAttackAbility", JsonValue::number(std::int64_t{8})},
        {"defaultLiveAbility", JsonValue::number(std::int64_t{10})},
        {"levelhard", JsonValue::number(std::int64_t{1})},
        {"fanzhiHard", JsonValue::number(1.0)},
        {"atkType", JsonValue::number(std::int64_t{0})},
        {"BaseID", JsonValue::string(id)},
        {"sprite", JsonValue::string(sprite)},
        {"atkgrow", JsonValue::number(std::int64_t{0})},
        {"livegrow", JsonValue::number(std::int64_t{0})},
        {"attacktime", JsonValue::number(1.5)},
        {"buycost", JsonValue::number(std::int64_t{0})},
    });
}

JsonValue arrayOf(const std::vector<JsonValue>& elements) {
    JsonValue array = JsonValue::array();
    for (const auto& element : elements) array.push_back(element);
    return array;
}

// Builds a new object from the members that are kept, in the order they are visited. A field that
// is not there leaves a plain copy.
JsonValue without(const JsonValue& object, const std::string& field) {
    JsonValue copy = JsonValue::object();
    for (const auto& [name, value] : object.members()) {
        if (name != field) copy.set(name, value);
    }
    return copy;
}

// A sound data folder of two species, changed by `change` before it is written.
struct DataFolder {
    // Two entries are the least that lets a duplicate id or name be tested. Their ids are repeated
    // in udslist below, so renaming one here without the other makes the default folder faulty.
    std::vector<JsonValue> entries{species("slime01", "绿史莱姆", "slime_green.png"),
                                   species("slime02", "水史莱姆", "slime_water.png")};
    std::string speciesText;  // when set, written instead of the entries
    // The number of captions must equal the number of targets, here one of each, so a case that
    // lengthens one list alone gets the fault about the count.
    JsonValue game = JsonValue::object(
        {{"udslist", arrayOf({JsonValue::string("slime01"), JsonValue::string("slime02")})},
         {"usableskilllist", JsonValue::array()},
         {"ctcolors", arrayOf({JsonValue::string("#808080"), JsonValue::string("#2e8b3a")})},
         {"guideList", arrayOf({JsonValue::string("Canvas/BottomBar/btn1")})},
         {"guideCaptions", arrayOf({JsonValue::string("点击基因")})}});
    // Two entry kinds are enough for the boss written by writeTo, whose CitiaoNum of 1 may not
    // exceed the number of kinds.
    std::string citiaoText = R"([{"id":"近战伤害提升","expgain":1,"jiacheng":0.02},)"
                             R"({"id":"远程伤害提升","expgain":0.5,"jiacheng":0.02}])";
    std::vector<std::string> pictures;  // files put in sprites/

    // at throws on an index past the end, so a mistyped case fails instead of writing outside the
    // list.
    JsonValue& entry(std::size_t i) { return entries.at(i); }

    // Writes all six JSON files, since a missing one is a fault of its own and would hide the one
    // under test. The streams are temporaries, closed at the end of their statements, so the files
    // are complete on return.
    void writeTo(const TempFolder& folder) const {
        std::ofstream(folder.file("species.json"))
            << (speciesText.empty() ? writeJson(arrayOf(entries)) : speciesText);
        std::ofstream(folder.file("game.json")) << writeJson(game);
        // With no skills defined, any skill id in species.json is unknown, which the "unknown
        // skill" case relies on.
        std::ofstream(folder.file("skills.json")) << "[]";
        std::ofstream(folder.file("bossskills.json")) << "[]";
        std::ofstream(folder.file("citiao.json")) << citiaoText;
        // The boss is the same for each case. It becomes faulty only through another file, as when
        // citiao.json is emptied and its CitiaoNum of 1 exceeds 0 kinds.
        std::ofstream(folder.file("bosses.json"))
            << R"([{"Name":"草丛哥布林","defaultAttackAbility":1,"defaultMagicAbility":0,)"
               R"("maxLife":"300","sprite":"boss_goblin.png","ExpGain":1,"bossid":0,)"
               R"("coindrop":100,"skills":[],"CitiaoNum":1,"minquality":0,"maxquality":1}])";
        // Without pictures no sprites folder is made, and the default species then pass although
        // their picture files do not exist. Once pictures are listed, the ones named by the
        // entries are looked for.
        if (!pictures.empty()) {
            std::filesystem::create_directories(folder.path() / "sprites");
            for (const auto& picture : pictures)
                std::ofstream((folder.path() / "sprites" / picture).string()) << "png";
        }
    }
};

TEST(DesignerData, ASoundFolderLoadsInFileOrder) {
    TempFolder folder;
    DataFolder().writeTo(folder);
    EXPECT_EQ(validateDesignerData(folder.path().string()), std::nullopt);
    const auto content = GameContent::load(folder.path().string());
    ASSERT_EQ(content->species.size(), 2u);
    const UnitDataStatic& first = *content->species[0];
    EXPECT_EQ(first.BaseID, "slime01");
    EXPECT_EQ(first.Name, "绿史莱姆");
    EXPECT_EQ(first.defaultAttackAbility, 8);
    // 1.5 has an exact binary form, so comparing the float for equality is sound.
    EXPECT_EQ(first.attacktime, 1.5f);
    EXPECT_EQ(first.skill1, nullptr);
    ASSERT_EQ(content->udslist.size(), 2u);
    // The starting list points at the very objects that species owns, so it is valid only as long
    // as the content is.
    EXPECT_EQ(content->udslist[0], content->species[0].get());
}

TEST(DesignerData, EachFaultIsOneLineNamingFileEntryAndField) {
    // The entry label shows the id as it stands after the change: the second species given the id
    // slime01 is reported as entry 1 ("slime01"). When the id itself is missing, the label is the
    // index alone. For duplicates the fault falls on the later entry and names the earlier one by
    // index.
    const struct {
        const char* what;
        std::function<void(DataFolder&)> change;
        const char* expected;  // after "<folder>/"
    } cases[] = {
        {"duplicate id",
         [](DataFolder& d) { d.entry(1).set("BaseID", JsonValue::string("slime01")); },
         R"(species.json: entry 1 ("slime01"): field "BaseID": is already the id of entry 0)"},
        {"duplicate name",
         [](DataFolder& d) { d.entry(1).set("Name", JsonValue::string("绿史莱姆")); },
         R"(species.json: entry 1 ("slime02"): field "Name": is already the name of entry 0)"},
        {"missing field", [](DataFolder& d) { d.entry(1) = without(d.entry(1), "attacktime"); },
         R"(species.json: entry 1 ("slime02"): field "attacktime": missing)"},
        {"wrong type",
         [](DataFolder& d) { d.entry(0).set("attacktime", JsonValue::string("fast")); },
         R"(species.json: entry 0 ("slime01"): field "attacktime": expected a number)"},
        {"fraction for an integer",
         [](DataFolder& d) { d.entry(0).set("levelhard", JsonValue::number(1.5)); },
         R"(species.json: entry 0 ("slime01"): field "levelhard": expected a whole number in the 64-bit range)"},
        {"zero attack interval",
         [](DataFolder& d) { d.entry(0).set("attacktime", JsonValue::number(0.0)); },
         R"(species.json: entry 0 ("slime01"): field "attacktime": must be above 0 and at most 3600)"},
        {"negative price",
         [](DataFolder& d) { d.entry(1).set("buycost", JsonValue::number(std::int64_t{-1})); },
         R"(species.json: entry 1 ("slime02"): field "buycost": must not be negative)"},
        {"attack type",
         [](DataFolder& d) { d.entry(1).set("atkType", JsonValue::number(std::int64_t{2})); },
         R"(species.json: entry 1 ("slime02"): field "atkType": must be 0 (melee) or 1 (ranged))"},
        {"misspelt field",
         [](DataFolder& d) { d.entry(0).set("atkgorw", JsonValue::number(std::int64_t{1})); },
         R"(species.json: entry 0 ("slime01"): field "atkgorw": unknown field)"},
        {"unknown skill",
         [](DataFolder& d) { d.entry(0).set("skill1", JsonValue::string("NiePan")); },
         R"(species.json: entry 0 ("slime01"): field "skill1": no skill has the id "NiePan")"},
        {"sprite path",
         [](DataFolder& d) { d.entry(0).set("sprite", JsonValue::string("../Slime.PNG")); },
         R"(species.json: entry 0 ("slime01"): field "sprite": "../Slime.PNG" is not a picture name of the form [a-z0-9_]+.png)"},
        {"no id to show", [](DataFolder& d) { d.entry(1) = without(d.entry(1), "BaseID"); },
         R"(species.json: entry 1: field "BaseID": missing)"},
        {"entry not an object", [](DataFolder& d) { d.speciesText = R"([1])"; },
         R"(species.json: entry 0: expected an object)"},
        {"not an array", [](DataFolder& d) { d.speciesText = R"({"Name":"x"})"; },
         R"(species.json: expected an array of entries)"},
        {"empty list", [](DataFolder& d) { d.speciesText = "[]"; },
         R"(species.json: expected at least one species)"},
        {"unknown starting species",
         [](DataFolder& d) { d.game.set("udslist", arrayOf({JsonValue::string("slime09")})); },
         R"(game.json: field "udslist": element 0: no species has the id "slime09")"},
        {"empty species list in game",
         [](DataFolder& d) { d.game.set("udslist", JsonValue::array()); },
         R"(game.json: field "udslist": needs at least the starting species)"},
        {"bonus name outside the table",
         [](DataFolder& d) { d.citiaoText = R"([{"id":"暴击","expgain":1,"jiacheng":0.1}])"; },
         R"(citiao.json: entry 0 ("暴击"): field "id": "暴击" is not one of the ten bonus names)"},
        {"entry kind twice",
         [](DataFolder& d) {
             // The two literals join into one array of two entries. They differ in jiacheng but
             // share the id, and the id alone makes the second a duplicate.
             d.citiaoText = R"([{"id":"金币消耗减少","expgain":1,"jiacheng":0.1},)"
                            R"({"id":"金币消耗减少","expgain":1,"jiacheng":0.2}])";
         },
         R"(citiao.json: entry 1 ("金币消耗减少"): field "id": is already the id of entry 0)"},
        {"negative bonus",
         [](DataFolder& d) {
             d.citiaoText = R"([{"id":"金币消耗减少","expgain":1,"jiacheng":-0.1}])";
         },
         R"(citiao.json: entry 0 ("金币消耗减少"): field "jiacheng": must be a number from 0 to 1000000)"},
        {"more entries than kinds", [](DataFolder& d) { d.citiaoText = "[]"; },
         R"(bosses.json: entry 0 ("草丛哥布林"): field "CitiaoNum": asks for more entries than the 0 entry kinds of citiao.json)"},
        {"no entry colour", [](DataFolder& d) { d.game.set("ctcolors", JsonValue::array()); },
         R"(game.json: field "ctcolors": needs at least one colour)"},
        {"empty tutorial target",
         [](DataFolder& d) {
             d.game.set("guideList", arrayOf({JsonValue::string("Canvas"), JsonValue::string("")}));
         },
         R"(game.json: field "guideList": element 1: an empty path)"},
        {"a tutorial target without its caption",
         [](DataFolder& d) {
             // Two targets face the single default caption. Both paths are the same, and the count
             // is still the fault reported.
             d.game.set("guideList",
                        arrayOf({JsonValue::string("Canvas"), JsonValue::string("Canvas")}));
         },
         R"(game.json: field "guideCaptions": holds 1 captions for the 2 targets)"},
        {"empty tutorial caption",
         [](DataFolder& d) { d.game.set("guideCaptions", arrayOf({JsonValue::string("")})); },
         R"(game.json: field "guideCaptions": element 0: an empty caption)"},
        {"entry colour by name",
         [](DataFolder& d) { d.game.set("ctcolors", arrayOf({JsonValue::string("red")})); },
         R"(game.json: field "ctcolors": element 0: "red" is not a colour "#rrggbb")"},
    };
    // A fresh folder and fresh data for each case keep a change from leaking into the next one.
    for (const auto& c : cases) {
        TempFolder folder;
        DataFolder data;
        c.change(data);
        data.writeTo(folder);
        const auto fault = validateDesignerData(folder.path().string());
        // An assertion that ends the test, because the lines below dereference the fault.
        ASSERT_TRUE(fault.has_value()) << c.what;
        // The whole line is compared, not a part of it, so a change in the wording of a message
        // must be made here too.
        EXPECT_EQ(*fault, folder.path().string() + "/" + c.expected) << c.what;
        EXPECT_EQ(fault->find('\n'), std::string::npos) << c.what;
    }
}

TEST(DesignerData, MissingOrBrokenFilesAreNamed) {
    TempFolder folder;
    const std::string dir = folder.path().string();
    // The folder is still empty, so several files are missing at once. skills.json is the one
    // named, which fixes it as the first missing file to be reported.
    EXPECT_EQ(validateDesignerData(dir),
              folder.file("skills.json") + ": cannot be opened (missing or unreadable)");
    DataFolder().writeTo(folder);
    // Opening the stream for output empties the sound game.json just written, leaving an array and
    // an object that are not closed. The other files stay sound, so the fault can only come from
    // this one.
    std::ofstream(folder.file("game.json")) << "{\"udslist\": [";
    const auto fault = validateDesignerData(dir);
    ASSERT_TRUE(fault.has_value());
    // rfind with position 0 matches only at the start, so this asks whether the line begins with
    // the file and "not JSON". The parser's own detail that follows is left open.
    EXPECT_EQ(fault->rfind(folder.file("game.json") + ": not JSON: ", 0), 0u) << *fault;
}

TEST(DesignerData, SpritesMustExistOnceTheFolderHoldsPictures) {
    TempFolder folder;
    DataFolder data;
    // The green slime and the boss have their pictures, but the water slime does not, so the one
    // fault left is that of entry 1.
    data.pictures = {"slime_green.png", "boss_goblin.png"};
    data.writeTo(folder);
    EXPECT_EQ(validateDesignerData(folder.path().string()),
              folder.file("species.json") +
                  R"(: entry 1 ("slime02"): field "sprite": "slime_water.png" is not in )" +
                  (folder.path() / "sprites").string());
    // The sprites folder exists by now, as a stream creates a file but not its folder. With the
    // third picture in place the same data becomes sound.
    std::ofstream(folder.file("sprites/slime_water.png")) << "png";
    EXPECT_EQ(validateDesignerData(folder.path().string()), std::nullopt);
}

TEST(ShippedDesignerData, IsSoundAndEachSpeciesIsTheNextGoal) {
    const std::string dir = SLIME_DATA_DIR;
    // Checked before loading, so a fault in the shipped files ends the test here with its message
    // shown.
    ASSERT_EQ(validateDesignerData(dir), std::nullopt);
    const auto content = GameContent::load(dir);
    const auto& list = content->species;
    ASSERT_GE(list.size(), 12u);
    EXPECT_EQ(content->udslist.front(), list.front().get());
    EXPECT_EQ(list.front()->buycost, 0);
    std::set<std::string> sprites;
    // The level-up difficulty is not in the ladder: the gene species levels slowly for the large
    // reborn reward that difficulty brings.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Collected before the first species is skipped, so that its picture counts as well. The
        // set drops repeats, and its size equals that of the list only if no two species share a
        // picture.
        sprites.insert(list[i]->sprite);
        if (i == 0) continue;
        const UnitDataStatic& before = *list[i - 1];
        const UnitDataStatic& next = *list[i];
        // Strictly above, so two species at the same price fail too. The id printed is that of the
        // later species of the pair.
        EXPECT_GT(next.buycost, before.buycost) << next.BaseID;
        EXPECT_GT(next.fanzhiHard, before.fanzhiHard) << next.BaseID;
        EXPECT_GT(next.defaultAttackAbility, before.defaultAttackAbility) << next.BaseID;
    }
    EXPECT_EQ(sprites.size(), list.size());
    // The bound is 10^14, far beyond 32 bits, so prices need a 64-bit type.
    EXPECT_GE(list.back()->buycost, 100'000'000'000'000);
}

}  // namespace
}  // namespace slime
