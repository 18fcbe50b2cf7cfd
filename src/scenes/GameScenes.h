#pragma once

namespace slime {

class Engine;

// Registers the game's scenes ("Title", "Game") with the engine. Every front end calls it once
// before loading the first scene; it is also where game code hooks its state reporters and
// its save action into the front ends, and the game's reads into the save text check.
void registerGameScenes(Engine& engine);

}  // namespace slime
