#include "app/window/MixerSoundBoard.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>

namespace slime {
namespace {

// The music loops on a channel of its own, so that effects never take it.
constexpr int musicChannel = 0;
constexpr int effectChannels = 8;
constexpr int sampleRate = 22050;
constexpr int bufferSamples = 1024;

int mixerVolume(double volume) {
    return static_cast<int>(std::floor(volume * MIX_MAX_VOLUME + 0.5));
}

// allMusic's order: the loops follow none.
// Without a sound card the ALSA library writes a screenful of errors before SDL gives up on it;
// then only the sound servers are asked, which fail quietly. A driver the player chose wins.
void passOverAlsaWithoutCards() {
#if defined(__linux__)
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        if (entry.path().filename().string().starts_with("pcm")) return;
    }
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio", SDL_HINT_DEFAULT);
#endif
}

std::size_t loopIndex(Music music) { return static_cast<std::size_t>(music) - 1; }

}  // namespace

std::unique_ptr<MixerSoundBoard> MixerSoundBoard::open(const std::string& dataDir,
                                                       std::string& note) {
    passOverAlsaWithoutCards();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        note = std::string("plays without sound: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 1, bufferSamples) != 0) {
        note = std::string("plays without sound: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(1 + effectChannels);
    Mix_ReserveChannels(1);
    std::unique_ptr<MixerSoundBoard> board(new MixerSoundBoard());
    const std::filesystem::path data(dataDir);
    auto load = [&](Chunk& chunk, const std::string& file) {
        chunk.reset(Mix_LoadWAV((data / file).string().c_str()));
        if (!chunk) {
            note = "a sound did not load: " + file + ": " + Mix_GetError();
        }
    };
    for (Sound sound : allSounds)
        load(board->effects_[static_cast<std::size_t>(sound)], soundFile(sound));
    for (Music music : allMusic) load(board->loops_[loopIndex(music)], musicFile(music));
    SoundBoard::setCurrent(board.get());
    return board;
}

MixerSoundBoard::~MixerSoundBoard() {
    SoundBoard::setCurrent(nullptr);
    Mix_HaltChannel(-1);
    effects_ = {};
    loops_ = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerSoundBoard::loaded() const {
    int count = 0;
    for (const Chunk& chunk : effects_) count += chunk ? 1 : 0;
    for (const Chunk& chunk : loops_) count += chunk ? 1 : 0;
    return count;
}

void MixerSoundBoard::startEffect(Sound sound, double volume) {
    Mix_Chunk* chunk = effects_[static_cast<std::size_t>(sound)].get();
    if (chunk == nullptr) return;
    Mix_VolumeChunk(chunk, mixerVolume(volume));
    // With every channel busy the effect is dropped: a busy moment needs no more noise.
    Mix_PlayChannel(-1, chunk, 0);
}

void MixerSoundBoard::playMusic(Music music, double volume) {
    Mix_Volume(musicChannel, mixerVolume(volume));
    if (music == playing_) return;
    playing_ = music;
    Mix_HaltChannel(musicChannel);
    Mix_Chunk* loop = music == Music::none ? nullptr : loops_[loopIndex(music)].get();
    if (loop != nullptr) Mix_PlayChannel(musicChannel, loop, -1);
}

}  // namespace slime
