/*
 * Turns the entries of bosses.json into owned boss definitions, stopping at the first fault. load
 * builds a lookup of the given skills by BaseID, then hands every entry with its index to
 * readBoss, which checks each value as it is read. The results point into the caller's skills, so
 * those must outlive the bosses.
 */
#include "content/BossLoader.h"

#include <cmath>
#include <map>

#include "battle/BossSkillBase.h"
#include "content/DataReader.h"
#include "content/SpriteCheck.h"
#include "platform/text/OneLineText.h"

namespace slime {

namespace {

std::int32_t atLeastZero(const DataEntry& entry, const char* field) {
    const std::int32_t value = entry.int32(field);
    if (value < 0) entry.fail(field, "must not be negative");
    return value;
}

// A positive whole number written as plain decimal digits, of any length.
std::string lifeDigits(const DataEntry& entry) {
    // The life stays a string because it may have more digits than any built-in integer holds.
    std::string life = entry.text("maxLife");
    const bool digitsOnly =
        !life.empty() && life.find_first_not_of("0123456789") == std::string::npos;
    // Refusing a leading 0 rules out both "0" and padded forms such as "007". An empty text
    // already fails digitsOnly, so front() is not reached for it.
    if (!digitsOnly || life.front() == '0') {
        entry.fail("maxLife",
                   oneLineQuoted(life) + " is not a positive whole number in plain decimal digits");
    }
    return life;
}

std::vector<const BossSkillBase*> skillsOf(
    const DataEntry& entry, const std::map<std::string, const BossSkillBase*>& known) {
    std::vector<const BossSkillBase*> skills;
    for (const std::string& id : entry.textList("skills")) {
        const auto found = known.find(id);
        if (found == known.end())
            entry.fail("skills", "no boss skill has the id " + oneLineQuoted(id));
        // Reached only for a known id, since fail never returns. Skills keep the order in which
        // the entry names them.
        skills.push_back(found->second);
    }
    return skills;
}

std::unique_ptr<BossDataStatic> readBoss(const DataEntry& entry, std::size_t index,
                                         const SpriteCheck& sprites,
                                         const std::map<std::string, const BossSkillBase*>& known,
                                         std::size_t entryKinds) {
    entry.onlyFields({"Name", "defaultAttackAbility", "defaultMagicAbility", "maxLife", "sprite",
                      "ExpGain", "bossid", "coindrop", "skills", "CitiaoNum", "minquality",
                      "maxquality"});
    auto boss = std::make_unique<BossDataStatic>();
    boss->Name = entry.text("Name");
    if (boss->Name.empty()) entry.fail("Name", "must not be empty");
    boss->defaultAttackAbility = atLeastZero(entry, "defaultAttackAbility");
    boss->defaultMagicAbility = atLeastZero(entry, "defaultMagicAbility");
    boss->maxLife = lifeDigits(entry);
    boss->sprite = entry.text("sprite");
    sprites.check(entry, "sprite", boss->sprite);
    boss->ExpGain = entry.number("ExpGain");
    // The negated comparison also refuses NaN, which fails every comparison; infinity passes it
    // and is caught by isfinite.
    if (!(boss->ExpGain >= 0) || !std::isfinite(boss->ExpGain))
        entry.fail("ExpGain", "must be a number of at least 0");
    boss->bossid = entry.int32("bossid");
    // Ids must run 0, 1, 2 in file order: the third entry has index 2 and must hold 2, so a gap, a
    // repeat or a swap stops the load.
    if (boss->bossid < 0 || static_cast<std::size_t>(boss->bossid) != index) {
        entry.fail("bossid", "must equal the entry's index " + std::to_string(index));
    }
    boss->coindrop = entry.int64("coindrop");
    if (boss->coindrop < 0) entry.fail("coindrop", "must not be negative");
    boss->skills = skillsOf(entry, known);
    boss->CitiaoNum = atLeastZero(entry, "CitiaoNum");
    // With 10 kinds, 10 passes and 11 is refused. Negative values were refused just above, so the
    // cast cannot turn one into a huge count.
    if (static_cast<std::size_t>(boss->CitiaoNum) > entryKinds) {
        entry.fail("CitiaoNum", "asks for more entries than the " + std::to_string(entryKinds) +
                                    " entry kinds of citiao.json");
    }
    boss->minquality = atLeastZero(entry, "minquality");
    boss->maxquality = atLeastZero(entry, "maxquality");
    // Equal bounds are accepted and leave a single quality.
    if (boss->maxquality < boss->minquality)
        entry.fail("maxquality", "must not be below minquality");
    return boss;
}

}  // namespace

std::vector<std::unique_ptr<BossDataStatic>> BossLoader::load(
    const std::string& dir, const std::vector<const BossSkillBase*>& skills,
    std::size_t entryKinds) {
    const DataReader reader(dir, "bosses.json");
    const SpriteCheck sprites(dir);
    std::map<std::string, const BossSkillBase*> known;
    // emplace keeps the first skill under an id, so the caller is expected to pass skills with
    // distinct ids.
    for (const BossSkillBase* skill : skills) known.emplace(skill->BaseID, skill);
    std::vector<std::unique_ptr<BossDataStatic>> bosses;
    const auto entries = reader.entries("Name");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        bosses.push_back(readBoss(entries[i], i, sprites, known, entryKinds));
    }
    // An empty array passes the loop without a fault, so it is refused here.
    if (bosses.empty()) reader.fail("expected at least one boss");
    return bosses;
}

}  // namespace slime
