/*
 * Builds the short sound effects from sine tones and, in one case, a little noise. effect picks
 * the builder for the requested sound; the builder makes a new wave of a fixed length in seconds,
 * lays its tones on it and returns it. Nothing is kept between calls, and the builders share only
 * the sample rate and two helpers, one for a ringing note and one for a run of them. Lengths are
 * written by hand, so changing a note's start or ring means checking the wave's length too.
 */
#include "Effects.h"

#include <initializer_list>

#include "Synth.h"

namespace slime::sounds {
namespace {

constexpr int effectRate = 22050;

// A struck, ringing note: a sine with a touch of its octave.
Tone bell(double start, double length, int midi, double level) {
    // The decay follows the length, so short and long bells fade in proportion: a 0.45 s note gets
    // 0.15 s. C++20 wants these initialisers in the order Tone declares its members.
    return Tone{.start = start,
                .length = length,
                .hz = noteHz(midi),
                .level = level,
                .attack = 0.004,
                .decay = length / 3,
                .second = 0.25};
}

// Notes one after the other, each `step` seconds after the last, ringing `ring` seconds.
void arpeggio(Wave& wave, std::initializer_list<int> notes, double step, double ring,
              double level) {
    // With n notes the last one ends at (n - 1) * step + ring, which the caller's wave has to
    // cover. Notes overlap when ring is longer than step.
    double at = 0;
    for (int midi : notes) {
        addTone(wave, bell(at, ring, midi, level));
        at += step;
    }
}

Wave tap() {
    Wave wave(effectRate, 0.06);
    addTone(wave, {.length = 0.06,
                   .hz = 1318.5,
                   .endHz = 1100,
                   .level = 0.22,
                   .attack = 0.002,
                   .decay = 0.015});
    return wave;
}

Wave hitMelee() {
    // A soft thud: a falling low sine with a puff of muffled noise.
    Wave wave(effectRate, 0.12);
    addTone(wave,
            {.length = 0.12, .hz = 170, .endHz = 70, .level = 0.3, .attack = 0.002, .decay = 0.04});
    // The noise lasts 0.08 s, leaving the end of the thud to the sine alone.
    addNoise(wave, 0, 0.08, 0.25, 0.08, 0.02, 7);
    return wave;
}

Wave hitRanged() {
    // A light falling zip.
    Wave wave(effectRate, 0.12);
    addTone(wave, {.length = 0.12,
                   .hz = 1400,
                   .endHz = 600,
                   .level = 0.14,
                   .attack = 0.003,
                   .decay = 0.04,
                   .second = 0.2});
    return wave;
}

Wave kill() {
    Wave wave(effectRate, 0.75);
    arpeggio(wave, {72, 76, 79, 84}, 0.08, 0.45, 0.16);
    // Comes in one 0.08 s step after the fourth note, as a fifth would, and ends at 0.32 + 0.43 =
    // 0.75 s, exactly the wave's length.
    addTone(wave, bell(0.32, 0.43, 88, 0.1));
    return wave;
}

Wave levelup() {
    Wave wave(effectRate, 0.45);
    // The last note starts at 3 * 0.06 = 0.18 s and rings 0.27 s, which fills the 0.45 s.
    arpeggio(wave, {67, 72, 76, 79}, 0.06, 0.27, 0.15);
    return wave;
}

Wave breed() {
    // Two wobbling bubbles, rising.
    Wave wave(effectRate, 0.4);
    addTone(wave, {.length = 0.18,
                   .hz = noteHz(76),
                   .endHz = noteHz(79),
                   .level = 0.15,
                   .attack = 0.01,
                   .decay = 0.08,
                   .vibratoHz = 18,
                   .vibratoDepth = 0.02});
    // Starts 0.02 s before the first bubble ends, so no gap is heard. Each bubble glides up three
    // semitones.
    addTone(wave, {.start = 0.16,
                   .length = 0.24,
                   .hz = noteHz(81),
                   .endHz = noteHz(84),
                   .level = 0.15,
                   .attack = 0.01,
                   .decay = 0.1,
                   .vibratoHz = 18,
                   .vibratoDepth = 0.02});
    return wave;
}

Wave room() {
    // Two wooden knocks.
    Wave wave(effectRate, 0.4);
    // The start time also picks the pitch: the knock at 0 gets note 55, the one at 0.16 s gets 60.
    for (double at : {0.0, 0.16}) {
        addTone(wave, {.start = at,
                       .length = 0.2,
                       .hz = noteHz(at > 0 ? 60 : 55),
                       .level = 0.22,
                       .attack = 0.002,
                       .decay = 0.04,
                       .second = 0.4,
                       .third = 0.2});
    }
    return wave;
}

Wave memory() {
    // A high sparkle that lingers.
    Wave wave(effectRate, 0.7);
    arpeggio(wave, {88, 95, 92, 100}, 0.07, 0.45, 0.08);
    return wave;
}

Wave reborn() {
    Wave wave(effectRate, 0.9);
    arpeggio(wave, {60, 64, 67, 72}, 0.12, 0.54, 0.14);
    return wave;
}

Wave reincarnation() {
    Wave wave(effectRate, 1.2);
    arpeggio(wave, {57, 64, 69, 73, 76}, 0.14, 0.64, 0.13);
    // A drone an octave below the run's first note (45 against 57) lies under the whole 1.2 s,
    // which is also where the run ends: 4 * 0.14 + 0.64.
    addTone(
        wave,
        {.start = 0.0, .length = 1.2, .hz = noteHz(45), .level = 0.1, .attack = 0.2, .decay = 0.6});
    return wave;
}

Wave reward() {
    // A coin: a short note and a higher one that rings.
    Wave wave(effectRate, 0.5);
    addTone(wave, bell(0, 0.08, 83, 0.14));
    // Enters 0.01 s before the short note ends and rings to 0.07 + 0.43 = 0.5 s, the end of the
    // wave.
    addTone(wave, bell(0.07, 0.43, 88, 0.14));
    return wave;
}

Wave error() {
    // Two low, soft notes going down: not this time.
    Wave wave(effectRate, 0.26);
    addTone(wave, {.length = 0.12,
                   .hz = noteHz(64),
                   .level = 0.14,
                   .attack = 0.004,
                   .decay = 0.08,
                   .third = 0.15});
    // Starts exactly where the first note ends, four semitones lower.
    addTone(wave, {.start = 0.12,
                   .length = 0.14,
                   .hz = noteHz(60),
                   .level = 0.14,
                   .attack = 0.004,
                   .decay = 0.08,
                   .third = 0.15});
    return wave;
}

}  // namespace

Wave effect(Sound sound) {
    switch (sound) {
        case Sound::tap:
            return tap();
        case Sound::hitMelee:
            return hitMelee();
        case Sound::hitRanged:
            return hitRanged();
        case Sound::kill:
            return kill();
        case Sound::levelup:
            return levelup();
        case Sound::breed:
            return breed();
        case Sound::room:
            return room();
        case Sound::memory:
            return memory();
        case Sound::reborn:
            return reborn();
        case Sound::reincarnation:
            return reincarnation();
        case Sound::reward:
            return reward();
        case Sound::error:
            return error();
    }
    // Reached only by a value without a case above, which gets a wave of zero length. As there is
    // no default label, compilers can warn when a new Sound has no case.
    return Wave(effectRate, 0);
}

}  // namespace slime::sounds
