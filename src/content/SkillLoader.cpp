/*
 * Builds the skill assets in two passes over the entries. The first makes each asset and checks
 * its id; the second turns the excluded ids into pointers, which needs the complete list. Those
 * pointers refer to assets owned by the returned vector, so they hold only while its elements
 * live.
 */
#include "content/SkillLoader.h"

#include "content/DataReader.h"
#include "content/SkillAssetLookup.h"
#include "content/SkillFactory.h"
#include "content/SkillParameters.h"
#include "platform/text/OneLineText.h"
#include "skills/Leiji.h"

namespace slime {

namespace {

std::unique_ptr<unitskillBase> readSkill(const DataEntry& entry) {
    const std::string typeName = entry.text("type");
    const SkillFactory::Type* type = SkillFactory::find(typeName);
    if (type == nullptr) {
        // The next use of type relies on this call not returning.
        entry.fail("type", "unknown skill type " + oneLineQuoted(typeName) +
                               " (known: " + SkillFactory::names() + ")");
    }
    const SkillParameters parameters(entry);
    std::unique_ptr<unitskillBase> skill = type->make(parameters);
    skill->Name = parameters.nonEmptyText("Name");
    skill->BaseID = parameters.nonEmptyText("BaseID");
    if (typeName == "Leiji" && skill->BaseID != Leiji::holdersId) {
        entry.fail("BaseID", "must be \"" + std::string(Leiji::holdersId) +
                                 "\" for Leiji: Fanzhen finds the holders under it");
    }
    skill->Des = parameters.description(type->filled);
    std::vector<std::string_view> known = {"type", "unusebaleskills"};
    // Must follow every read above, since each one adds to the list; the views point into
    // parameters, so nothing may be read through it before onlyFields.
    for (const std::string& field : parameters.fieldsRead()) known.emplace_back(field);
    entry.onlyFields(known);
    return skill;
}

}  // namespace

std::vector<std::unique_ptr<unitskillBase>> SkillLoader::load(const std::string& dir) {
    const DataReader reader(dir, "skills.json");
    const auto entries = reader.entries("BaseID");
    std::vector<std::unique_ptr<unitskillBase>> skills;
    DataReader::UniqueField ids("BaseID", "id");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto skill = readSkill(entries[i]);
        ids.check(entries[i], i, skill->BaseID);
        skills.push_back(std::move(skill));
    }
    // Exclusions may name skills further down the file.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entry i and skill i belong together because the first pass pushes exactly one skill per
        // entry.
        skills[i]->unusebaleskills =
            SkillAssetLookup::findAll(entries[i], "unusebaleskills", skills);
    }
    return skills;
}

}  // namespace slime
