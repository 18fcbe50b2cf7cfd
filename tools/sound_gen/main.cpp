// sound_gen [DATA_DIR]: writes the game's sound effects and music loops into DATA_DIR/sounds/
// (default: the project's data/), one WAV file each, synthesised from oscillators, envelopes
// and note patterns. The output is committed; the same program always writes the same bytes.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "Effects.h"
#include "Loops.h"

namespace slime::sounds {
namespace {

namespace fs = std::filesystem;

bool write(const fs::path& path, const Wave& wave) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = wave.wavFile();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "sound_gen: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

int writeAll(const fs::path& data) {
    std::error_code error;
    fs::create_directories(data / "sounds", error);
    if (error) {
        std::cerr << "sound_gen: cannot make " << (data / "sounds").string() << ": "
                  << error.message() << '\n';
        return 1;
    }
    int written = 0;
    for (Sound sound : allSounds) {
        if (!write(data / soundFile(sound), effect(sound))) return 1;
        ++written;
    }
    for (Music music : allMusic) {
        if (!write(data / musicFile(music), loop(music))) return 1;
        ++written;
    }
    std::cout << "sound_gen: " << written << " sounds in " << (data / "sounds").string() << '\n';
    return 0;
}

}  // namespace
}  // namespace slime::sounds

int main(int argc, char** argv) {
    return slime::sounds::writeAll(argc > 1 ? std::filesystem::path(argv[1])
                                            : std::filesystem::path(SLIME_DATA_DIR));
}
