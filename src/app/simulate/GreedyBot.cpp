/*
 * Plays one decision at a time: the title, the tutorial and open dialogs come first, and whichever
 * takes the decision leaves the spending for a later one. Spending reads prices from the
 * PlayerView, picks an offer, brings up its main panel and taps through BotHands. Each command
 * empties the view, so paths and names are copied into strings before the first tap, and panel
 * entries are looked up again afterwards. A step that finds its node out of reach gives up, and a
 * later decision starts over from what the game then shows.
 */
#include "app/simulate/GreedyBot.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/simulate/BotHands.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace slime {
namespace {

// These indices serve twice: as the number in the bottom bar's button path and as the value
// expected in the state's `panel` member. Both have to agree with them.
constexpr std::size_t battlePanel = 0;
constexpr std::size_t genePanel = 1;
constexpr std::size_t roomPanel = 2;

constexpr const char* offlineReport = "Canvas/OfflinePanel";
constexpr const char* otherDialog = "Canvas/OtherMask";
constexpr const char* otherCancel = "Canvas/OtherMask/Box/cancel";
constexpr const char* roomConfirm = "Canvas/RoomConfirm";
constexpr const char* roomConfirmButton = "Canvas/RoomConfirm/box/confirmbtn";
constexpr const char* roomCancelButton = "Canvas/RoomConfirm/box/cancelbtn";
constexpr const char* roomPicker = "Canvas/RoomPicker";
constexpr const char* skillDialog = "Canvas/ExSkillDialog/box";
constexpr const char* lunhuiDialog = "Canvas/LunhuiDialog/box";
constexpr const char* resetSummary = "Canvas/ResetSummary/box";

// What a button says, as the player reads it.
std::string captionOf(const GameObject& button) {
    const auto* label = button.getComponentInChildren<Label>();
    return label != nullptr ? label->plainText() : std::string();
}

bool owned(PlayerView& view, const std::string& species) {
    return PlayerView::entry(view.state("roster"), "UnitBaseID", species) != nullptr;
}

// The next species of the gene panel's list that is not bred yet: its entry there (valid until
// the next command).
const JsonValue* nextToBreed(PlayerView& view) {
    for (const JsonValue& entry : PlayerView::at(view.panel("gene"), "entries").items()) {
        if (!owned(view, PlayerView::text(PlayerView::at(entry, "UnitBaseID")))) return &entry;
    }
    return nullptr;
}

// The card whose level-up is cheapest (the first of equals), with its price.
const JsonValue* cheapestLevelUp(PlayerView& view, BigInteger& cost) {
    // `cost` is written together with `best`, so it tells nothing when null comes back. The strict
    // comparison keeps the earlier card: prices 50, 30, 30 give the second one.
    const JsonValue* best = nullptr;
    for (const JsonValue& card : PlayerView::at(view.panel("levelUp"), "cards").items()) {
        BigInteger price = PlayerView::big(PlayerView::at(card, "price"));
        if (best == nullptr || price < cost) {
            best = &card;
            cost = std::move(price);
        }
    }
    return best;
}

// Finds the card again by its path, because the entry read before the last command is gone by now.
// A card no longer listed gives a default BigInteger.
BigInteger levelUpPrice(PlayerView& view, const std::string& card) {
    const JsonValue* entry =
        PlayerView::entry(PlayerView::at(view.panel("levelUp"), "cards"), "path", card);
    return entry != nullptr ? PlayerView::big(PlayerView::at(*entry, "price")) : BigInteger();
}

// Survival for a melee species that has fallen far behind in it (the boss strikes back at
// melee hits), attack otherwise.
bool raisesAttack(PlayerView& view, const std::string& species) {
    const JsonValue* record = PlayerView::entry(view.state("roster"), "UnitBaseID", species);
    if (record == nullptr) return true;
    const auto level = [&](const char* name) {
        return PlayerView::number(PlayerView::at(*record, name));
    };
    // An attackType other than 0 settles it for attack. For type 0, survival gets its turn once
    // lv2 falls below half of lv1: with lv1 at 10, an lv2 of 5 still raises attack (10 >= 10),
    // while 4 raises survival (8 < 10).
    return level("attackType") != 0 || level("lv2") * 2 >= level("lv1");
}

// One research the bot could buy: a top button of the gene panel, or a button of a species'
// research row, with its price and the score it was chosen by.
struct ResearchOffer {
    std::int64_t price = 0;
    double score = 0;
    // Either `top` is filled or the three texts after it are, and research() tells the two kinds
    // apart by that. With both `top` and `slot` empty there is nothing to buy.
    std::string top;
    std::string species;
    std::string entry;
    std::string slot;
};

// The price of the research at `level`, none past the end of the price list.
std::optional<std::int64_t> researchPrice(const JsonValue& costs, std::int64_t level) {
    // The level is the index of the price for the next one, and a negative level counts as 0. With
    // three prices listed, level 2 costs the third and level 3 has no price.
    const auto index = static_cast<std::size_t>(std::max<std::int64_t>(level, 0));
    if (index >= costs.size()) return std::nullopt;
    return PlayerView::number(costs.items()[index]);
}

// The research of the best worth per gene point: value ÷ price, the first of equals.
ResearchOffer bestResearch(BotHands& hands, const GreedyBot::ResearchValue& value) {
    PlayerView& view = hands.view();
    const JsonValue& gene = view.panel("gene");
    const JsonValue& costs = view.panel("researchCosts");
    ResearchOffer best;
    // Both kinds of line compete here on one scale. The offer arrives with its paths filled in;
    // price and score are added when it takes the lead.
    const auto consider = [&](const GreedyBot::ResearchLine& line, ResearchOffer offer) {
        const std::optional<std::int64_t> price = researchPrice(costs, line.level);
        if (!price) return;
        // A price of 0 is divided as 1, which keeps the score finite. A worth of 1 at price 4
        // scores 0.25 and beats the same worth at price 5 with 0.2.
        const double score =
            value(view, line) / static_cast<double>(std::max<std::int64_t>(*price, 1));
        // The best score starts at 0, so a line worth nothing is not offered even when it is
        // alone. Equal scores leave the earlier line in place.
        if (score <= best.score) return;
        offer.price = *price;
        offer.score = score;
        best = std::move(offer);
    };
    // The top buttons are numbered from 0 without gaps; the first path that finds no node ends the
    // list.
    for (int i = 0;; ++i) {
        const std::string path = "Canvas/Panels/DNAPanel/top" + std::to_string(i);
        GameObject* top = hands.find(path);
        if (top == nullptr) break;
        const std::string name = captionOf(*top);
        // The caption doubles as the key of the level in `intdic`. A caption not found there reads
        // as level 0, that is, as not researched yet.
        consider({name, {}, 0, PlayerView::number(PlayerView::at(view.state("intdic"), name))},
                 {0, 0, path, {}, {}, {}});
    }
    const JsonValue& levels = view.state("DNAUnits");
    for (const JsonValue& entry : PlayerView::at(gene, "entries").items()) {
        const std::string species = PlayerView::text(PlayerView::at(entry, "UnitBaseID"));
        const JsonValue* record = levels.find(species);
        // A species needs both a research record and a place in the roster; the others are listed
        // in the panel but cannot be chosen.
        if (record == nullptr || !owned(view, species)) continue;
        const JsonValue& params = PlayerView::at(*record, "intparams");
        // One list of row buttons serves all species: `slot` picks the level from this species'
        // record, while the path is that of the shared button. The row has to be open for the
        // right species before that path is tapped.
        for (const JsonValue& button : PlayerView::at(gene, "row").items()) {
            const auto slot =
                static_cast<std::size_t>(PlayerView::number(PlayerView::at(button, "slot")));
            if (slot >= params.size()) continue;
            consider({{}, species, slot, PlayerView::number(params.items()[slot])},
                     {0,
                      0,
                      {},
                      species,
                      PlayerView::text(PlayerView::at(entry, "entry")),
                      PlayerView::text(PlayerView::at(button, "path"))});
        }
    }
    return best;
}

// The room slot of the next room to build, or the built room of the lowest level, whichever
// is cheaper; null when neither has a price.
const JsonValue* cheapestRoom(PlayerView& view, std::int64_t& price) {
    const JsonValue* best = nullptr;
    for (const JsonValue& slot : PlayerView::at(view.panel("rooms"), "slots").items()) {
        const auto asked = PlayerView::at(slot, "price").asInt64();
        // A slot whose price is not a number is passed over. `price` changes together with `best`,
        // so the caller may read it when a slot is returned.
        if (asked && (best == nullptr || *asked < price)) {
            best = &slot;
            price = *asked;
        }
    }
    return best;
}

// Searches depth first, a node before its children, and returns the first button a tap would land
// on. Inactive subtrees and `skip` are left out with everything below them, so the tutorial
// overlay itself is not taken for the step it lights up.
GameObject* firstReachableButton(BotHands& hands, GameObject& top, const GameObject& skip) {
    if (&top == &skip || !top.activeInHierarchy()) return nullptr;
    if (top.getComponent<Button>() != nullptr && hands.reachable(top)) return &top;
    for (const auto& child : top.children()) {
        if (GameObject* found = firstReachableButton(hands, *child, skip)) return found;
    }
    return nullptr;
}

// Drags lists until the node is in reach, for content that may be scrolled away. A path without a
// node gives false.
bool reachPath(BotHands& hands, const std::string& path) {
    GameObject* node = hands.find(path);
    return node != nullptr && hands.reach(*node);
}

// Taps without dragging, for bars and dialogs that should be in view already.
bool tapPath(BotHands& hands, const std::string& path) {
    GameObject* node = hands.find(path);
    return node != nullptr && hands.tap(*node);
}

}  // namespace

// A value that is not text, such as the null of a member that is absent, gives no node.
GameObject* GreedyBot::nodeAt(BotHands& hands, const JsonValue& path) {
    const std::string* text = path.asString();
    return text != nullptr ? hands.find(*text) : nullptr;
}

void GreedyBot::decide(BotHands& hands, double /*playedSeconds*/) {
    // The order matters: each step is tried when the ones before it had nothing to do, and the
    // first that answers true ends the decision.
    if (startGame(hands) || followTutorial(hands) || dismissDialogs(hands)) return;
    spend(hands);
}

bool GreedyBot::dismissDialogs(BotHands& hands) {
    // The battle screen and its dialogs are not built yet.
    if (hands.view().panel("levelUp").isNull()) return false;
    if (hands.shown(offlineReport)) {
        // shown() is true for a node that find() returns, and no command runs in between, so the
        // result is dereferenced without a check.
        GameObject* close = BotHands::named(*hands.find(offlineReport), "Close");
        return close != nullptr && hands.tap(*close);
    }
    if (hands.shown(otherDialog) && hands.find(otherCancel) != nullptr) {
        return tapPath(hands, otherCancel);
    }
    // Cancelling costs nothing but the moment: buildRooms() opens the question again when the
    // price can be paid.
    if (hands.shown(roomConfirm) && hands.find(roomCancelButton) != nullptr) {
        return tapPath(hands, roomCancelButton);
    }
    // A room paid for waits for its species.
    if (hands.shown(roomPicker)) return pickRoomSpecies(hands);
    // One dialog is closed per decision. These three have no fixed path to their cancel button
    // here, so it is searched by name below the box.
    for (const char* dialog : {skillDialog, lunhuiDialog, resetSummary}) {
        if (!hands.shown(dialog)) continue;
        GameObject* cancel = BotHands::named(*hands.find(dialog), "cancel");
        return cancel != nullptr && hands.tap(*cancel);
    }
    return false;
}

void GreedyBot::spend(BotHands& hands) { spend(hands, ResearchRule{}); }

void GreedyBot::spend(BotHands& hands, const ResearchRule& researchRule) {
    if (hands.view().panel("levelUp").isNull()) return;
    // Breeding and level-ups draw on the same experience, so levels get their turn when nothing
    // was bred. Rooms and research pay in coin and gene points and are tried either way.
    if (!breed(hands)) levelUp(hands);
    buildRooms(hands);
    research(hands, researchRule);
}

bool GreedyBot::startGame(BotHands& hands) {
    GameObject* start = hands.find("Canvas/StartButton");
    if (start == nullptr) return false;
    // The answer is true even when the tap does not land, since nothing else can be played while
    // the start button exists.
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
    // Also true when no button was in reach, so that a tutorial between two steps makes the bot
    // wait instead of spending.
    return true;
}

bool GreedyBot::showPanel(BotHands& hands, std::size_t index) {
    // Reads the state anew at each call. The second call below comes after a tap has emptied the
    // view, and so confirms that the panel really changed.
    const auto shownNow = [&] {
        const auto panel = hands.view().state("panel").asInt64();
        return panel && static_cast<std::size_t>(*panel) == index;
    };
    if (shownNow()) return true;
    return tapPath(hands, "Canvas/BottomBar/btn" + std::to_string(index)) && shownNow();
}

bool GreedyBot::breed(BotHands& hands) {
    PlayerView& view = hands.view();
    const JsonValue* next = nextToBreed(view);
    if (next == nullptr) return false;
    const BigInteger price = PlayerView::number(PlayerView::at(*next, "price"));
    const JsonValue& button = PlayerView::at(*next, "breed");
    if (PlayerView::big(view.state("Exp")) < price || button.isNull()) return false;
    // Copied now, because showPanel() may run a command and `next` and `button` point into the
    // view.
    const std::string path = PlayerView::text(button);
    if (!showPanel(hands, genePanel)) return false;
    return reachPath(hands, path);
}

bool GreedyBot::openDetail(BotHands& hands, const std::string& card) {
    PlayerView& view = hands.view();
    // Empty when the panel reports no such member, which is different from a closed panel: below,
    // the first gives up and the second goes on to the tap.
    const auto open = [&] { return PlayerView::at(view.panel("levelUp"), "open").asBool(); };
    const auto showing = [&] {
        return PlayerView::text(PlayerView::at(view.panel("levelUp"), "card")) == card;
    };
    if (!open()) return false;
    if (*open()) {
        if (showing()) return true;
        // A tap on any card closes the open panel (the list cannot scroll while it is open):
        // on this card when it is in reach, else on one that is.
        GameObject* closer = hands.find(card);
        if (closer != nullptr && !hands.reachable(*closer)) closer = nullptr;
        // reachable() looks without running a command, so the entries walked here stay valid up to
        // the tap.
        for (const JsonValue& other : PlayerView::at(view.panel("levelUp"), "cards").items()) {
            if (closer != nullptr) break;
            GameObject* node = nodeAt(hands, PlayerView::at(other, "path"));
            if (node != nullptr && hands.reachable(*node)) closer = node;
        }
        // The panel must report itself closed before this card is tapped.
        if (closer == nullptr || !hands.tap(*closer) || open().value_or(false)) return false;
    }
    // A tap alone proves nothing: the panel has to be open and to belong to this card.
    return reachPath(hands, card) && open().value_or(false) && showing();
}

bool GreedyBot::levelUp(BotHands& hands) {
    PlayerView& view = hands.view();
    const JsonValue* next = nextToBreed(view);
    // A next species priced at 5000 caps a level-up at 500. With every listed species bred there
    // is no cap, which -1 stands for.
    const double cap =
        next != nullptr ? static_cast<double>(PlayerView::number(PlayerView::at(*next, "price"))) *
                              levelShareOfBreed
                        : -1;
    BigInteger cost;
    const JsonValue* cheapest = cheapestLevelUp(view, cost);
    // Holds `cost` by reference, so the price updated in the loop below is the one tested before
    // each further level-up.
    auto affordable = [&] {
        return PlayerView::big(view.state("Exp")) >= cost && (cap < 0 || cost.toDouble() <= cap);
    };
    if (cheapest == nullptr || !affordable()) return false;
    const std::string card = PlayerView::text(PlayerView::at(*cheapest, "path"));
    const std::string species = PlayerView::text(PlayerView::at(*cheapest, "UnitBaseID"));
    // The panel of the cheapest species stays open for a few level-ups in a row, as a
    // player's would; the next decision looks for the cheapest again.
    if (!showPanel(hands, battlePanel) || !openDetail(hands, card)) return false;
    const std::string detail = PlayerView::text(PlayerView::at(view.panel("levelUp"), "panel"));
    bool done = false;
    for (int i = 0; i < levelUpsPerDecision && affordable(); ++i) {
        // Chosen anew for each level, since the level just bought can tip the balance between the
        // two.
        const char* button = raisesAttack(view, species) ? "/btn1" : "/btn2";
        if (!reachPath(hands, detail + button)) break;
        // The command has emptied the view, so this reads the price of the level after the one
        // just bought.
        cost = levelUpPrice(view, card);
        done = true;
    }
    return done;
}

bool GreedyBot::buildRooms(BotHands& hands) {
    PlayerView& view = hands.view();
    if (view.panel("rooms").isNull()) return false;
    std::int64_t price = 0;
    const JsonValue* room = cheapestRoom(view, price);
    if (room == nullptr || PlayerView::number(view.state("coin")) < price) return false;
    // Noted before any tap, because `room` points into the view. An unreported `built` counts as a
    // room still to be built.
    const bool building = !PlayerView::at(*room, "built").asBool().value_or(false);
    const std::string path = PlayerView::text(PlayerView::at(*room, "path"));
    if (!showPanel(hands, roomPanel)) return false;
    if (!reachPath(hands, path) || !hands.shown(roomConfirm)) return false;
    if (!tapPath(hands, roomConfirmButton)) return false;
    // A new room needs a species before it is finished. When the pick fails the picker stays open,
    // and dismissDialogs() takes it up in a later decision.
    return !building || pickRoomSpecies(hands);
}

bool GreedyBot::pickRoomSpecies(BotHands& hands) {
    // The newest species, the strongest hitter of the roster.
    const JsonValue& picker = PlayerView::at(hands.view().panel("rooms"), "picker");
    // back() needs at least one entry.
    if (picker.size() == 0) return false;
    return reachPath(hands, PlayerView::text(picker.items().back()));
}

// A constant worth turns the score into 1 ÷ price, so prices of 8 and 20 score 0.125 and 0.05 and
// the cheaper line wins.
double GreedyBot::cheapestFirst(PlayerView& /*view*/, const ResearchLine& /*line*/) { return 1; }

bool GreedyBot::research(BotHands& hands, const ResearchRule& rule) {
    PlayerView& view = hands.view();
    // The path of the one button that buys whatever line is selected; without it no research is
    // possible.
    const std::string levelUp = PlayerView::text(PlayerView::at(view.panel("gene"), "levelUp"));
    if (levelUp.empty()) return false;
    bool done = false;
    for (int i = 0; i < rule.perDecision; ++i) {
        // Chosen again in each round, since the last purchase changed both a level and its price.
        const ResearchOffer offer = bestResearch(hands, rule.value);
        if (offer.top.empty() && offer.slot.empty()) break;
        // When the best offer is too dear the bot stops and saves for it; it does not fall back on
        // a cheaper line of less worth.
        if (PlayerView::number(view.state("dna")) < offer.price || !showPanel(hands, genePanel)) {
            break;
        }
        if (!offer.top.empty()) {
            if (!reachPath(hands, offer.top)) break;
        } else {
            // Looked up after showPanel(), whose tap would have ended an earlier reference.
            const JsonValue* entry = PlayerView::entry(
                PlayerView::at(view.panel("gene"), "entries"), "UnitBaseID", offer.species);
            const bool rowOpen =
                entry != nullptr && PlayerView::at(*entry, "rowOpen").asBool().value_or(false);
            // The slot button belongs to the open row, so the species' own entry comes first
            // unless its row is open already.
            if (!rowOpen && !reachPath(hands, offer.entry)) break;
            if (!reachPath(hands, offer.slot)) break;
        }
        if (!reachPath(hands, levelUp)) break;
        done = true;
    }
    return done;
}

}  // namespace slime
