#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/BossDataRuntime.h"
#include "battle/DamageNumbers.h"
#include "platform/engine/Component.h"
#include "platform/engine/Disposable.h"

namespace slime {

class BigInteger;
class GameObject;
class Image;
class Label;
class ScrollControl;

// The boss view and the receiver of every hit. Exactly one exists (BattleManager::boss); it
// never attacks on its own, it counter-attacks melee hits and runs its skills' timers.
class BossObject : public Component {
public:
    // Timers and subscriptions of the current boss's skills; ended when the next boss is set.
    std::vector<Disposable> disposlist;
    BossDataRuntime bdr;
    Label* Hp = nullptr;
    // Under Hp: the filled part of the life bar, as wide as its track times life / full life.
    Image* lifeBar = nullptr;
    // Over the picture after a kill in play: the gold it paid, rising and fading.
    Label* killGold = nullptr;
    // Where the damage numbers float, under the kill gold so that a kill's gold reads over
    // the last hits; the boss object itself when unset.
    GameObject* numberLayer = nullptr;
    // The area over the boss where damage numbers appear.
    GameObject* sizerect = nullptr;
    Image* mysprite = nullptr;
    // Over the picture after a kill: the killed boss, shrinking away while the number of its
    // killing blow rises on it and the next boss shows behind.
    Image* fallen = nullptr;
    Label* AttckInfo = nullptr;
    std::int32_t CurBossId = 0;
    Label* NameText = nullptr;
    Label* ExpGain = nullptr;
    // Holds one BossSkillShow entry per skill of the current boss.
    GameObject* skillshow = nullptr;
    const GameObject* skilltemplate = nullptr;
    // Shows the damage of a hit as a floating number, or does nothing while damage numbers are
    // hidden.
    std::function<void(const BigInteger&)> showhidedmg;

    void create() override;
    // The battle forgets a boss whose object goes: nothing may reach it through
    // BattleManager::boss any more (the save, the hits, the state report).
    void destroyed() override;

    // Makes `runtimedata` the current boss.
    void initfrom(BossDataRuntime runtimedata);
    // A card's hit: a melee attacker is counter-attacked before the damage is applied.
    void BeAttacked(ScrollControl& unit, const BigInteger& dmg, bool isnear);
    // Applies the hit and returns the damage actually dealt, at most the remaining life.
    BigInteger OnHurtFinal(const BigInteger& dmg, bool isnear);
    // The damage of the time away: capped at the remaining life, with no counter-attack, skill,
    // statistics or damage number. Sets `Exp` to the experience credited (at the multiplier of
    // the boss that is current afterwards) and `bosscoin` to the gold of a kill; answers
    // whether the boss died.
    bool ReceiveOfflineDmg(BigInteger& dmg, BigInteger& Exp, std::int64_t& bosscoin);
    void FanJi(ScrollControl& unit);
    // Pays the kill and shows the next boss; answers the gold paid.
    std::int64_t ondie();
    void refreshui();
    void refreshAllui();
    // true: damage numbers are hidden (hidedmg); false: shown (showdmg).
    void sethide(bool hide);
    void showdmg(const BigInteger& dealt);
    void hidedmg(const BigInteger& dealt);

    // Bonus fraction of the gene research `research` ("金币掉落"): level × 1 % × (1 + memory
    // bonus "基因研究效果提升").
    static double getexporcoinadd(const std::string& research);

private:
    void refreshSkillEntries();
    // Shows the current boss on `fallen`, which then shrinks away.
    void fallAway();
    void showKillGold(std::int64_t gold);

    DamageNumbers numbers_;
    // Counts the bosses this view has shown: a damage number belongs to the one it hit.
    std::uint64_t shownBoss_ = 0;
};

}  // namespace slime
