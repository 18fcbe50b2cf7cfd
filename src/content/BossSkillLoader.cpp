/*
 * Builds one JQZH skill per entry of bossskills.json, in file order. SkillParameters supplies the
 * values, and the fields it reports as read then decide which members the entry may contain. load
 * refuses a repeated BaseID before it keeps the skill.
 */
#include "content/BossSkillLoader.h"

#include "content/DataReader.h"
#include "content/SkillParameters.h"
#include "platform/text/OneLineText.h"
#include "skills/JQZH.h"

namespace slime {

namespace {

// needtime, beilv and goals.
constexpr int jqzhPlaceholders = 3;
// More hits per strike would stall the frame that runs it.
constexpr std::int32_t mostGoals = 1000;

std::unique_ptr<BossSkillBase> readBossSkill(const DataEntry& entry) {
    const std::string type = entry.text("type");
    // Settled before anything else, so an entry of another type is reported by its type and not by
    // a field that JQZH lacks.
    if (type != "JQZH") {
        entry.fail("type", "unknown boss skill type " + oneLineQuoted(type) + " (known: JQZH)");
    }
    const SkillParameters parameters(entry);
    auto skill = std::make_unique<JQZH>();
    skill->Name = parameters.nonEmptyText("Name");
    skill->BaseID = parameters.nonEmptyText("BaseID");
    skill->Des = parameters.description(jqzhPlaceholders);
    skill->needtime = parameters.period("needtime");
    skill->beilv = static_cast<float>(parameters.factor("beilv"));
    skill->goals = parameters.whole("goals", 0, mostGoals);
    skill->ismagic = parameters.flag("ismagic");
    skill->isnear = parameters.flag("isnear");
    // Has to follow the reads above, because onlyFields accepts just what fieldsRead reports at
    // this point. The type is added by hand, as it was read from the entry directly and not
    // through parameters.
    std::vector<std::string_view> known = {"type"};
    for (const std::string& field : parameters.fieldsRead()) known.emplace_back(field);
    entry.onlyFields(known);
    return skill;
}

}  // namespace

std::vector<std::unique_ptr<BossSkillBase>> BossSkillLoader::load(const std::string& dir) {
    const DataReader reader(dir, "bossskills.json");
    const auto entries = reader.entries("BaseID");
    std::vector<std::unique_ptr<BossSkillBase>> skills;
    DataReader::UniqueField ids("BaseID", "id");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto skill = readBossSkill(entries[i]);
        ids.check(entries[i], i, skill->BaseID);
        skills.push_back(std::move(skill));
    }
    return skills;
}

}  // namespace slime
