#pragma once

namespace slime {

// The members of the headless driver's `panels` answer: what each main panel and its
// dialogs show once opened, so that a front end (or a bot) can weigh them without opening each:
// the gene panel's entries, breed prices and research prices, the level-up prices of the cards,
// the room slots and their prices, the species picker, the memories, the reborn's offer and the
// extra skill's price, and the boss list. A panel not built yet reports null.
class PanelReporters {
public:
    static void registerAll();
};

}  // namespace slime
