#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BossDataStatic.h"
#include "battle/BossSkillBase.h"
#include "platform/ui/Color.h"
#include "progression/CitiaoStatic.h"
#include "units/UnitDataStatic.h"
#include "units/unitskillBase.h"

namespace slime {

// The designer data of one data folder, read and checked as a whole: the species definitions
// (species.json), the game's lists (game.json), the bosses (bosses.json), the skills they
// carry (skills.json, bossskills.json) and the memory entry kinds (citiao.json). Definitions are
// shared and read-only while the game runs; the content the scenes use lives for the rest of the
// process.
class GameContent {
public:
    // Every slime skill; species, offers and saves name them by BaseID.
    std::vector<std::unique_ptr<unitskillBase>> skills;
    // Every boss skill; bosses name them by BaseID.
    std::vector<std::unique_ptr<BossSkillBase>> bossskills;
    // Every species in file order: DataManager's udss, the gene panel's order.
    std::vector<std::unique_ptr<UnitDataStatic>> species;
    // The battle manager's list; its first species starts every new game and every reset.
    std::vector<const UnitDataStatic*> udslist;
    // Every boss in fight order: DataManager's bossdatas.
    std::vector<std::unique_ptr<BossDataStatic>> bosses;
    // The skill manager's list: registered and offered as extra skills, in offer order.
    std::vector<const unitskillBase*> usableskilllist;
    // The memory entry kinds: the memory manager's CitiaoStrs.
    std::vector<CitiaoStatic> citiaos;
    // Entry colours by quality (game.json), at least one.
    std::vector<Color> ctcolors;
    // The tutorial's targets (game.json): paths below the battle scene's root, in order.
    std::vector<std::string> guideList;
    // What the tutorial says at each target, one caption per target.
    std::vector<std::string> guideCaptions;

    // Reads every file of `dir`; a fault is a DataError with its one-line message.
    static std::unique_ptr<GameContent> load(const std::string& dir);

    // The content of `dir` for the scenes, read on first use and kept for the rest of the
    // process, so definitions that records point to stay valid.
    static const GameContent& forDirectory(const std::string& dir);
    // Drops what forDirectory read, so the next use reads the files again. Only with no scene
    // left: the records of a scene point into its content.
    static void forgetLoaded();

    std::vector<const UnitDataStatic*> speciesList() const;
    std::vector<const BossDataStatic*> bossList() const;
};

// The designer data check of `--validate-data`: the fault line, or nothing when `dir` is sound.
std::optional<std::string> validateDesignerData(const std::string& dir);

}  // namespace slime
