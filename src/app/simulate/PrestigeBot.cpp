/*
 * Plays the greedy errands with its own idea of what research is worth, and adds two resets timed
 * by the boss fight. Each decision updates two progress clocks, one for the current run and one
 * since the last reincarnation, and a sample of how fast the boss loses life. A rebirth is
 * considered first, then a reincarnation; once either is due the decision ends there, whether or
 * not the taps succeed. Otherwise it spends, equips and discards memories and tries to draw an
 * extra skill.
 */
#include "app/simulate/PrestigeBot.h"

#include <algorithm>
#include <cmath>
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
    // Entry n is the price of the first n levels together: prices 5, 8, 12 with `highest` 2 give
    // 0, 5, 13. The leading 0 keeps the list from being empty, and the end of the price list cuts
    // it short.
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
    // One table up to the highest level serves every line, which saves adding up the prices for
    // each.
    const std::int64_t highest =
        levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    const std::vector<std::int64_t> below = costsBelow(view.panel("researchCosts"), highest);
    const auto listed = static_cast<std::int64_t>(below.size()) - 1;
    std::int64_t held = PlayerView::number(view.state("dna"));
    for (const std::int64_t level : levels) {
        // Levels past the price list count as the whole list. With the table 0, 5, 13, levels 1
        // and 2 and 10 points in hand give 28.
        held += below[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 0, listed))];
    }
    return held;
}

// The damage a species deals per attack as its card shows it: attack ability times the
// population that counts, about a·ln(1 + population/a) with a = level + 30.
double hitOf(const JsonValue& record) {
    const double count = static_cast<double>(PlayerView::number(PlayerView::at(record, "Count")));
    // For levels from 0 up, `a` is at least 30 and can be divided by. Level 70 gives 100, so a
    // count of 100 and an ability of 2 make 2 · 100 · ln 2, about 139.
    const double a = static_cast<double>(PlayerView::number(PlayerView::at(record, "lv")) + 30);
    return static_cast<double>(PlayerView::number(PlayerView::at(record, "attackAbility"))) * a *
           std::log1p(count / a);
}

// What a memory's entries are worth to the roster: the damage bonuses by the share of the
// damage dealt by melee or ranged species, the research effect about half, the rest a little.
double memoryWorth(PlayerView& view, const JsonValue& memory) {
    double melee = 0;
    double total = 0;
    for (const JsonValue& record : view.state("roster").items()) {
        const double hit = hitOf(record);
        total += hit;
        if (PlayerView::number(PlayerView::at(record, "attackType")) == 0) melee += hit;
    }
    // Melee hits of 30 in a total of 40 give 0.75, leaving 0.25 for ranged bonuses. A roster that
    // deals no damage splits evenly.
    const double meleeShare = total > 0 ? melee / total : 0.5;
    double worth = 0;
    for (const JsonValue& entry : PlayerView::at(memory, "entries").items()) {
        const std::string kind = PlayerView::text(PlayerView::at(entry, "kind"));
        // The kinds are compared with the game's own wording, character for character; one that
        // matches none of the three falls to 0.1.
        const double weight = kind == "近战伤害提升"       ? meleeShare
                              : kind == "远程伤害提升"     ? 1 - meleeShare
                              : kind == "基因研究效果提升" ? 0.5
                                                           : 0.1;
        worth += weight * PlayerView::at(entry, "bonus").asDouble().value_or(0);
    }
    return worth;
}

// The panel's cells carry an id but their entries are in the state, so the two are joined here. An
// id the state does not list is worth 0.
double bonusOf(PlayerView& view, std::int64_t id) {
    for (const JsonValue& memory : view.state("memories").items()) {
        if (PlayerView::number(PlayerView::at(memory, "id")) == id)
            return memoryWorth(view, memory);
    }
    return 0;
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
        // A cell without an id holds no memory. It has to be dropped before number(), which would
        // turn the absent id into 0.
        if (PlayerView::at(cell, "id").isNull()) continue;
        const std::int64_t id = PlayerView::number(PlayerView::at(cell, "id"));
        cells.push_back({id, PlayerView::text(PlayerView::at(cell, "path")), bonusOf(view, id)});
    }
    return cells;
}

// What one more level of a research line adds, as a share of what it multiplies: a level is
// 1 % of the effect, so its share shrinks as the level grows. Damage research counts by the
// species' share of the roster's damage; experience buys the levels, gold the rooms; the rest
// (losses, hatching) moves damage only through a logarithm of the population.
double researchWorth(PlayerView& view, const GreedyBot::ResearchLine& line) {
    // Level 0 gives 0.01 and level 100 gives 0.005, so at equal price the less developed line is
    // preferred.
    const double step = 1.0 / (100.0 + static_cast<double>(line.level));
    if (!line.top.empty()) {
        if (line.top == "经验获取") return 0.5 * step;
        if (line.top == "金币掉落") return 0.25 * step;
        return 0.1 * step;
    }
    double total = 0;
    double own = 0;
    for (const JsonValue& record : view.state("roster").items()) {
        const double hit = hitOf(record);
        total += hit;
        if (PlayerView::text(PlayerView::at(record, "UnitBaseID")) == line.species) own = hit;
    }
    // A species that deals no damage gets 0, and bestResearch() does not offer lines that score 0.
    // Half of the damage at level 0 makes 0.005 for the first slot.
    const double share = total > 0 ? own / total : 0;
    constexpr std::size_t damageDecay = 0;
    constexpr std::size_t attackSpeed = 3;
    const double weight = line.slot == damageDecay ? 1.0 : line.slot == attackSpeed ? 0.25 : 0.1;
    return weight * share * step;
}

// Finds the node by name below `top` and drags lists if needed. False when either node does not
// exist or stays out of reach.
bool tapNamed(BotHands& hands, const char* top, std::string_view name) {
    GameObject* topNode = hands.find(top);
    GameObject* node = topNode != nullptr ? BotHands::named(*topNode, name) : nullptr;
    return node != nullptr && hands.reach(*node);
}

}  // namespace

void PrestigeBot::decide(BotHands& hands, double playedSeconds) {
    if (startGame(hands) || followTutorial(hands) || dismissDialogs(hands)) return;
    PlayerView& view = hands.view();
    // Points into the view, so everything needed from it is read before the first command below.
    const JsonValue& fought = view.state("boss");
    if (view.panel("levelUp").isNull() || fought.isNull()) return;
    const auto boss =
        static_cast<std::int32_t>(PlayerView::number(PlayerView::at(fought, "bossid")));
    // bestBoss_ outlasts a rebirth and is cleared by a reincarnation, while runBest_ starts over
    // with both. A new run climbing back through known bosses thus moves the run's clock but not
    // the overall one.
    if (boss > bestBoss_) {
        bestBoss_ = boss;
        lastProgressAt_ = playedSeconds;
    }
    if (boss > runBest_) {
        runBest_ = boss;
        runProgressAt_ = playedSeconds;
    }
    // Has to come before the two reset checks, which both ask bossFallsSoon() about this sample.
    watchBoss(boss, PlayerView::big(PlayerView::at(fought, "life")).toDouble(), playedSeconds);
    if (wantsReborn(view, playedSeconds)) {
        // A reset ends the decision: what it paid is spent from the next one on.
        if (reborn(hands)) startRun(playedSeconds);
        return;
    }
    // A reincarnation needs at least one rebirth since the last, a long enough time without a new
    // best boss, and a boss that is not about to fall.
    if (rebornsSinceReincarnation_ > 0 &&
        playedSeconds - lastProgressAt_ >= reincarnationStallSeconds &&
        !bossFallsSoon(playedSeconds)) {
        if (reincarnate(hands)) {
            bestBoss_ = 0;
            lastProgressAt_ = playedSeconds;
            startRun(playedSeconds);
        }
        return;
    }
    // Same errands as the greedy bot, but with research weighed by researchWorth() instead of
    // price alone.
    spend(hands, {researchWorth, researchPerDecision});
    equipBestMemory(hands);
    discardWeakMemories(hands);
    drawExtraSkill(hands);
}

void PrestigeBot::startRun(double playedSeconds) {
    runBest_ = 0;
    runProgressAt_ = playedSeconds;
    // Lets the next watchBoss() begin a new sample even if the new run meets the same boss.
    watchedBoss_ = -1;
}

void PrestigeBot::watchBoss(std::int32_t boss, double life, double playedSeconds) {
    // The starting time and life are fixed when a boss is first seen; after that just the current
    // life moves, so the sample covers the whole fight so far.
    if (boss != watchedBoss_) {
        watchedBoss_ = boss;
        watchedSince_ = playedSeconds;
        watchedLifeThen_ = life;
    }
    watchedLife_ = life;
}

bool PrestigeBot::bossFallsSoon(double playedSeconds) const {
    const double watched = playedSeconds - watchedSince_;
    const double worn = watchedLifeThen_ - watchedLife_;
    // Too short a sample says little about the pace. The second test also keeps the division below
    // from a boss that has lost nothing or has gained life.
    if (watched < chipSampleSeconds || !(worn > 0)) return false;
    // Life left at the pace so far: from 1000 down to 800 in 50 seconds leaves 800 / 200 · 50 =
    // 200 seconds.
    return watchedLife_ / worn * watched <= chipHorizonSeconds;
}

bool PrestigeBot::wantsReborn(PlayerView& view, double playedSeconds) const {
    const std::int64_t offer = PlayerView::number(view.panel("reborn"));
    if (offer < minRebornPoints) return false;
    const bool stalled = playedSeconds - runProgressAt_ >= stallSeconds;
    // Last: the research held takes a sum over every level bought.
    const std::int64_t held = researchHeld(view);
    // An offer that at least doubles what is held is taken at once, stalled or not. A smaller one
    // has to wait for a stall and for a boss that will not fall soon.
    if (offer >= held) return true;
    if (!stalled || bossFallsSoon(playedSeconds)) return false;
    return static_cast<double>(offer) >= static_cast<double>(held) * stalledShare;
}

bool PrestigeBot::reborn(BotHands& hands) {
    if (hands.find(otherConfirm) == nullptr || !showPanel(hands, otherPanel)) return false;
    GameObject* entry = hands.find("Canvas/Panels/OtherPanel/RebornBtn");
    if (entry == nullptr || !hands.reach(*entry) || !hands.reach(*hands.find(otherConfirm))) {
        return false;
    }
    // Counted after both taps went through, because decide() takes this as leave to reincarnate
    // later.
    ++rebornsSinceReincarnation_;
    return true;
}

bool PrestigeBot::reincarnate(BotHands& hands) {
    if (hands.find(lunhuiDialog) == nullptr || !showPanel(hands, otherPanel)) return false;
    GameObject* entry = hands.find("Canvas/Panels/OtherPanel/LunhuiBtn");
    if (entry == nullptr || !hands.reach(*entry)) return false;
    // Once simplesPerWhole simple reincarnations have been made the next is a whole one, which
    // sets the count back to 0. The counters change after the tap succeeded, so a failed attempt
    // repeats the same choice.
    const bool whole = simplesSinceWhole_ >= simplesPerWhole;
    if (!tapNamed(hands, lunhuiDialog, whole ? "whole" : "simple")) return false;
    simplesSinceWhole_ = whole ? 0 : simplesSinceWhole_ + 1;
    rebornsSinceReincarnation_ = 0;
    return true;
}

bool PrestigeBot::equipBestMemory(BotHands& hands) {
    const std::vector<MemoryCell> cells = memoryCells(hands.view());
    const MemoryCell* best = nullptr;
    for (const MemoryCell& cell : cells) {
        // The first of equals wins, so cells of the same worth do not displace one another by
        // themselves.
        if (best == nullptr || cell.bonus > best->bonus) best = &cell;
    }
    // Returning here spares the panel change in the decisions where nothing better has turned up.
    if (best == nullptr || best->id == PlayerView::number(hands.view().state("EquipId"))) {
        return false;
    }
    if (!showPanel(hands, memoryPanel)) return false;
    // The cells hold copies of the paths, so `best` is still usable after showPanel() has run a
    // command. The item is tapped first to select it, then the equip button.
    GameObject* item = hands.find(best->path);
    if (item == nullptr || !hands.reach(*item)) return false;
    GameObject* equip = hands.find("Canvas/Panels/StorePanel/UpShow/EquipButton");
    return equip != nullptr && hands.reach(*equip);
}

bool PrestigeBot::discardWeakMemories(BotHands& hands) {
    bool done = false;
    for (int i = 0; i < discardsPerDecision; ++i) {
        // Everything is read again in each round, since the discard before it changed the grid.
        PlayerView& view = hands.view();
        if (view.panel("memories").size() <= keptMemories) break;
        const std::vector<MemoryCell> cells = memoryCells(view);
        const std::int64_t equipped = PlayerView::number(view.state("EquipId"));
        const MemoryCell* weakest = nullptr;
        for (const MemoryCell& cell : cells) {
            // The equipped memory is spared however weak it is. If no other is left, the loop
            // ends.
            if (cell.id == equipped) continue;
            if (weakest == nullptr || cell.bonus < weakest->bonus) weakest = &cell;
        }
        GameObject* discard = hands.find("Canvas/Panels/StorePanel/UpShow/DiscardButton");
        if (weakest == nullptr || discard == nullptr || !showPanel(hands, memoryPanel)) break;
        GameObject* item = hands.find(weakest->path);
        if (item == nullptr || !hands.reach(*item) || !hands.reach(*discard)) break;
        // The question may or may not come up, so it is answered when it is on the screen.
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
    // A copy, because opening the card runs commands that end `levelUp`.
    const std::string detail = PlayerView::text(PlayerView::at(levelUp, "panel"));
    // The strongest hitter without an extra skill; once all have one, the strongest again.
    std::string card;
    double cardHit = -1;
    bool cardBare = false;
    for (const JsonValue& entry : PlayerView::at(levelUp, "cards").items()) {
        // A card that does not say whether it has an extra skill is treated as having one.
        const bool bare = !PlayerView::at(entry, "extraSkill").asBool().value_or(true);
        const JsonValue* record =
            PlayerView::entry(view.state("roster"), "UnitBaseID",
                              PlayerView::text(PlayerView::at(entry, "UnitBaseID")));
        const double hit = record != nullptr ? hitOf(*record) : 0;
        // Having no skill outranks any hit: a bare card hitting for 10 replaces a skilled one
        // hitting for 500. Among equals in that respect the harder hitter wins, and the start at
        // -1 lets a card with a hit of 0 be chosen too.
        if ((bare && !cardBare) || (bare == cardBare && hit > cardHit)) {
            card = PlayerView::text(PlayerView::at(entry, "path"));
            cardHit = hit;
            cardBare = bare;
        }
    }
    if (card.empty()) return false;
    if (!showPanel(hands, battlePanel) || !openDetail(hands, card)) return false;
    if (hands.find(skillDialog) == nullptr || !tapNamed(hands, detail.c_str(), "jinhuaButton")) {
        return false;
    }
    // The confirm tap has to succeed before the first skill offered is taken.
    const bool drawn =
        tapNamed(hands, skillDialog, "confirm") && tapNamed(hands, skillDialog, "skill0");
    // A dialog left open (a draw that did not happen) is closed as a player would.
    if (hands.shown(skillDialog)) tapNamed(hands, skillDialog, "cancel");
    return drawn;
}

}  // namespace slime
