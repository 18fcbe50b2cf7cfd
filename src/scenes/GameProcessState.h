#pragma once

namespace slime {

// The one owner of the game's process-wide state: every class-wide field, pool, registry and
// cache goes back to its defaults here and nowhere else, so each test, each benchmark and each
// battle scene starts from the same state in one process. A class that adds such state adds
// its reset to GameProcessState.cpp: to resetBattle() when a new battle scene must start
// without it, to reset() when it must outlive the battle scene's build (what the front end
// and the title screen set before the battle).
class GameProcessState {
public:
    // Everything a battle scene builds afresh; the battle scene's build calls it first.
    static void resetBattle();
    // A fresh process: resetBattle(), the driver's reporters and actions, the save text check's
    // reads, the title screen's flag, the settings with their observers, the designer data read
    // so far, the bosses made past the last one and the in-memory store and clipboard that serve
    // while no front end installed its own. Every test fixture and benchmark calls it before its
    // game (and after, once no scene is left). The services a front end installs (store,
    // clipboard, ad network, save history) and the seed source stay theirs.
    static void reset();
};

}  // namespace slime
