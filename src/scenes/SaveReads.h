#pragma once

namespace slime {

// Hands the save text check (SaveTextCheck) the reads of a start that live above state/: the
// roster, the boss, the rooms, the memories, the gene records and the title's flag, so an
// import is refused naming any key the game could not read. Every front end calls it before
// an import can run (the command line's --import, and the game's setup for the Other panel).
class SaveReads {
public:
    static void registerAll();
};

}  // namespace slime
