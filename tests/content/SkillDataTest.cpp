/*
 * Checks the two skill loaders on their own, one for skills.json and one for bossskills.json.
 * Small functions put together the JSON text of an entry and of a list, and a shared check writes
 * that text to a temporary folder, runs the given loader and compares the whole fault message.
 * Sound inputs stand among the faulty ones as cases with an empty expectation. Separate tests read
 * the loaded objects to see that parameters and references between skills arrive. The JSON is
 * joined from raw text so that a case can hold any wrong type or extra field.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/BossSkillLoader.h"
#include "content/DataError.h"
#include "content/SkillLoader.h"
#include "skills/JQZH.h"
#include "skills/NiePan.h"
#include "skills/Shunshan.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

// One input and the outcome it should have. The fault leaves out the path, because the temporary
// folder is known only once the case runs.
struct Case {
    std::string json;
    std::string fault;  // after "<folder>/<file>: "; empty when the file is sound
};

// The fault the loader `load` reports for `json` as the file `name`, or "" when it loads.
template <class Load>
std::string faultOf(const std::string& name, const std::string& json, Load load,
                    std::string& prefix) {
    TempFolder folder;
    std::ofstream(folder.file(name)) << json;
    // Set before the loader runs, so the caller has it whether or not a fault is thrown. The
    // folder is gone when this function returns, but only its path as text is needed.
    prefix = folder.file(name) + ": ";
    try {
        // The loaded assets are dropped at once; only a DataError counts as a fault message, and
        // other exceptions pass through and fail the test.
        load(folder.path().string());
    } catch (const DataError& fault) {
        return fault.what();
    }
    return "";
}

void expectFaults(const std::string& name, const std::vector<Case>& cases, auto load) {
    for (const Case& c : cases) {
        std::string prefix;
        const std::string fault = faultOf(name, c.json, load, prefix);
        // A sound case expects an empty message without the path, so the prefix is added only when
        // a fault is expected. The JSON is printed on failure to show which case it was.
        EXPECT_EQ(fault, c.fault.empty() ? "" : prefix + c.fault) << c.json;
    }
}

// One skill entry of `type` with `rest` (further members, with a leading comma).
std::string skill(const std::string& type, const std::string& id, const std::string& des,
                  const std::string& rest = "", const std::string& unusable = "[]") {
    // The parts are inserted as they are, without escaping, so a quote or backslash in them has to
    // be valid JSON already. For example, type Yantu with the rest ,"jg":-5 ends in
    // "unusebaleskills":[],"jg":-5}.
    return R"({"type":")" + type + R"(","Name":"技能","BaseID":")" + id + R"(","Des":")" + des +
           R"(","unusebaleskills":)" + unusable + rest + "}";
}

std::string list(const std::vector<std::string>& entries) {
    std::string text = "[";
    // The text holds just the bracket before the first entry, so its length of 1 means that no
    // comma is due yet. No entries at all give "[]".
    for (const std::string& entry : entries) text += (text.size() > 1 ? "," : "") + entry;
    return text + "]";
}

TEST(SkillData, FaultsOfSkillsJsonNameTheEntryAndTheField) {
    // A sound set of NiePan parameters, used by the good case and by the one that adds a misspelt
    // field, so that only the extra field can be wrong there.
    const std::string niepan = R"(,"time":30,"per":0.5)";
    // The descriptions go through their own rules. Shifu fills {0} and {1}, so {2} is refused;
    // doubled braces stand for a shown brace, so "{{{1}}}" is a shown brace, the value and a shown
    // brace. Zirun's text is shown unchanged and may hold no brace at all. In the exclusion case
    // "zr" names itself at element 0 without a fault, and the unknown id at element 1 is the one
    // reported.
    expectFaults(
        "skills.json",
        {
            {list({skill("NiePan", "np", "{0}:{1:N0}", niepan), skill("ClickSkill", "c", "点击")}),
             ""},
            {list({skill("ClickSkill", "a", ""), skill("Fanzhen", "a", "")}),
             R"(entry 1 ("a"): field "BaseID": is already the id of entry 0)"},
            {list({skill("NiePan", "np", "", R"(,"time":0,"per":0.5)")}),
             R"(entry 0 ("np"): field "time": must be a period in seconds from 0.1 to 86400)"},
            {list({skill("Yantu", "yt", "", R"(,"jg":-5)")}),
             R"(entry 0 ("yt"): field "jg": must be a period in seconds from 0.1 to 86400)"},
            {list({skill("Shunshan", "ss", "", R"(,"bl":0,"jl":0.5)")}),
             R"(entry 0 ("ss"): field "bl": must be a whole number from 1 to 1000000)"},
            {list({skill("Shunshan", "ss", "", R"(,"bl":3,"jl":1.5)")}),
             R"(entry 0 ("ss"): field "jl": must be a fraction from 0 to 1)"},
            {list({skill("ShiHuo", "sh", "", R"(,"bl":1.5)")}),
             R"(entry 0 ("sh"): field "ss": missing)"},
            {list({skill("NiePan", "np", "", niepan + R"(,"tme":3)")}),
             R"(entry 0 ("np"): field "tme": unknown field)"},
            {list({skill("Leiji", "lightning", "")}),
             R"(entry 0 ("lightning"): field "BaseID": must be "leiji" for Leiji: Fanzhen finds the holders under it)"},
            {list({skill("Shifu", "sf", "{2}", R"(,"bl":20)")}),
             R"(entry 0 ("sf"): field "Des": uses {2}, but this skill fills only {0} to {1})"},
            {list({skill("Shifu", "sf", "{1:X4}", R"(,"bl":20)")}),
             R"(entry 0 ("sf"): field "Des": uses {1:X4}, whose number form is unknown)"},
            {list({skill("Shifu", "sf", "{1", R"(,"bl":20)")}),
             R"(entry 0 ("sf"): field "Des": has a lone '{' at byte 0 (write it twice to show it))"},
            {list({skill("Shifu", "sf", "{{{1}}}", R"(,"bl":20)")}), ""},
            {list({skill("Zirun", "zr", "每{0}秒")}),
             R"(entry 0 ("zr"): field "Des": is shown as written and may not hold '{' or '}')"},
            {list({skill("Zirun", "zr", "", "", R"(["zr","gone"])")}),
             R"(entry 0 ("zr"): field "unusebaleskills": element 1: no skill has the id "gone")"},
            {list({R"({"type":"Zirun","Name":"","BaseID":"zr","Des":"","unusebaleskills":[]})"}),
             R"(entry 0 ("zr"): field "Name": must not be empty)"},
        },
        [](const std::string& dir) { SkillLoader::load(dir); });
}

TEST(SkillData, AnUnknownTypeNamesTheKnownOnes) {
    std::string prefix;
    const std::string fault = faultOf(
        "skills.json", list({skill("Nope", "x", "")}),
        [](const std::string& dir) { SkillLoader::load(dir); }, prefix);
    // Only the beginning is compared, up to the first known type, so the list of types can grow
    // without a change here.
    EXPECT_EQ(
        fault.rfind(
            prefix +
                R"(entry 0 ("x"): field "type": unknown skill type "Nope" (known: ClickSkill, )",
            0),
        0U)
        << fault;
    // A second name further on shows that the message lists more than the first known type.
    EXPECT_NE(fault.find("ZiTiFanZhi"), std::string::npos) << fault;
}

// The first skill excludes "np", which stands after it in the file, so the loader has to link
// exclusions once all entries are known.
TEST(SkillData, ParametersAndExclusionsReachTheAssets) {
    TempFolder folder;
    std::ofstream(folder.file("skills.json"))
        << list({skill("Shunshan", "ss", "{1}/{2}", R"(,"bl":3,"jl":0.25)", R"(["np"])"),
                 skill("NiePan", "np", "", R"(,"time":12.5,"per":0.75)")});
    const auto skills = SkillLoader::load(folder.path().string());
    ASSERT_EQ(skills.size(), 2U);
    const auto* shunshan = dynamic_cast<const Shunshan*>(skills[0].get());
    const auto* niepan = dynamic_cast<const NiePan*>(skills[1].get());
    // The casts give null when the loader made another type, so both are checked before the fields
    // are read.
    ASSERT_NE(shunshan, nullptr);
    ASSERT_NE(niepan, nullptr);
    // The fractions here, 0.25, 12.5 and 0.75, are exact in binary, so plain equality holds even
    // where a field is a float.
    EXPECT_EQ(shunshan->bl, 3);
    EXPECT_EQ(shunshan->jl, 0.25);
    EXPECT_EQ(shunshan->Des, "{1}/{2}");
    // Compares addresses: the exclusion points at the second loaded skill itself.
    EXPECT_EQ(shunshan->unusebaleskills, std::vector<const unitskillBase*>{niepan});
    EXPECT_EQ(niepan->time, 12.5F);
    EXPECT_EQ(niepan->per, 0.75);
}

// The rest again starts with a comma and carries all parameters. The type has a default because
// only the unknown-type case needs another one.
std::string bossSkill(const std::string& id, const std::string& rest,
                      const std::string& type = "JQZH") {
    return R"({"type":")" + type + R"(","Name":"重踏","BaseID":")" + id + R"(","Des":"每{0}秒")" +
           rest + "}";
}

TEST(SkillData, FaultsOfBossSkillsJsonNameTheEntryAndTheField) {
    // Holds every parameter of a JQZH skill with a valid value. The cases that spoil a parameter
    // write the whole set again with one value changed, such as goals of 1001, just above the
    // limit of 1000.
    const std::string sound =
        R"(,"needtime":10,"beilv":1.5,"goals":3,"ismagic":false,"isnear":true)";
    expectFaults(
        "bossskills.json",
        {
            {list({bossSkill("a", sound), bossSkill("b", sound)}), ""},
            {list({bossSkill("a", sound, "Strike")}),
             R"(entry 0 ("a"): field "type": unknown boss skill type "Strike" (known: JQZH))"},
            {list({bossSkill("a", sound), bossSkill("a", sound)}),
             R"(entry 1 ("a"): field "BaseID": is already the id of entry 0)"},
            {list({bossSkill(
                 "a", R"(,"needtime":0,"beilv":1.5,"goals":3,"ismagic":false,"isnear":true)")}),
             R"(entry 0 ("a"): field "needtime": must be a period in seconds from 0.1 to 86400)"},
            {list({bossSkill(
                 "a", R"(,"needtime":10,"beilv":-1,"goals":3,"ismagic":false,"isnear":true)")}),
             R"(entry 0 ("a"): field "beilv": must be a factor from 0 to 1000000)"},
            {list({bossSkill(
                 "a", R"(,"needtime":10,"beilv":1,"goals":1001,"ismagic":false,"isnear":true)")}),
             R"(entry 0 ("a"): field "goals": must be a whole number from 0 to 1000)"},
            {list({bossSkill("a",
                             R"(,"needtime":10,"beilv":1,"goals":3,"ismagic":0,"isnear":true)")}),
             R"(entry 0 ("a"): field "ismagic": expected true or false)"},
            {list({bossSkill("a", sound + R"(,"period":3)")}),
             R"(entry 0 ("a"): field "period": unknown field)"},
        },
        [](const std::string& dir) { BossSkillLoader::load(dir); });
}

// The two flags are given opposite values, so a loader that mixed them up would be noticed.
TEST(SkillData, BossSkillParametersReachTheAsset) {
    TempFolder folder;
    std::ofstream(folder.file("bossskills.json")) << list({bossSkill(
        "a", R"(,"needtime":12.5,"beilv":1.5,"goals":3,"ismagic":true,"isnear":false)")});
    const auto skills = BossSkillLoader::load(folder.path().string());
    ASSERT_EQ(skills.size(), 1U);
    // The loader returns the skills as their base type, so the cast both proves the type and gives
    // access to the parameters.
    const auto* strike = dynamic_cast<const JQZH*>(skills[0].get());
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->Name, "重踏");
    EXPECT_EQ(strike->needtime, 12.5F);
    EXPECT_EQ(strike->beilv, 1.5F);
    EXPECT_EQ(strike->goals, 3);
    EXPECT_TRUE(strike->ismagic);
    EXPECT_FALSE(strike->isnear);
}

}  // namespace
}  // namespace slime
