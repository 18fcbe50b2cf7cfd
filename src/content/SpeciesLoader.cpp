/*
 * Turns the entries of species.json into UnitDataStatic definitions, in file order, ending at the
 * first fault. load takes each entry through readSpecies, which checks and fills one definition
 * from that entry alone, and then through the uniqueness checks, which compare it with the entries
 * before it. The skills must be loaded beforehand: a definition keeps plain pointers into that
 * list, so the list has to outlive the species returned here.
 */
#include "content/SpeciesLoader.h"

#include <algorithm>

#include "content/DataReader.h"
#include "content/SkillAssetLookup.h"
#include "content/SpriteCheck.h"
#include "platform/text/OneLineText.h"
#include "units/unitskillBase.h"

namespace slime {

namespace {

std::int64_t atLeastZero(const DataEntry& entry, const char* field) {
    const std::int64_t value = entry.int64(field);
    if (value < 0) {
        entry.fail(field, "must not be negative");
    }
    return value;
}

double aboveZero(const DataEntry& entry, const char* field, double largest) {
    const double value = entry.number(field);
    // Written as !(value > 0) so that a NaN, for which every comparison is false, is refused along
    // with zero and negatives.
    if (!(value > 0) || value > largest) {
        // The cast drops the decimals std::to_string gives a double: a limit of 3600 reads "3600",
        // not "3600.000000".
        entry.fail(field, "must be above 0 and at most " +
                              std::to_string(static_cast<long long>(largest)));
    }
    return value;
}

// Whether `skill` names `other` among the skills it keeps off its species.
bool excludes(const unitskillBase* skill, const unitskillBase* other) {
    if (skill == nullptr || other == nullptr) return false;
    // Compares addresses, not BaseIDs, which works because both skills come from the same list.
    // The answer is one-way, so readSpecies asks in both directions.
    return std::find(skill->unusebaleskills.begin(), skill->unusebaleskills.end(), other) !=
           skill->unusebaleskills.end();
}

std::unique_ptr<UnitDataStatic> readSpecies(
    const DataEntry& entry, const SpriteCheck& sprites,
    const std::vector<std::unique_ptr<unitskillBase>>& skills) {
    // A field that is read below must also be named here, or entries that use it are refused.
    entry.onlyFields({"Name", "defaultAttackAbility", "defaultLiveAbility", "levelhard",
                      "fanzhiHard", "atkType", "skill1", "skill2", "BaseID", "sprite", "atkgrow",
                      "livegrow", "attacktime", "buycost"});
    auto species = std::make_unique<UnitDataStatic>();
    species->Name = entry.text("Name");
    if (species->Name.empty()) {
        entry.fail("Name", "must not be empty");
    }
    species->defaultAttackAbility = atLeastZero(entry, "defaultAttackAbility");
    species->defaultLiveAbility = atLeastZero(entry, "defaultLiveAbility");
    species->levelhard = atLeastZero(entry, "levelhard");
    species->fanzhiHard = aboveZero(entry, "fanzhiHard", 1e15);
    species->atkType = entry.int32("atkType");
    if (species->atkType != 0 && species->atkType != 1) {
        entry.fail("atkType", "must be 0 (melee) or 1 (ranged)");
    }
    // Both skills are optional: an absent or null field leaves nullptr, while an id that no skill
    // has is a fault.
    species->skill1 = SkillAssetLookup::find(entry, "skill1", skills);
    species->skill2 = SkillAssetLookup::find(entry, "skill2", skills);
    // The same asset twice would attach twice to every card.
    if (species->skill2 != nullptr && species->skill2 == species->skill1) {
        // Two empty slots also compare equal, but the null test above lets them pass.
        entry.fail("skill2", "must differ from skill1");
    }
    // Skills that keep each other off a species (a shared slot, an attack that silences the
    // other) must not meet on one card either.
    if (excludes(species->skill1, species->skill2) || excludes(species->skill2, species->skill1)) {
        // Neither pointer can be null here, since excludes answers false when either one is.
        entry.fail("skill2", oneLineQuoted(species->skill2->BaseID) + " and skill1 " +
                                 oneLineQuoted(species->skill1->BaseID) +
                                 " are kept apart by unusebaleskills");
    }
    species->BaseID = entry.text("BaseID");
    if (species->BaseID.empty()) {
        entry.fail("BaseID", "must not be empty");
    }
    species->sprite = entry.text("sprite");
    sprites.check(entry, "sprite", species->sprite);
    species->atkgrow = atLeastZero(entry, "atkgrow");
    species->livegrow = atLeastZero(entry, "livegrow");
    species->attacktime = static_cast<float>(aboveZero(entry, "attacktime", 3600));
    species->buycost = atLeastZero(entry, "buycost");
    return species;
}

}  // namespace

std::vector<std::unique_ptr<UnitDataStatic>> SpeciesLoader::load(
    const std::string& dir, const std::vector<std::unique_ptr<unitskillBase>>& skills) {
    const DataReader reader(dir, "species.json");
    const SpriteCheck sprites(dir);
    std::vector<std::unique_ptr<UnitDataStatic>> species;
    DataReader::UniqueField ids("BaseID", "id");
    // Names key the output statistics, so they must be unique too.
    DataReader::UniqueField names("Name", "name");
    const auto entries = reader.entries("BaseID");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto definition = readSpecies(entries[i], sprites, skills);
        ids.check(entries[i], i, definition->BaseID);
        names.check(entries[i], i, definition->Name);
        // Moved last, because the checks above still read the definition's BaseID and Name.
        species.push_back(std::move(definition));
    }
    if (species.empty()) {
        // Reported through the reader, as there is no entry to blame.
        reader.fail("expected at least one species");
    }
    return species;
}

}  // namespace slime
