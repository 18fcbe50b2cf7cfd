#pragma once

#include <cstddef>
#include <string>

#include "app/simulate/SimulationBot.h"

namespace slime {

class GameObject;
class JsonValue;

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
    static bool research(BotHands& hands);
    // The greedy errands of one decision, in their order.
    static void spend(BotHands& hands);
    // The level-up panel of the card at path `card`, closing another card's first.
    static bool openDetail(BotHands& hands, const std::string& card);
    // A path of the panel `hands` sees, or null when the panel is not built.
    static GameObject* nodeAt(BotHands& hands, const JsonValue& path);
};

}  // namespace slime
