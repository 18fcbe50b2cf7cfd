#pragma once

#include "Sketch.h"

// Bosses of magic and of the world's end: robed casters, the undead nobles and the gods.
namespace slime::sprites::bosses {

void vampireCount(Sketch& s, const Coat& c);
void darkMage(Sketch& s, const Coat& c);
void lichKing(Sketch& s, const Coat& c);
void voidWalker(Sketch& s, const Coat& c);
void chaosGod(Sketch& s, const Coat& c);
void starEater(Sketch& s, const Coat& c);
void timeLord(Sketch& s, const Coat& c);
void abyssKing(Sketch& s, const Coat& c);
void endGod(Sketch& s, const Coat& c);

}  // namespace slime::sprites::bosses
