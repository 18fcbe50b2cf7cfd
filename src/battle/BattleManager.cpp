#include "battle/BattleManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "battle/BossDataRuntime.h"
#include "battle/BossDataStatic.h"
#include "battle/BossMemoryHooks.h"
#include "battle/BossObject.h"
#include "battle/FlowText.h"
#include "battle/NeverDyingBoss.h"
#include "battle/Pool.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/ScrollView.h"
#include "state/DataManager.h"
#include "units/ScrollControl.h"
#include "units/UnitDataStatic.h"
#include "units/UnitDetail.h"

namespace slime {

BattleManager* BattleManager::ins = nullptr;
Dictionary<std::string, ScrollControl*> BattleManager::battleunitsdic;

namespace {

constexpr float detailRowWidth = 1000;
// The detail row leaves room for the card it opens under and the list's padding at both ends,
// so the card-tap scroll puts that card at the top of the list.
constexpr float detailRowMargin = ScrollControl::entryHeight + 2 * ScrollControl::listPadding;

}  // namespace

void BattleManager::create() {
    battleunitsdic.clear();
    unitlists.clear();
    pause = false;
    ins = this;
    current = this;
    if (DetailPanel != nullptr && view != nullptr) {
        if (GameObject* row = DetailPanel->detailRow())
            row->size = Vec2{detailRowWidth, view->gameObject().size.y() - detailRowMargin};
    }
    Pool<FlowText>::SetTemplate(gameObject(), *FlowTextTemplate);
}

void BattleManager::setUp() { LoadOrInit(); }

void BattleManager::destroyed() {
    if (ins != this) return;
    ins = nullptr;
    current = nullptr;
    // The cards go with the scene.
    battleunitsdic.clear();
    unitlists.clear();
}

void BattleManager::LoadOrInit() {
    // The designer data loader guarantees both; an empty list here is a wiring fault.
    if (udslist.empty() || DataManager::mgr == nullptr || DataManager::mgr->bossdatas.empty()) {
        throw std::logic_error("the battle needs a starting species and at least one boss");
    }
    BattleUnits.clear();
    NearUnits.clear();
    FarUnits.clear();
    battleunitsdic.clear();
    loadRoster();
    loadBoss();
    offline();
}

void BattleManager::loadRoster() {
    team.loadSaved();
    auto loaded = std::move(team.udrs);
    team.udrs.clear();
    for (auto& record : loaded) {
        const std::string& id = record->UnitBaseID;
        // A species the designer data no longer has stays out of the battle but in the save.
        if (!DataManager::udsdic.contains(id)) {
            team.putAside(*record);
            continue;
        }
        record->OnLoadDone();
        UnitDataRuntime& kept = *team.udrs.emplace_back(std::move(record));
        ScrollControl& card = newCard();
        BattleUnits.push_back(&card);
        card.OnLoad(kept);
        enlist(card, kept);
    }
    // A roster none of whose species exists any more still needs someone to fight.
    if (team.udrs.empty()) testmake(*udslist.front());
}

void BattleManager::loadBoss() {
    const auto& bosses = DataManager::mgr->bossdatas;
    if (auto saved = BossDataRuntime::saved()) {
        if (static_cast<std::size_t>(saved->bossid) < bosses.size()) {
            saved->loaddown();
        } else {
            // Past the last definition: the never-dying boss again, with what was left of it.
            saved->dataStatic = &NeverDyingBoss::make(*bosses.back(), saved->bossid);
        }
        boss->initfrom(std::move(*saved));
        return;
    }
    boss->initfrom(BossDataRuntime(*bosses.front()));
}

ScrollControl& BattleManager::testmake(const UnitDataStatic& uds) {
    ScrollControl& card = newCard();
    BattleUnits.push_back(&card);
    auto record = std::make_unique<UnitDataRuntime>(uds);
    card.OnLoad(*record);
    UnitDataRuntime& owned = *team.udrs.emplace_back(std::move(record));
    enlist(card, owned);
    return card;
}

ScrollControl& BattleManager::newCard() {
    GameObject& copy = instantiate(*UnitScroll, *UnitsPanel);
    copy.localScale = {1, 1};
    copy.localPosition = {0, 0};
    // The template itself may be kept hidden.
    copy.setActive(true);
    return *copy.getComponent<ScrollControl>();
}

void BattleManager::enlist(ScrollControl& card, const UnitDataRuntime& record) {
    battleunitsdic.set(record.UnitBaseID, &card);
    // Read only now: a skill attached while the card was loaded may have changed it.
    (record.attackType == 1 ? FarUnits : NearUnits).push_back(&card);
}

void BattleManager::onClickBoss() {
    if (!clickevent.empty()) clickevent.raise();
}

Disposable BattleManager::subscribeClick(const void* owner, std::string operation,
                                         std::function<void()> handler) {
    return clickevent.subscribe(owner, std::move(operation), std::move(handler));
}

void BattleManager::unsubscribeClick(const void* owner, std::string_view operation) {
    clickevent.unsubscribe(owner, operation);
}

void BattleManager::NextBoss(const BossDataStatic& bds1) {
    const auto& bosses = DataManager::mgr->bossdatas;
    // An edited save can hold the last id there is; the never-dying boss then stays at it.
    const std::int32_t next =
        bds1.bossid == std::numeric_limits<std::int32_t>::max() ? bds1.bossid : bds1.bossid + 1;
    const BossDataStatic& definition = static_cast<std::size_t>(next) < bosses.size()
                                           ? *bosses[static_cast<std::size_t>(next)]
                                           : NeverDyingBoss::make(bds1, next);
    ins->boss->initfrom(BossDataRuntime(definition));
}

std::int32_t BattleManager::GetAllLevel() {
    if (ins == nullptr) return 0;
    std::int64_t total = 0;
    for (const ScrollControl* card : ins->BattleUnits) total += card->runtimedata->lv();
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

void BattleManager::hitBoss(ScrollControl& card, const BigInteger& dmg, bool isnear) {
    if (boss != nullptr) boss->BeAttacked(card, dmg, isnear);
}

void BattleManager::saveRoster(PrefsStore& store) {
    const BattleManager* battle = ins;
    if (battle != nullptr && battle->boss != nullptr && battle->boss->bdr.dataStatic != nullptr) {
        store.setString("BattleTeam", battle->team.logStr());
        store.setString("bossdata", battle->boss->bdr.savedText());
    }
}

void BattleManager::resetToDefaults() {
    ins = nullptr;
    current = nullptr;
    pause = false;
    battleunitsdic.clear();
    unitlists.clear();
}

}  // namespace slime
