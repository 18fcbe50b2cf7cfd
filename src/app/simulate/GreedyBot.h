#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "app/simulate/SimulationBot.h"

namespace slime {

class GameObject;
class JsonValue;
class PlayerView;

// Spends every currency as soon as it can, on the cheapest thing first: experience on
// breeding the next species or else on level-ups of the species whose level-up is cheapest
// (a few in a row on its open panel), gold on rooms, gene points on
// research. It starts the game from the title, follows the tutorial the way a new player does
// (by tapping what the overlay lights up) and closes the offline gains report.
class GreedyBot : public SimulationBot {
public:
    void decide(BotHands& hands, double playedSeconds) override;

    // Level-ups only spend while the cheapest costs at most this share of the next breed's
    // price, so experience gathers for the next species instead of melting into levels.
    static constexpr double levelShareOfBreed = 0.1;
    static constexpr int levelUpsPerDecision = 10;
    static constexpr int researchPerDecision = 3;

    // One research line as the gene panel shows it: a top research (its caption) or a slot of a
    // species' row, at its current level.
    struct ResearchLine {
        std::string top;
        std::string species;
        std::size_t slot = 0;
        std::int64_t level = 0;
    };
    // What a level of a line is worth to a bot; the research bought is the best worth per
    // gene point.
    using ResearchValue = std::function<double(PlayerView&, const ResearchLine&)>;

protected:
    // Title and tutorial first; true while one of them took the decision.
    static bool startGame(BotHands& hands);
    static bool followTutorial(BotHands& hands);
    // Closes the offline gains report and any dialog an earlier decision left open, as a
    // player taps them away; true when one was closed.
    static bool dismissDialogs(BotHands& hands);
    // The main panel of bottom button `index`; false when it cannot be shown now.
    static bool showPanel(BotHands& hands, std::size_t index);

    static bool breed(BotHands& hands);
    static bool levelUp(BotHands& hands);
    static bool buildRooms(BotHands& hands);
    // In the species picker of a room being built: the species the new room hatches.
    static bool pickRoomSpecies(BotHands& hands);
    // Every line alike: the cheapest level first.
    static double cheapestFirst(PlayerView& view, const ResearchLine& line);
    // How a bot buys research: what a level is worth to it, and how many levels a look buys.
    struct ResearchRule {
        ResearchValue value = cheapestFirst;
        int perDecision = researchPerDecision;
    };
    static bool research(BotHands& hands, const ResearchRule& rule);
    // The greedy errands of one decision, in their order.
    static void spend(BotHands& hands, const ResearchRule& researchRule);
    static void spend(BotHands& hands);
    // The level-up panel of the card at path `card`, closing another card's first.
    static bool openDetail(BotHands& hands, const std::string& card);
    // A path of the panel `hands` sees, or null when the panel is not built.
    static GameObject* nodeAt(BotHands& hands, const JsonValue& path);
};

}  // namespace slime
