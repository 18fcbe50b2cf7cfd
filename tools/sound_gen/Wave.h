#pragma once

#include <string>
#include <vector>

namespace slime::sounds {

// Mono samples between -1 and 1 at a sample rate, and their 16-bit PCM WAV file.
struct Wave {
    int rate = 22050;
    std::vector<double> samples;

    Wave(int sampleRate, double seconds);
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    // The whole file: RIFF header and little-endian 16-bit samples, rounded and clipped.
    std::string wavFile() const;
};

}  // namespace slime::sounds
