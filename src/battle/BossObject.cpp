#include "battle/BossObject.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BossDataStatic.h"
#include "battle/BossMemoryHooks.h"
#include "battle/BossSkillBase.h"
#include "battle/BossSkillShow.h"
#include "battle/FlowText.h"
#include "platform/audio/SoundBoard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/numbers/SaturatingMath.h"
#include "platform/random/Random.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"

namespace slime {

namespace {

constexpr double memoryDropChance = 0.1;
// The gold of a kill rises this far over this long, slower than a damage number.
constexpr float killGoldRise = 120;
constexpr double killGoldSeconds = 1.2;

}  // namespace

// Installs a display function before the first hit, since OnHurtFinal() calls showhidedmg untested
// and an empty std::function throws.
void BossObject::create() { sethide(false); }

void BossObject::destroyed() {
    // The skill timers went with the object; their handles are of no further use.
    disposlist.clear();
    // The pointer is cleared only if it still names this object, so a boss registered in its place
    // stays.
    if (BattleManager* battle = BattleManager::ins; battle != nullptr && battle->boss == this) {
        battle->boss = nullptr;
    }
}

void BossObject::initfrom(BossDataRuntime runtimedata) {
    for (Disposable& handle : disposlist) handle.dispose();
    disposlist.clear();
    bdr = std::move(runtimedata);
    ++shownBoss_;
    mysprite->sprite = bdr.dataStatic->sprite;
    CurBossId = bdr.dataStatic->bossid;
    refreshAllui();
    for (const BossSkillBase* skill : bdr.dataStatic->skills) skill->onAddTo(*this);
}

void BossObject::BeAttacked(ScrollControl& unit, const BigInteger& dmg, bool isnear) {
    // Comes before the damage because FanJi() reads bdr.attack: after a killing hit that would be
    // the strength of the next boss.
    if (isnear) FanJi(unit);
    // The output statistics are kept by species name.
    const std::string& species = unit.runtimedata->unitbase->Name;
    const BigInteger dealt = OnHurtFinal(dmg, isnear);
    // Counts the damage dealt, not the damage sent, so the part of a hit beyond the boss's life is
    // left out.
    DataManager::Shuchu[species] += dealt;
}

BigInteger BossObject::OnHurtFinal(const BigInteger& dmg, bool isnear) {
    const double bonus = MemoryBonus::getAdd(isnear ? StaticStr::neardmgadd : StaticStr::fardmgadd);
    BigInteger dealt = dmg + BigInteger::fromDouble(dmg.toDouble() * bonus);
    // A negative hit would heal the boss and take experience away.
    if (dealt.sign() < 0) dealt = 0;
    if (dealt > bdr.life) dealt = bdr.life;
    bdr.life -= dealt;
    const double gained = (DataManager::ExpGain() * dealt.toDouble()) * bdr.dataStatic->ExpGain;
    DataManager::Exp += BigInteger::fromDouble(gained);
    showhidedmg(dealt);
    refreshui();
    // A kill while away is told by the offline dialog, not heard.
    if (bdr.life <= 0) {
        SoundBoard::current().play(Sound::kill);
        showKillGold(ondie());
    }
    return dealt;
}

void BossObject::FanJi(ScrollControl& unit) { unit.onAttacked(bdr.attack, true); }

std::int64_t BossObject::ondie() {
    const BossDataStatic& definition = *bdr.dataStatic;
    const double gold =
        (getexporcoinadd("金币掉落") + 1) * static_cast<double>(definition.coindrop);
    const std::int64_t paid = truncateSaturated(gold);
    DataManager::coin = addSaturated(DataManager::coin, paid);
    if (BossMemoryHooks::AddExp) BossMemoryHooks::AddExp(gold);
    if (DataManager::LunhuiTimes >= 1) {
        // Drawn whether or not memories exist yet, so a seed replays the same run either way.
        Random draw(SeedSource::freshSeed());
        if (draw.nextDouble() < memoryDropChance && BossMemoryHooks::AddRem) {
            BossMemoryHooks::AddRem(definition.CitiaoNum, definition.minquality,
                                    definition.maxquality, definition);
        }
    }
    BattleManager::NextBoss(definition);
    return paid;
}

void BossObject::refreshui() {
    // Written out when drawn or read, not at every hit: the life may have a thousand digits.
    Hp->setTextLater([life = bdr.life] { return formatText("{0:N0}", {life}); });
    if (lifeBar == nullptr) return;
    const double full = bdr.fullLife().toDouble();
    const double share = full > 0 ? std::clamp(bdr.life.toDouble() / full, 0.0, 1.0) : 0.0;
    GameObject& bar = lifeBar->gameObject();
    const Vec2 track = bar.parent()->size;
    const float width = static_cast<float>(track.x * share);
    // Left-aligned in its track: the bar empties towards the left.
    bar.size = Vec2{width, track.y};
    bar.localPosition = Vec2{(width - track.x) / 2, 0};
}

void BossObject::refreshAllui() {
    refreshui();
    const BossDataStatic& definition = *bdr.dataStatic;
    NameText->setText(definition.Name);
    ExpGain->setText(formatText("经验倍率： {0:0.##}  金币掉落：{1:0.##}",
                                {definition.ExpGain, definition.coindrop}));
    refreshSkillEntries();
    AttckInfo->setText(
        formatText("<color=blue>物理能力</color>\n{0:N0}\n\n\n<color=blue>魔法能力</color>\n{1:N0}",
                   {bdr.attack, bdr.magic}));
}

// Reuses the entries already shown and only makes up the difference: going from 3 skills to 2
// rewrites two entries and destroys the third, going from 3 to 5 rewrites three and adds two
// copies of the template.
void BossObject::refreshSkillEntries() {
    const auto& skills = bdr.dataStatic->skills;
    const std::size_t kept = skillshow->children().size();
    for (std::size_t i = 0; i < skills.size(); ++i) {
        GameObject* entry = nullptr;
        if (i < kept) {
            entry = skillshow->children()[i].get();
        } else {
            entry = &instantiate(*skilltemplate, *skillshow);
            entry->localScale = {1, 1};
            entry->localPosition = {0, 0};
            entry->setActive(true);
        }
        entry->getComponent<BossSkillShow>()->setdes(skills[i]->Name, skills[i]->getdes(*this));
    }
    // Destroyed objects leave the list at once, so the surplus goes from the end.
    while (skillshow->children().size() > skills.size()) skillshow->children().back()->destroy();
}

void BossObject::sethide(bool hide) {
    if (hide) {
        showhidedmg = [this](const BigInteger& dealt) { hidedmg(dealt); };
    } else {
        showhidedmg = [this](const BigInteger& dealt) { showdmg(dealt); };
    }
}

void BossObject::showdmg(const BigInteger& dealt) {
    // Two draws for every hit shown, whether or not a new number takes them, so that a seeded
    // run draws the same seeds as ever.
    const double across = Random(SeedSource::freshSeed()).nextDouble();
    const double row = Random(SeedSource::freshSeed()).nextDouble();
    numbers_.show(numberLayer != nullptr ? *numberLayer : gameObject(), sizerect->size, shownBoss_,
                  dealt, across, row);
    // The killing blow: its number stays on this boss, whose picture gives way to the next.
    if (bdr.life.sign() <= 0) fallAway();
}

void BossObject::fallAway() {
    if (fallen == nullptr) return;
    GameObject& picture = fallen->gameObject();
    fallen->sprite = mysprite->sprite;
    picture.localScale = {1, 1};
    picture.setActive(true);
    tweenScale(
        picture, {0, 0}, FlowText::riseSeconds, [&picture] { picture.setActive(false); },
        Ease::InQuad);
}

void BossObject::showKillGold(std::int64_t gold) {
    if (killGold == nullptr) return;
    GameObject& number = killGold->gameObject();
    killGold->setText(formatText("+{0:N0}金币", {gold}));
    number.localPosition = Vec2{0, 0};
    number.opacity = 1;
    number.setActive(true);
    tweenFade(number, 0, killGoldSeconds, {}, Ease::InQuad);
    tweenMoveY(
        number, -killGoldRise, killGoldSeconds, [&number] { number.setActive(false); },
        Ease::OutQuad);
}

void BossObject::hidedmg(const BigInteger& dealt) { (void)dealt; }

double BossObject::getexporcoinadd(const std::string& research) {
    const double level = DataManager::intdic.get(research, 0);
    return level * 0.01 * (1 + MemoryBonus::getAdd(StaticStr::dnaresearchadd));
}

}  // namespace slime
