#pragma once

#include <array>
#include <string>
#include <string_view>

namespace slime {

// The game's sound effects and its music. Each has a name (what the driver's `state` reports)
// and a file under the data folder's sounds/ (what tools/sound_gen writes).
enum class Sound {
    tap,
    hitMelee,
    hitRanged,
    kill,
    levelup,
    breed,
    room,
    memory,
    reborn,
    reincarnation,
    reward,
    error,
};

enum class Music { none, title, battle };

inline constexpr std::array allSounds{
    Sound::tap,     Sound::hitMelee,      Sound::hitRanged, Sound::kill,
    Sound::levelup, Sound::breed,         Sound::room,      Sound::memory,
    Sound::reborn,  Sound::reincarnation, Sound::reward,    Sound::error,
};
inline constexpr std::array allMusic{Music::title, Music::battle};

std::string_view soundName(Sound sound);
// "title" or "battle"; empty for none.
std::string_view musicName(Music music);

// Paths inside the data folder: sounds/NAME.wav and sounds/music_NAME.wav.
std::string soundFile(Sound sound);
std::string musicFile(Music music);

}  // namespace slime
