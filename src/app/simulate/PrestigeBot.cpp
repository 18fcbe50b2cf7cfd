#include "app/simulate/PrestigeBot.h"

#include "app/simulate/BotHands.h"
#include "battle/BattleManager.h"
#include "battle/BossObject.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/Citiao.h"
#include "progression/DNAInfo.h"
#include "progression/RemData.h"
#include "progression/RemIns.h"
#include "progression/RemManager.h"
#include "skills/ExSkill.h"
#include "state/DNAData.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "ui/LunhuiPanel.h"
#include "ui/OtherPanel.h"
#include "ui/PanelControl.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDetail.h"

namespace slime {
namespace {

constexpr std::size_t battlePanel = 0;
constexpr std::size_t memoryPanel = 3;
constexpr std::size_t otherPanel = 4;

// The gene points the levels up to `level` of one research cost.
std::int64_t spentOn(std::int32_t level) {
    std::int64_t spent = 0;
    for (std::int32_t lv = 0; lv < level; ++lv) spent += DNAInfo::getcost(lv).value_or(0);
    return spent;
}

// Gene points held and spent on research, a new game's gift included.
std::int64_t researchHeld() {
    std::int64_t held = DataManager::dna;
    for (const auto& [name, level] : DataManager::intdic) {
        (void)name;
        held += spentOn(level);
    }
    for (const auto& [species, record] : DNADataM::datas) {
        (void)species;
        for (const std::int32_t level : record->intparams) held += spentOn(level);
    }
    return held;
}

double bonusOf(const RemData& memory) {
    double total = 0;
    for (const Citiao& entry : memory.datas) total += entry.gettotal();
    return total;
}

bool tapNamed(BotHands& hands, GameObject& top, std::string_view name) {
    GameObject* node = BotHands::named(top, name);
    return node != nullptr && hands.reach(*node);
}

}  // namespace

void PrestigeBot::decide(BotHands& hands, double playedSeconds) {
    if (startGame(hands) || followTutorial(hands) || dismissDialogs(hands)) return;
    if (BattleManager::ins == nullptr || BattleManager::ins->boss == nullptr ||
        PanelControl::ins == nullptr) {
        return;
    }
    const std::int32_t boss = BattleManager::ins->boss->bdr.bossid;
    if (boss > bestBoss_) {
        bestBoss_ = boss;
        lastProgressAt_ = playedSeconds;
    }
    if (boss != currentBoss_) {
        currentBoss_ = boss;
        bossSince_ = playedSeconds;
    }
    if (wantsReborn(playedSeconds)) {
        // A reset ends the decision: what it paid is spent from the next one on.
        if (reborn(hands)) lastResetAt_ = bossSince_ = playedSeconds;
        return;
    }
    if (rebornsSinceReincarnation_ > 0 &&
        playedSeconds - lastProgressAt_ >= reincarnationStallSeconds) {
        if (reincarnate(hands)) {
            bestBoss_ = 0;
            lastProgressAt_ = lastResetAt_ = bossSince_ = playedSeconds;
        }
        return;
    }
    spend(hands);
    equipBestMemory(hands);
    discardWeakMemories(hands);
    drawExtraSkill(hands);
}

bool PrestigeBot::wantsReborn(double playedSeconds) const {
    const std::int64_t offer = BattleManager::GetAllDnaPotion();
    if (offer < minRebornPoints) return false;
    if (playedSeconds - bossSince_ >= wallSeconds) return true;
    if (playedSeconds - lastResetAt_ >= climbSeconds && lastPaid_ > 0 && offer >= lastPaid_) {
        return true;
    }
    // Last: the research held takes a sum over every level bought.
    return offer >= researchHeld();
}

bool PrestigeBot::reborn(BotHands& hands) {
    OtherPanel* other = OtherPanel::ins;
    if (other == nullptr || other->confirm == nullptr || !showPanel(hands, otherPanel)) {
        return false;
    }
    GameObject* entry = hands.find("Canvas/Panels/OtherPanel/RebornBtn");
    const std::int64_t before = DataManager::dna;
    if (entry == nullptr || !hands.reach(*entry) || !hands.reach(other->confirm->gameObject())) {
        return false;
    }
    lastPaid_ = DataManager::dna - before;
    ++rebornsSinceReincarnation_;
    return true;
}

bool PrestigeBot::reincarnate(BotHands& hands) {
    OtherPanel* other = OtherPanel::ins;
    if (other == nullptr || other->lunhuiP == nullptr || !showPanel(hands, otherPanel)) {
        return false;
    }
    GameObject* entry = hands.find("Canvas/Panels/OtherPanel/LunhuiBtn");
    if (entry == nullptr || !hands.reach(*entry)) return false;
    const bool whole = simplesSinceWhole_ >= simplesPerWhole;
    if (!tapNamed(hands, other->lunhuiP->gameObject(), whole ? "whole" : "simple")) return false;
    simplesSinceWhole_ = whole ? 0 : simplesSinceWhole_ + 1;
    rebornsSinceReincarnation_ = 0;
    lastPaid_ = 0;
    return true;
}

bool PrestigeBot::equipBestMemory(BotHands& hands) {
    const RemIns* best = nullptr;
    double bestBonus = 0;
    for (const RemIns* item : RemManager::Objs) {
        if (item->data == nullptr) continue;
        const double bonus = bonusOf(*item->data);
        if (best == nullptr || bonus > bestBonus) {
            best = item;
            bestBonus = bonus;
        }
    }
    if (best == nullptr || best->id == RemManager::CurEquipId) return false;
    if (!showPanel(hands, memoryPanel) || !hands.reach(best->gameObject())) return false;
    GameObject* equip = hands.find("Canvas/Panels/StorePanel/UpShow/EquipButton");
    return equip != nullptr && hands.reach(*equip);
}

bool PrestigeBot::discardWeakMemories(BotHands& hands) {
    bool done = false;
    for (int i = 0; i < discardsPerDecision && RemManager::Objs.size() > keptMemories; ++i) {
        const RemIns* weakest = nullptr;
        double weakestBonus = 0;
        for (const RemIns* item : RemManager::Objs) {
            if (item->data == nullptr || item->id == RemManager::CurEquipId) continue;
            const double bonus = bonusOf(*item->data);
            if (weakest == nullptr || bonus < weakestBonus) {
                weakest = item;
                weakestBonus = bonus;
            }
        }
        GameObject* discard = hands.find("Canvas/Panels/StorePanel/UpShow/DiscardButton");
        if (weakest == nullptr || discard == nullptr || !showPanel(hands, memoryPanel) ||
            !hands.reach(weakest->gameObject()) || !hands.reach(*discard)) {
            break;
        }
        done = true;
    }
    return done;
}

bool PrestigeBot::drawExtraSkill(BotHands& hands) {
    const auto price = ExSkill::price(DataManager::ExtraSkillGetTimes,
                                      MemoryBonus::getAdd(StaticStr::skillgetreduce));
    if (DataManager::jiyi < price) return false;
    UnitDetail& detail = *BattleManager::ins->DetailPanel;
    for (ScrollControl* card : BattleManager::ins->BattleUnits) {
        if (card->runtimedata == nullptr || card->runtimedata->ExtraSkillExist) continue;
        if (!showPanel(hands, battlePanel) || !openDetail(hands, *card)) return false;
        if (detail.skillget == nullptr || !tapNamed(hands, detail.gameObject(), "jinhuaButton")) {
            return false;
        }
        GameObject& dialog = detail.skillget->gameObject();
        const bool drawn = tapNamed(hands, dialog, "confirm") && tapNamed(hands, dialog, "skill0");
        // A dialog left open (a draw that did not happen) is closed as a player would.
        if (dialog.activeInHierarchy()) tapNamed(hands, dialog, "cancel");
        return drawn;
    }
    return false;
}

}  // namespace slime
