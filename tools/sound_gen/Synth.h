#pragma once

#include "Wave.h"

namespace slime::sounds {

// sin(2π·cycles) from additions and multiplications only, so the same notes give the same bytes
// whichever maths library the tool is built with.
double sine(double cycles);
// The equal-tempered frequency of a MIDI note (69 is A 440 Hz), without pow().
double noteHz(int midi);

// One note: a sine with optional overtones, a pitch glide, a linear attack, an exponential
// decay and a short fade at its end so that it never clicks.
struct Tone {
    double start = 0;  // seconds
    double length = 0.2;
    double hz = 440;
    double endHz = 0;  // glides linearly to here; 0 keeps the pitch
    double level = 0.2;
    double attack = 0.005;
    double decay = 0.1;  // seconds to fall to about a third
    double second = 0;   // weight of the octave overtone
    double third = 0;    // weight of the twelfth
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the pitch
};

// Adds the tone into the wave. With `wrap`, what runs past the end comes in again at the
// start, so a loop's last notes ring on over its seam.
void addTone(Wave& wave, const Tone& tone, bool wrap = false);
// A soft noise burst (a thud's body): white noise through a one-pole low-pass, decaying.
void addNoise(Wave& wave, double start, double length, double level, double smoothing, double decay,
              unsigned seed);

}  // namespace slime::sounds
