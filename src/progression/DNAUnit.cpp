/*
 * Runs one species entry through its two states, unbred and bred. Refresh asks the battle roster
 * which applies, then wakes the entry so its breed button follows the experience, or puts it to
 * sleep. While awake, entries are stepped in batches by stepEntries, which leaves a pass out when
 * its key equals that of the pass before. Any method that changes an entry's own inputs must
 * therefore bump entryChanges_. Guyong pays for the breeding and moves the entry to the bred
 * state; from then on onclick opens the research row.
 */
#include "progression/DNAUnit.h"

#include "battle/BattleManager.h"
#include "platform/audio/SoundBoard.h"
#include "platform/check/CacheCheck.h"
#include "platform/engine/StepRun.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/ShownInputs.h"
#include "progression/DNAPanel.h"
#include "progression/DNAView.h"
#include "state/DataManager.h"
#include "ui/Celebration.h"
#include "ui/PanelControl.h"
#include "units/UnitDataStatic.h"

namespace slime {

namespace {

constexpr const char* description =
    "<size=23><b>{0}</b></size>\n初始攻击能力  {1:N0}(成长{2})\n初始生存能力  {3:N0}(成长{4})\n"
    "默认攻击类型  {5}\n升级难度 {6}    繁殖难度 {7}\n{8}";

}  // namespace

// Set in the constructor, so copies made by clone are stepped in batches too.
DNAUnit::DNAUnit() { stepInBatches(&stepEntries); }

void DNAUnit::create() {
    ++entryChanges_;
    guyong.resolve(gameObject());
    thisbtn.resolve(gameObject());
    guyongtext.resolve(gameObject());
    destext.resolve(gameObject());
    costtext.resolve(gameObject());
    icon.resolve(gameObject());
    // A copy of the template must answer its own presses, not the template's.
    if (guyong) guyong->setAction([this] { Guyong(); });
    if (thisbtn) thisbtn->setAction([this] { onclick(); });
}

std::unique_ptr<Component> DNAUnit::clone() const {
    // The species and the bred state are not copied: the new entry ignores frames until Refresh
    // gives it a species.
    auto copy = std::make_unique<DNAUnit>();
    copy->guyong = guyong.forCopy(gameObject());
    copy->thisbtn = thisbtn.forCopy(gameObject());
    copy->guyongtext = guyongtext.forCopy(gameObject());
    copy->destext = destext.forCopy(gameObject());
    copy->costtext = costtext.forCopy(gameObject());
    copy->icon = icon.forCopy(gameObject());
    return copy;
}

void DNAUnit::Refresh(const UnitDataStatic& uds1) {
    uds = &uds1;
    if (icon) icon->sprite = uds1.sprite;
    const auto type = static_cast<std::size_t>(uds1.atkType);
    // An attack type outside the table gives an empty name; a negative one becomes a huge index
    // and fails the same test.
    const std::string typeName =
        type < DataManager::AtkTypes.size() ? DataManager::AtkTypes[type] : std::string();
    if (destext) {
        destext->showText(formatText(
            description,
            {uds1.Name, uds1.defaultAttackAbility, uds1.atkgrow, uds1.defaultLiveAbility,
             uds1.livegrow, typeName, uds1.levelhard, uds1.fanzhiHard, uds1.GetSkillStr()}));
    }
    Refresh();
}

void DNAUnit::Refresh() {
    ++entryChanges_;
    if (uds == nullptr) return;
    py = BattleManager::battleunitsdic.contains(uds->BaseID);
    // A bred entry's frame has nothing to do until a reset makes it unbred again.
    py ? sleep() : wake();
    if (guyong) guyong->gameObject().setActive(!py);
    if (!py && costtext) costtext->showText(formatText("花费Exp：{0:N0}", {uds->buycost}));
    showAffordable(expEpoch());
}

void DNAUnit::frame(float /*dt*/) { showAffordable(expEpoch()); }

void DNAUnit::stepEntries(const StepRun& run, float /*dt*/) {
    static Pass last{};
    // The epoch is asked for once here, so one look at the experience serves the whole run and the
    // entries compare plain numbers.
    const Pass now{&run.engine(), run.engine().treeVersion(), expEpoch(), entryChanges_};
    const bool same = now == last;
    last = now;
    if (same && !CacheCheck::on()) return;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (!run.steps(i)) continue;
        auto& entry = static_cast<DNAUnit&>(run[i]);
        // With an unchanged key this is reached only under the cache check, and then the buttons
        // are verified, not written.
        same ? entry.checkAffordable() : entry.showAffordable(now.exp);
    }
}

void DNAUnit::checkAffordable() const {
    if (py || uds == nullptr || !guyong) return;
    checkKept("breed button", uds->BaseID, guyong->interactable ? "on" : "off",
              DataManager::Exp >= uds->buycost ? "on" : "off");
}

std::uint64_t DNAUnit::expEpoch() {
    static BigInteger seen;
    static std::uint64_t epoch = 0;
    // Only the value at the time of asking counts: experience going from 10 to 20 and back to 10
    // between two calls keeps the epoch, and answers based on 10 still hold.
    if (DataManager::Exp != seen) {
        seen = DataManager::Exp;
        ++epoch;
    }
    return epoch;
}

void DNAUnit::showAffordable(std::uint64_t exp) {
    if (py || uds == nullptr || !guyong) return;
    // A new entry's comparedAt_ of 0 can equal the epoch, but its null comparedFor_ differs from
    // the species and forces the first compare.
    if (comparedAt_ != exp || comparedFor_ != uds) {
        affordable_ = DataManager::Exp >= uds->buycost;
        comparedAt_ = exp;
        comparedFor_ = uds;
    } else if (CacheCheck::on()) {
        checkKept("breed price within reach", uds->BaseID, affordable_ ? "yes" : "no",
                  DataManager::Exp >= uds->buycost ? "yes" : "no");
    }
    if (guyong->interactable != affordable_) guyong->interactable = affordable_;
}

void DNAUnit::Guyong() {
    if (uds == nullptr || BattleManager::ins == nullptr) return;
    // Bred since the entry was last refreshed: a second card of one species must not exist.
    if (BattleManager::battleunitsdic.contains(uds->BaseID)) {
        Refresh();
        return;
    }
    // Compared afresh instead of using affordable_, which holds the answer of an earlier pass.
    if (DataManager::Exp < uds->buycost) {
        PanelControl::refuse("Exp不足");
        return;
    }
    DataManager::Exp -= uds->buycost;
    BattleManager::ins->testmake(*uds);
    SoundBoard::current().play(Sound::breed);
    Celebration::celebrate({"培育成功！", uds->Name, uds->sprite, Celebration::gold});
    if (guyong) guyong->gameObject().setActive(false);
    // Sets directly what Refresh would read from the roster, so onclick accepts the entry at once
    // and showAffordable leaves its button alone.
    py = true;
    ++entryChanges_;
    sleep();
}

void DNAUnit::onclick() {
    if (!py) {
        PanelControl::refuse("请先进行培育");
        return;
    }
    if (DNAPanel::dnap != nullptr) DNAPanel::dnap->dnaview->onclickunit(*this);
}

}  // namespace slime
