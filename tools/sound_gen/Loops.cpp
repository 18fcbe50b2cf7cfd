#include "Loops.h"

#include <array>
#include <cstddef>

#include "Synth.h"

namespace slime::sounds {
namespace {

// Soft music needs little treble: half the effects' rate halves the download.
constexpr int musicRate = 11025;

using Chord = std::array<int, 3>;
using Bars = std::array<Chord, 4>;

struct Style {
    double beat;             // seconds
    Bars chords;             // one chord a bar of four beats
    std::array<int, 8> arp;  // which chord tone (0–2, +3 an octave up) each eighth plays
    double padLevel;
    double arpLevel;
    double bassLevel;
    bool bassEachBeat;
    double tickLevel;  // a soft noise tick on the off-beats; 0 for none
};

Wave render(const Style& style) {
    const double bar = 4 * style.beat;
    Wave wave(musicRate, bar * static_cast<double>(style.chords.size()));
    const double eighth = style.beat / 2;
    for (std::size_t b = 0; b < style.chords.size(); ++b) {
        const Chord& chord = style.chords[b];
        const double start = bar * static_cast<double>(b);
        for (int note : chord) {
            addTone(wave,
                    {.start = start,
                     .length = bar + 0.3,
                     .hz = noteHz(note),
                     .level = style.padLevel,
                     .attack = 0.3,
                     .decay = 2.5,
                     .vibratoHz = 4,
                     .vibratoDepth = 0.002},
                    true);
        }
        for (std::size_t e = 0; e < style.arp.size(); ++e) {
            const int pick = style.arp[e];
            const int note = chord[static_cast<std::size_t>(pick % 3)] + 12 * (1 + pick / 3);
            addTone(wave,
                    {.start = start + eighth * static_cast<double>(e),
                     .length = 3 * eighth,
                     .hz = noteHz(note),
                     .level = style.arpLevel,
                     .attack = 0.005,
                     .decay = eighth,
                     .second = 0.15},
                    true);
        }
        const int beats = style.bassEachBeat ? 4 : 1;
        for (int k = 0; k < beats; ++k) {
            addTone(wave,
                    {.start = start + style.beat * k,
                     .length = bar / beats,
                     .hz = noteHz(chord[0] - 12),
                     .level = style.bassLevel,
                     .attack = 0.01,
                     .decay = bar / beats / 2,
                     .second = 0.3},
                    true);
        }
        if (style.tickLevel > 0) {
            for (int k = 0; k < 4; ++k) {
                addNoise(wave, start + style.beat * k + eighth, 0.04, style.tickLevel, 0.5, 0.01,
                         static_cast<unsigned>(b * 4 + static_cast<std::size_t>(k) + 1));
            }
        }
    }
    return wave;
}

// Calm: C, A minor, F, G at 100 beats a minute.
constexpr Style titleStyle{
    .beat = 0.6,
    .chords = {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}},
    .arp = {0, 1, 2, 3, 2, 1, 0, 1},
    .padLevel = 0.035,
    .arpLevel = 0.06,
    .bassLevel = 0.08,
    .bassEachBeat = false,
    .tickLevel = 0,
};

// Busier: A minor, F, C, G at 120, a bass on every beat and a light tick.
constexpr Style battleStyle{
    .beat = 0.5,
    .chords = {{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}},
    .arp = {0, 2, 1, 3, 0, 2, 4, 2},
    .padLevel = 0.025,
    .arpLevel = 0.055,
    .bassLevel = 0.08,
    .bassEachBeat = true,
    .tickLevel = 0.03,
};

}  // namespace

Wave loop(Music music) { return render(music == Music::title ? titleStyle : battleStyle); }

}  // namespace slime::sounds
