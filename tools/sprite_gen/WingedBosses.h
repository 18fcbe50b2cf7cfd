#pragma once

#include "Sketch.h"

// Bosses whose wings make their outline: bats, birds, dragons and the winged stone and fire.
namespace slime::sprites::bosses {

void bat(Sketch& s, const Coat& c);
void gargoyle(Sketch& s, const Coat& c);
void thunderbird(Sketch& s, const Coat& c);
void phoenix(Sketch& s, const Coat& c);
void frostDragon(Sketch& s, const Coat& c);
void flameDemon(Sketch& s, const Coat& c);

}  // namespace slime::sprites::bosses
