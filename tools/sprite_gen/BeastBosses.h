#pragma once

#include "Sketch.h"

// Bosses on four legs or more, drawn side on (facing left) or squatting toward the viewer.
namespace slime::sprites::bosses {

void wolf(Sketch& s, const Coat& c);
void frog(Sketch& s, const Coat& c);
void scorpion(Sketch& s, const Coat& c);
void griffin(Sketch& s, const Coat& c);
void chimera(Sketch& s, const Coat& c);
void hellhound(Sketch& s, const Coat& c);

}  // namespace slime::sprites::bosses
