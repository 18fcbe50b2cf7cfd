#include "app/simulate/GreedyBot.h"

#include <limits>
#include <optional>
#include <string>

#include "app/simulate/BotHands.h"
#include "battle/BattleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/DNAInfo.h"
#include "progression/DNAPanel.h"
#include "progression/DNAUnit.h"
#include "progression/DNAView.h"
#include "progression/FuhuaRoom.h"
#include "progression/SelectFuhuaObect.h"
#include "progression/SelectRoomPanel.h"
#include "progression/SelectfhUnitPanel.h"
#include "skills/ExSkill.h"
#include "state/DNAData.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"
#include "ui/LunhuiPanel.h"
#include "ui/OtherPanel.h"
#include "ui/PanelControl.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"
#include "units/UnitDetail.h"

namespace slime {
namespace {

constexpr std::size_t battlePanel = 0;
constexpr std::size_t genePanel = 1;
constexpr std::size_t roomPanel = 2;

// What a button says, as the player reads it.
std::string captionOf(const GameObject& button) {
    const auto* label = button.getComponentInChildren<Label>();
    return label != nullptr ? label->plainText() : std::string();
}

// The next species of the gene panel's list that is not bred yet.
DNAUnit* nextToBreed() {
    if (DNAPanel::dnap == nullptr) return nullptr;
    for (DNAUnit* unit : DNAPanel::dnap->units) {
        if (unit->uds != nullptr && !BattleManager::battleunitsdic.contains(unit->uds->BaseID)) {
            return unit;
        }
    }
    return nullptr;
}

ScrollControl* cheapestLevelUp(BigInteger& cost) {
    ScrollControl* best = nullptr;
    for (ScrollControl* card : BattleManager::ins->BattleUnits) {
        if (card->runtimedata == nullptr) continue;
        BigInteger price = UnitDetail::costOf(*card->runtimedata);
        if (best == nullptr || price < cost) {
            best = card;
            cost = std::move(price);
        }
    }
    return best;
}

// Survival for a melee species that has fallen far behind in it (the boss strikes back at
// melee hits), attack otherwise.
bool raisesAttack(const UnitDataRuntime& record) {
    return record.attackType != 0 || record.lv2 * 2 >= record.lv1;
}

// One research the bot could buy: a top button of the gene panel, or a button of a species'
// research row.
struct ResearchOffer {
    std::int64_t price = std::numeric_limits<std::int64_t>::max();
    GameObject* top = nullptr;
    DNAUnit* unit = nullptr;
    GameObject* slot = nullptr;
};

void consider(ResearchOffer& best, std::int32_t level, ResearchOffer offer) {
    const auto price = DNAInfo::getcost(level);
    if (!price || *price >= best.price) return;
    offer.price = *price;
    best = offer;
}

ResearchOffer cheapestResearch(BotHands& hands) {
    ResearchOffer best;
    for (int i = 0;; ++i) {
        GameObject* top = hands.find("Canvas/Panels/DNAPanel/top" + std::to_string(i));
        if (top == nullptr) break;
        consider(best, DataManager::intdic.get(captionOf(*top), 0), {0, top, nullptr, nullptr});
    }
    DNAView* row = DNAPanel::dnap->dnaview;
    for (DNAUnit* unit : DNAPanel::dnap->units) {
        if (unit->uds == nullptr) continue;
        const auto* record = DNADataM::datas.find(unit->uds->BaseID);
        if (record == nullptr || !BattleManager::battleunitsdic.contains(unit->uds->BaseID)) {
            continue;
        }
        for (Button* button : row->btns) {
            const int* slot = DNADataM::strids.find(captionOf(button->gameObject()));
            if (slot == nullptr || *slot < 0 || *slot >= DNAResearch::count) continue;
            consider(best, (*record)->intparams[static_cast<std::size_t>(*slot)],
                     {0, nullptr, unit, &button->gameObject()});
        }
    }
    return best;
}

GameObject& entryButton(DNAUnit& unit) {
    return unit.thisbtn ? unit.thisbtn->gameObject() : unit.gameObject();
}

// The slot of the next room to build, or the built room of the lowest level, whichever is
// cheaper; null when neither has a price.
FuhuaRoom* cheapestRoom(std::int64_t& price) {
    SelectRoomPanel& panel = *SelectRoomPanel::ins;
    FuhuaRoom* best = nullptr;
    for (const auto& child : panel.content->children()) {
        auto* slot = child->getComponent<FuhuaRoom>();
        if (slot == nullptr || !child->activeInHierarchy()) continue;
        const auto asked =
            slot->data == nullptr ? panel.buildPrice() : SelectRoomPanel::upgradePrice(*slot);
        if (asked && (best == nullptr || *asked < price)) {
            best = slot;
            price = *asked;
        }
    }
    return best;
}

GameObject* firstReachableButton(BotHands& hands, GameObject& top, const GameObject& skip) {
    if (&top == &skip || !top.activeInHierarchy()) return nullptr;
    if (top.getComponent<Button>() != nullptr && hands.reachable(top)) return &top;
    for (const auto& child : top.children()) {
        if (GameObject* found = firstReachableButton(hands, *child, skip)) return found;
    }
    return nullptr;
}

}  // namespace

void GreedyBot::decide(BotHands& hands, double /*playedSeconds*/) {
    if (startGame(hands) || followTutorial(hands) || dismissDialogs(hands)) return;
    spend(hands);
}

bool GreedyBot::dismissDialogs(BotHands& hands) {
    const BattleManager* battle = BattleManager::ins;
    if (battle == nullptr) return false;
    GameObject* report =
        battle->offlinetext != nullptr ? battle->offlinetext->gameObject().parent() : nullptr;
    if (report != nullptr && report->activeInHierarchy()) {
        GameObject* close = BotHands::named(*report, "Close");
        return close != nullptr && hands.tap(*close);
    }
    const OtherPanel* other = OtherPanel::ins;
    if (other != nullptr && other->Mask != nullptr && other->Mask->activeInHierarchy() &&
        other->cancel != nullptr) {
        return hands.tap(other->cancel->gameObject());
    }
    const SelectRoomPanel* rooms = SelectRoomPanel::ins;
    if (rooms != nullptr && rooms->confirmpanel != nullptr &&
        rooms->confirmpanel->activeInHierarchy() && rooms->cancelbtn != nullptr) {
        return hands.tap(rooms->cancelbtn->gameObject());
    }
    // A room paid for waits for its species.
    if (rooms != nullptr && rooms->unitview != nullptr &&
        rooms->unitview->gameObject().activeInHierarchy()) {
        return pickRoomSpecies(hands);
    }
    for (GameObject* dialog :
         {battle->DetailPanel != nullptr && battle->DetailPanel->skillget != nullptr
              ? &battle->DetailPanel->skillget->gameObject()
              : nullptr,
          other != nullptr && other->lunhuiP != nullptr ? &other->lunhuiP->gameObject()
                                                        : nullptr}) {
        if (dialog == nullptr || !dialog->activeInHierarchy()) continue;
        GameObject* cancel = BotHands::named(*dialog, "cancel");
        return cancel != nullptr && hands.tap(*cancel);
    }
    return false;
}

void GreedyBot::spend(BotHands& hands) {
    if (BattleManager::ins == nullptr || PanelControl::ins == nullptr) return;
    if (!breed(hands)) levelUp(hands);
    buildRooms(hands);
    research(hands);
}

bool GreedyBot::startGame(BotHands& hands) {
    GameObject* start = hands.find("Canvas/StartButton");
    if (start == nullptr) return false;
    hands.tap(*start);
    return true;
}

bool GreedyBot::followTutorial(BotHands& hands) {
    GameObject* overlay = hands.find("Canvas/HoleMask");
    if (overlay == nullptr || !overlay->activeInHierarchy()) return false;
    // The overlay lets touches through its hole only: the one button reachable is the step.
    GameObject* canvas = hands.find("Canvas");
    GameObject* lit = canvas != nullptr ? firstReachableButton(hands, *canvas, *overlay) : nullptr;
    if (lit != nullptr) hands.tap(*lit);
    return true;
}

bool GreedyBot::showPanel(BotHands& hands, std::size_t index) {
    PanelControl& panels = *PanelControl::ins;
    if (index >= panels.panels.size() || index >= panels.btns.size()) return false;
    if (panels.curpanel == panels.panels[index]) return true;
    return hands.tap(*panels.btns[index]) && panels.curpanel == panels.panels[index];
}

bool GreedyBot::breed(BotHands& hands) {
    DNAUnit* next = nextToBreed();
    if (next == nullptr || DataManager::Exp < next->uds->buycost || !next->guyong) return false;
    if (!showPanel(hands, genePanel)) return false;
    return hands.reach(next->guyong->gameObject());
}

bool GreedyBot::openDetail(BotHands& hands, ScrollControl& card) {
    UnitDetail& detail = *BattleManager::ins->DetailPanel;
    GameObject* frame = detail.detailFrame();
    if (frame == nullptr) return false;
    if (frame->active) {
        if (detail.CurUnit == &card) return true;
        // A tap on any card closes the open panel (the list cannot scroll while it is open):
        // on this card when it is in reach, else on one that is.
        GameObject* closer = hands.reachable(card.gameObject()) ? &card.gameObject() : nullptr;
        for (ScrollControl* other : BattleManager::ins->BattleUnits) {
            if (closer != nullptr) break;
            if (hands.reachable(other->gameObject())) closer = &other->gameObject();
        }
        if (closer == nullptr || !hands.tap(*closer) || frame->active) return false;
    }
    return hands.reach(card.gameObject()) && frame->active && detail.CurUnit == &card;
}

bool GreedyBot::levelUp(BotHands& hands) {
    const DNAUnit* next = nextToBreed();
    const double cap =
        next != nullptr ? static_cast<double>(next->uds->buycost) * levelShareOfBreed : -1;
    BigInteger cost;
    ScrollControl* card = cheapestLevelUp(cost);
    auto affordable = [&] {
        return DataManager::Exp >= cost && (cap < 0 || cost.toDouble() <= cap);
    };
    if (card == nullptr || !affordable()) return false;
    // The panel of the cheapest species stays open for a few level-ups in a row, as a
    // player's would; the next decision looks for the cheapest again.
    if (!showPanel(hands, battlePanel) || !openDetail(hands, *card)) return false;
    UnitDetail& detail = *BattleManager::ins->DetailPanel;
    bool done = false;
    for (int i = 0; i < levelUpsPerDecision && affordable(); ++i) {
        Button* button = raisesAttack(*card->runtimedata) ? detail.btn1 : detail.btn2;
        if (button == nullptr || !hands.reach(button->gameObject())) break;
        cost = UnitDetail::costOf(*card->runtimedata);
        done = true;
    }
    return done;
}

bool GreedyBot::buildRooms(BotHands& hands) {
    if (SelectRoomPanel::ins == nullptr || SelectRoomPanel::ins->content == nullptr) return false;
    SelectRoomPanel& panel = *SelectRoomPanel::ins;
    std::int64_t price = 0;
    FuhuaRoom* room = cheapestRoom(price);
    if (room == nullptr || DataManager::coin < price || !showPanel(hands, roomPanel)) return false;
    const bool building = room->data == nullptr;
    if (!hands.reach(room->gameObject()) || !panel.confirmpanel->activeInHierarchy()) return false;
    if (panel.confirmbtn == nullptr || !hands.tap(panel.confirmbtn->gameObject())) return false;
    return !building || pickRoomSpecies(hands);
}

bool GreedyBot::pickRoomSpecies(BotHands& hands) {
    const SelectfhUnitPanel& picker = *SelectRoomPanel::ins->unitview;
    // The newest species, the strongest hitter of the roster.
    for (auto it = picker.selectlist.rbegin(); it != picker.selectlist.rend(); ++it) {
        SelectFuhuaObect* item = *it;
        if (item->data != nullptr && item->gameObject().activeInHierarchy()) {
            return hands.reach(item->gameObject());
        }
    }
    return false;
}

bool GreedyBot::research(BotHands& hands) {
    if (DNAPanel::dnap == nullptr || DNAPanel::dnap->dnaview == nullptr ||
        DNAPanel::dnap->dnainfo == nullptr || DNAPanel::dnap->dnainfo->leveupbtn == nullptr) {
        return false;
    }
    bool done = false;
    for (int i = 0; i < researchPerDecision; ++i) {
        const ResearchOffer offer = cheapestResearch(hands);
        if (offer.top == nullptr && offer.slot == nullptr) break;
        if (DataManager::dna < offer.price || !showPanel(hands, genePanel)) break;
        if (offer.top != nullptr) {
            if (!hands.reach(*offer.top)) break;
        } else {
            GameObject& row = DNAPanel::dnap->dnaview->gameObject();
            if ((DNAView::curunit != offer.unit || !row.activeInHierarchy()) &&
                !hands.reach(entryButton(*offer.unit))) {
                break;
            }
            if (!hands.reach(*offer.slot)) break;
        }
        if (!hands.reach(DNAPanel::dnap->dnainfo->leveupbtn->gameObject())) break;
        done = true;
    }
    return done;
}

}  // namespace slime
