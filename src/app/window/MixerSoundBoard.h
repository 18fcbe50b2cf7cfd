#pragma once

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <string>

#include "platform/audio/SoundBoard.h"

namespace slime {

// The game's board through SDL2_mixer, the process's SoundBoard while it lives: the effects
// and the music loops read from the data folder's sounds/ once, played from memory.
class MixerSoundBoard : public SoundBoard {
public:
    // Opens the audio device and loads every sound under `dataDir`. Null when there is no
    // device to play on, with the one line to say so in `note`; a file that does not load
    // is left silent and named in `note`.
    static std::unique_ptr<MixerSoundBoard> open(const std::string& dataDir, std::string& note);
    ~MixerSoundBoard() override;
    MixerSoundBoard(const MixerSoundBoard&) = delete;
    MixerSoundBoard& operator=(const MixerSoundBoard&) = delete;

    // How many of the files loaded (every effect and loop when all is well).
    int loaded() const;

protected:
    void startEffect(Sound sound, double volume) override;
    void playMusic(Music music, double volume) override;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    MixerSoundBoard() = default;

    std::array<Chunk, allSounds.size()> effects_;
    std::array<Chunk, allMusic.size()> loops_;
    Music playing_ = Music::none;
};

}  // namespace slime
