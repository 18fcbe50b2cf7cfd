/*
 * Adds decaying sine notes and filtered noise bursts into a wave's sample buffer, one sample at a
 * time. Both generators round seconds to sample indices, run an envelope that shrinks by a
 * constant factor per sample, and add to what the buffer already holds, so sounds can overlap.
 * Sine, decay and pitch come from plain arithmetic; floor and fmin are the only maths library
 * calls.
 */
#include "Synth.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace slime::sounds {
namespace {

constexpr double pi = 3.14159265358979323846;

// e^x for the small steps of a per-sample decay (|x| well below 0.1).
double expSmall(double x) { return 1 + x * (1 + x / 2 * (1 + x / 3 * (1 + x / 4 * (1 + x / 5)))); }

}  // namespace

double sine(double cycles) {
    // Taking off the nearest whole turn leaves t from -pi up to pi.
    double t = 2 * pi * (cycles - std::floor(cycles + 0.5));
    // The series is accurate only near zero, so the outer quarters fold inward by sin(pi - t) =
    // sin(t): 0.4 cycles is 0.8 pi and becomes 0.2 pi.
    if (t > pi / 2) t = pi - t;
    if (t < -pi / 2) t = -pi - t;
    const double t2 = t * t;
    // Taylor's series to t^13: below 1e-9 on a quarter turn.
    double sum = 1;
    for (int k = 13; k > 1; k -= 2) {
        // Horner's scheme from the innermost term outward: k = 13 divides by 13 * 12, the last
        // pass, k = 3, by 3 * 2.
        sum = 1 - t2 / (k * (k - 1)) * sum;
    }
    return t * sum;
}

double noteHz(int midi) {
    // 2^(n/12) for n = 0 … 11.
    static constexpr std::array<double, 12> semitone{
        1.0,
        1.0594630943592953,
        1.122462048309373,
        1.189207115002721,
        1.2599210498948732,
        1.3348398541700344,
        1.4142135623730951,
        1.4983070768766815,
        1.5874010519681994,
        1.681792830507429,
        1.7817974362806785,
        1.8877486253633868,
    };
    int steps = midi - 69;
    double hz = 440;
    // Whole octaves are moved into hz until steps is a valid index from 0 to 11. Note 60 starts at
    // -9, becomes 3 with hz 220, and gives about 261.63.
    while (steps < 0) {
        steps += 12;
        hz /= 2;
    }
    while (steps >= 12) {
        steps -= 12;
        hz *= 2;
    }
    return hz * semitone[static_cast<std::size_t>(steps)];
}

void addTone(Wave& wave, const Tone& tone, bool wrap) {
    const double rate = wave.rate;
    const auto first = static_cast<std::int64_t>(std::floor(tone.start * rate + 0.5));
    const auto count = static_cast<std::int64_t>(std::floor(tone.length * rate + 0.5));
    const auto size = static_cast<std::int64_t>(wave.samples.size());
    const double fade = 0.01 * rate;
    // After tone.decay seconds the product of these factors is e^-1, about 0.37. The decay must
    // span many samples, or the step is too large for expSmall.
    const double fall = expSmall(-1 / (tone.decay * rate));
    const double endHz = tone.endHz > 0 ? tone.endHz : tone.hz;
    double phase = 0;
    double vibrato = 0;
    double envelope = 1;
    for (std::int64_t i = 0; i < count; ++i) {
        std::int64_t at = first + i;
        if (at >= size) {
            if (!wrap) break;
            at %= size;
        }
        const double along = static_cast<double>(i) / static_cast<double>(count);
        // The + 1 keeps the divisor above zero when the attack is 0. The second factor falls over
        // the last 10 ms.
        const double shape = std::fmin(1.0, static_cast<double>(i) / (tone.attack * rate + 1)) *
                             std::fmin(1.0, static_cast<double>(count - i) / fade) * envelope;
        const double voice =
            sine(phase) + tone.second * sine(2 * phase) + tone.third * sine(3 * phase);
        wave.samples[static_cast<std::size_t>(at)] += tone.level * shape * voice;
        const double hz = tone.hz + (endHz - tone.hz) * along;
        // Phase is summed in cycles rather than computed from time, so a glide or vibrato bends
        // the pitch without a jump in the waveform.
        phase += hz * (1 + tone.vibratoDepth * sine(vibrato)) / rate;
        vibrato += tone.vibratoHz / rate;
        envelope *= fall;
    }
}

void addNoise(Wave& wave, double start, double length, double level, double smoothing, double decay,
              unsigned seed) {
    const double rate = wave.rate;
    const auto first = static_cast<std::size_t>(std::floor(start * rate + 0.5));
    const auto count = static_cast<std::size_t>(std::floor(length * rate + 0.5));
    const double fall = expSmall(-1 / (decay * rate));
    // Xorshift never leaves zero, so the lowest bit is forced on; seeds 4 and 5 therefore give the
    // same noise.
    std::uint32_t state = seed | 1U;
    double smooth = 0;
    double envelope = level;
    for (std::size_t i = 0; i < count && first + i < wave.samples.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 2147483648.0 - 1;
        // A smoothing of 1 passes the white noise unchanged; smaller values make it duller and
        // quieter.
        smooth += (white - smooth) * smoothing;
        const double end = std::fmin(1.0, static_cast<double>(count - i) / (0.01 * rate));
        wave.samples[first + i] += smooth * envelope * end;
        envelope *= fall;
    }
}

}  // namespace slime::sounds
