/*
 * Maps each sound and music track to a fixed name and builds its WAV path from that name, so
 * Sound::hitMelee gives "sounds/hit_melee.wav".
 */
#include "platform/audio/Sound.h"

namespace slime {

std::string_view soundName(Sound sound) {
    // Without a default label, compilers that warn about unhandled enumerators can point out a new
    // sound that has no name yet.
    switch (sound) {
        case Sound::tap:
            return "tap";
        case Sound::hitMelee:
            return "hit_melee";
        case Sound::hitRanged:
            return "hit_ranged";
        case Sound::kill:
            return "kill";
        case Sound::levelup:
            return "levelup";
        case Sound::breed:
            return "breed";
        case Sound::room:
            return "room";
        case Sound::memory:
            return "memory";
        case Sound::reborn:
            return "reborn";
        case Sound::reincarnation:
            return "reincarnation";
        case Sound::reward:
            return "reward";
        case Sound::error:
            return "error";
    }
    return "";
}

std::string_view musicName(Music music) {
    switch (music) {
        case Music::title:
            return "title";
        case Music::battle:
            return "battle";
        // Leaves the switch for the empty name below.
        case Music::none:
            break;
    }
    return "";
}

std::string soundFile(Sound sound) { return "sounds/" + std::string(soundName(sound)) + ".wav"; }

// The music_ prefix keeps tracks apart from effects: Music::battle gives
// "sounds/music_battle.wav".
std::string musicFile(Music music) {
    return "sounds/music_" + std::string(musicName(music)) + ".wav";
}

}  // namespace slime
