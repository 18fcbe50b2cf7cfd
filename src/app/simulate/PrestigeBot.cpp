#include "app/simulate/PrestigeBot.h"

#include <algorithm>
#include <vector>

#include "app/simulate/BotHands.h"
#include "platform/engine/GameObject.h"

namespace slime {
namespace {

constexpr std::size_t battlePanel = 0;
constexpr std::size_t memoryPanel = 3;
constexpr std::size_t otherPanel = 4;

constexpr const char* otherConfirm = "Canvas/OtherMask/Box/confirm";
constexpr const char* lunhuiDialog = "Canvas/LunhuiDialog/box";
constexpr const char* skillDialog = "Canvas/ExSkillDialog/box";
constexpr const char* confirmDialog = "Canvas/ConfirmDialog/box";

// What the levels below `level` of one research cost, for each level up to `highest`: the
// running sum of the prices listed.
std::vector<std::int64_t> costsBelow(const JsonValue& costs, std::int64_t highest) {
    std::vector<std::int64_t> below{0};
    for (std::int64_t lv = 0; lv < highest && static_cast<std::size_t>(lv) < costs.size(); ++lv) {
        below.push_back(below.back() +
                        PlayerView::number(costs.items()[static_cast<std::size_t>(lv)]));
    }
    return below;
}

// Gene points held and spent on research, a new game's gift included.
std::int64_t researchHeld(PlayerView& view) {
    std::vector<std::int64_t> levels;
    for (const auto& [name, level] : view.state("intdic").members()) {
        (void)name;
        levels.push_back(PlayerView::number(level));
    }
    for (const auto& [species, record] : view.state("DNAUnits").members()) {
        (void)species;
        for (const JsonValue& level : PlayerView::at(record, "intparams").items()) {
            levels.push_back(PlayerView::number(level));
        }
    }
    const std::int64_t highest =
        levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    const std::vector<std::int64_t> below = costsBelow(view.panel("researchCosts"), highest);
    const auto listed = static_cast<std::int64_t>(below.size()) - 1;
    std::int64_t held = PlayerView::number(view.state("dna"));
    for (const std::int64_t level : levels) {
        held += below[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 0, listed))];
    }
    return held;
}

// The bonus of a stored memory: its entries' bonuses added up, in their order.
double bonusOf(PlayerView& view, std::int64_t id) {
    double total = 0;
    for (const JsonValue& memory : view.state("memories").items()) {
        if (PlayerView::number(PlayerView::at(memory, "id")) != id) continue;
        for (const JsonValue& entry : PlayerView::at(memory, "entries").items()) {
            total += PlayerView::at(entry, "bonus").asDouble().value_or(0);
        }
    }
    return total;
}

// A memory of the memories panel's grid: its id and its cell.
struct MemoryCell {
    std::int64_t id = 0;
    std::string path;
    double bonus = 0;
};

std::vector<MemoryCell> memoryCells(PlayerView& view) {
    std::vector<MemoryCell> cells;
    for (const JsonValue& cell : view.panel("memories").items()) {
        if (PlayerView::at(cell, "id").isNull()) continue;
        const std::int64_t id = PlayerView::number(PlayerView::at(cell, "id"));
        cells.push_back({id, PlayerView::text(PlayerView::at(cell, "path")), bonusOf(view, id)});
    }
    return cells;
}

bool tapNamed(BotHands& hands, const char* top, std::string_view name) {
    GameObject* topNode = hands.find(top);
    GameObject* node = topNode != nullptr ? BotHands::named(*topNode, name) : nullptr;
    return node != nullptr && hands.reach(*node);
}

}  // namespace

void PrestigeBot::decide(BotHands& hands, double playedSeconds) {
    if (startGame(hands) || followTutorial(hands) || dismissDialogs(hands)) return;
    PlayerView& view = hands.view();
    const JsonValue& fought = view.state("boss");
    if (view.panel("levelUp").isNull() || fought.isNull()) return;
    const auto boss =
        static_cast<std::int32_t>(PlayerView::number(PlayerView::at(fought, "bossid")));
    if (boss > bestBoss_) {
        bestBoss_ = boss;
        lastProgressAt_ = playedSeconds;
    }
    if (boss != currentBoss_) {
        currentBoss_ = boss;
        bossSince_ = playedSeconds;
    }
    if (wantsReborn(view, playedSeconds)) {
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

bool PrestigeBot::wantsReborn(PlayerView& view, double playedSeconds) const {
    const std::int64_t offer = PlayerView::number(view.panel("reborn"));
    if (offer < minRebornPoints) return false;
    if (playedSeconds - bossSince_ >= wallSeconds) return true;
    if (playedSeconds - lastResetAt_ >= climbSeconds && lastPaid_ > 0 && offer >= lastPaid_) {
        return true;
    }
    // Last: the research held takes a sum over every level bought.
    return offer >= researchHeld(view);
}

bool PrestigeBot::reborn(BotHands& hands) {
    if (hands.find(otherConfirm) == nullptr || !showPanel(hands, otherPanel)) return false;
    GameObject* entry = hands.find("Canvas/Panels/OtherPanel/RebornBtn");
    const std::int64_t before = PlayerView::number(hands.view().state("dna"));
    if (entry == nullptr || !hands.reach(*entry) || !hands.reach(*hands.find(otherConfirm))) {
        return false;
    }
    lastPaid_ = PlayerView::number(hands.view().state("dna")) - before;
    ++rebornsSinceReincarnation_;
    return true;
}

bool PrestigeBot::reincarnate(BotHands& hands) {
    if (hands.find(lunhuiDialog) == nullptr || !showPanel(hands, otherPanel)) return false;
    GameObject* entry = hands.find("Canvas/Panels/OtherPanel/LunhuiBtn");
    if (entry == nullptr || !hands.reach(*entry)) return false;
    const bool whole = simplesSinceWhole_ >= simplesPerWhole;
    if (!tapNamed(hands, lunhuiDialog, whole ? "whole" : "simple")) return false;
    simplesSinceWhole_ = whole ? 0 : simplesSinceWhole_ + 1;
    rebornsSinceReincarnation_ = 0;
    lastPaid_ = 0;
    return true;
}

bool PrestigeBot::equipBestMemory(BotHands& hands) {
    const std::vector<MemoryCell> cells = memoryCells(hands.view());
    const MemoryCell* best = nullptr;
    for (const MemoryCell& cell : cells) {
        if (best == nullptr || cell.bonus > best->bonus) best = &cell;
    }
    if (best == nullptr || best->id == PlayerView::number(hands.view().state("EquipId"))) {
        return false;
    }
    if (!showPanel(hands, memoryPanel)) return false;
    GameObject* item = hands.find(best->path);
    if (item == nullptr || !hands.reach(*item)) return false;
    GameObject* equip = hands.find("Canvas/Panels/StorePanel/UpShow/EquipButton");
    return equip != nullptr && hands.reach(*equip);
}

bool PrestigeBot::discardWeakMemories(BotHands& hands) {
    bool done = false;
    for (int i = 0; i < discardsPerDecision; ++i) {
        PlayerView& view = hands.view();
        if (view.panel("memories").size() <= keptMemories) break;
        const std::vector<MemoryCell> cells = memoryCells(view);
        const std::int64_t equipped = PlayerView::number(view.state("EquipId"));
        const MemoryCell* weakest = nullptr;
        for (const MemoryCell& cell : cells) {
            if (cell.id == equipped) continue;
            if (weakest == nullptr || cell.bonus < weakest->bonus) weakest = &cell;
        }
        GameObject* discard = hands.find("Canvas/Panels/StorePanel/UpShow/DiscardButton");
        if (weakest == nullptr || discard == nullptr || !showPanel(hands, memoryPanel)) break;
        GameObject* item = hands.find(weakest->path);
        if (item == nullptr || !hands.reach(*item) || !hands.reach(*discard)) break;
        if (hands.shown(confirmDialog)) tapNamed(hands, confirmDialog, "confirm");
        done = true;
    }
    return done;
}

bool PrestigeBot::drawExtraSkill(BotHands& hands) {
    PlayerView& view = hands.view();
    if (PlayerView::number(view.state("jiyi")) < PlayerView::number(view.panel("skillDraw"))) {
        return false;
    }
    const JsonValue& levelUp = view.panel("levelUp");
    const std::string detail = PlayerView::text(PlayerView::at(levelUp, "panel"));
    std::string card;
    for (const JsonValue& entry : PlayerView::at(levelUp, "cards").items()) {
        if (PlayerView::at(entry, "extraSkill").asBool().value_or(true)) continue;
        card = PlayerView::text(PlayerView::at(entry, "path"));
        break;
    }
    if (card.empty()) return false;
    if (!showPanel(hands, battlePanel) || !openDetail(hands, card)) return false;
    if (hands.find(skillDialog) == nullptr || !tapNamed(hands, detail.c_str(), "jinhuaButton")) {
        return false;
    }
    const bool drawn =
        tapNamed(hands, skillDialog, "confirm") && tapNamed(hands, skillDialog, "skill0");
    // A dialog left open (a draw that did not happen) is closed as a player would.
    if (hands.shown(skillDialog)) tapNamed(hands, skillDialog, "cancel");
    return drawn;
}

}  // namespace slime
