#pragma once

#include "Sketch.h"

// Bosses made of long curves: snakes, sea serpents, many necks and tentacles.
namespace slime::sprites::bosses {

void sandSerpent(Sketch& s, const Coat& c);
void hydra(Sketch& s, const Coat& c);
void kraken(Sketch& s, const Coat& c);
void leviathan(Sketch& s, const Coat& c);
void medusa(Sketch& s, const Coat& c);
void skyDragon(Sketch& s, const Coat& c);

}  // namespace slime::sprites::bosses
