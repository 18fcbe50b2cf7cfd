/*
 * Turns a buffer of floating-point samples into the bytes of a mono WAV file: a 44-byte header,
 * then each sample through toPcm and putLittle. Shifting the bytes out one by one gives the same
 * file on hosts of either byte order.
 */
#include "Wave.h"

#include <cmath>
#include <cstdint>

namespace slime::sounds {
namespace {

void putLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::int16_t toPcm(double sample) {
    const double scaled = std::floor(sample * 32767.0 + 0.5);
    if (scaled > 32767.0) return 32767;
    // The lower limit is -32767, not -32768, so clipping is symmetric about zero.
    if (scaled < -32767.0) return -32767;
    return static_cast<std::int16_t>(scaled);
}

}  // namespace

Wave::Wave(int sampleRate, double seconds)
    : rate(sampleRate),
      samples(static_cast<std::size_t>(std::floor(seconds * sampleRate + 0.5)), 0.0) {}

std::string Wave::wavFile() const {
    constexpr int channels = 1;
    constexpr int bytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    std::string out = "RIFF";
    // 36 counts the header bytes after this field: 4 for WAVE, 24 for the format block, 8 for the
    // data block's name and size.
    putLittle(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    putLittle(out, 16, 4);  // the size of a PCM format block
    putLittle(out, 1, 2);   // PCM
    putLittle(out, channels, 2);
    putLittle(out, static_cast<std::uint32_t>(rate), 4);
    putLittle(out, static_cast<std::uint32_t>(rate * channels * bytesPerSample), 4);
    putLittle(out, channels * bytesPerSample, 2);
    putLittle(out, 8 * bytesPerSample, 2);
    out += "data";
    putLittle(out, dataBytes, 4);
    for (double sample : samples) {
        putLittle(out, static_cast<std::uint16_t>(toPcm(sample)), 2);
    }
    return out;
}

}  // namespace slime::sounds
