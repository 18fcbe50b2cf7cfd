#pragma once

#include "Sketch.h"

// Bosses that stand on two legs and fight with their hands: from the goblin to the titan.
namespace slime::sprites::bosses {

void goblin(Sketch& s, const Coat& c);
void skeleton(Sketch& s, const Coat& c);
void orcChief(Sketch& s, const Coat& c);
void frostGiant(Sketch& s, const Coat& c);
void lavaGolem(Sketch& s, const Coat& c);
void ghostKnight(Sketch& s, const Coat& c);
void minotaur(Sketch& s, const Coat& c);
void titan(Sketch& s, const Coat& c);
void treant(Sketch& s, const Coat& c);

}  // namespace slime::sprites::bosses
