#include "platform/audio/SoundBoard.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace slime {
namespace {

// Plays nothing: the board's own record says what would have played.
class SilentSoundBoard : public SoundBoard {
protected:
    void startEffect(Sound /*sound*/, double /*volume*/) override {}
    void playMusic(Music /*music*/, double /*volume*/) override {}
};

SoundBoard* installedBoard = nullptr;

SoundBoard& fallbackBoard() {
    static SilentSoundBoard board;
    return board;
}

// The repeat limit runs on game time, so the driver's fast advances hear what a player would.
double gameTime() { return Engine::hasCurrent() ? Engine::current().clock().gameTime() : 0; }

double unit(double volume) { return std::clamp(volume, 0.0, 1.0); }

}  // namespace

SoundBoard& SoundBoard::current() { return installedBoard ? *installedBoard : fallbackBoard(); }

void SoundBoard::setCurrent(SoundBoard* board) { installedBoard = board; }

void SoundBoard::play(Sound sound) {
    if (!effectsOn_ || hidden_ || effectsVolume_ <= 0) return;
    const auto kind = static_cast<std::size_t>(sound);
    const double now = gameTime();
    // A clock that went back belongs to a new engine: its first effects are not held back.
    const double since = now - lastStart_[kind];
    if (started_[kind] && since >= 0 && since < shortestRepeat) return;
    started_[kind] = true;
    lastStart_[kind] = now;
    record_.push_back(sound);
    if (record_.size() > keptStarts) record_.pop_front();
    startEffect(sound, effectsVolume_);
}

void SoundBoard::setMusic(Music music) {
    wanted_ = music;
    musicChanged();
}

void SoundBoard::setEffectsOn(bool on) { effectsOn_ = on; }

void SoundBoard::setEffectsVolume(double volume) { effectsVolume_ = unit(volume); }

void SoundBoard::setMusicOn(bool on) {
    musicOn_ = on;
    musicChanged();
}

void SoundBoard::setMusicVolume(double volume) {
    musicVolume_ = unit(volume);
    musicChanged();
}

void SoundBoard::setHidden(bool hidden) {
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    musicChanged();
}

Music SoundBoard::audibleMusic() const {
    return musicOn_ && !hidden_ && musicVolume_ > 0 ? wanted_ : Music::none;
}

std::vector<Sound> SoundBoard::takeStarted() {
    std::vector<Sound> started(record_.begin(), record_.end());
    record_.clear();
    return started;
}

void SoundBoard::forget() {
    lastStart_ = {};
    started_ = {};
    record_.clear();
    wanted_ = Music::none;
    effectsOn_ = true;
    musicOn_ = true;
    effectsVolume_ = 1;
    musicVolume_ = 1;
    musicChanged();
}

void SoundBoard::musicChanged() {
    const Music heard = audibleMusic();
    const double volume = heard == Music::none ? 0 : musicVolume_;
    if (heard == playing_ && volume == playingVolume_) return;
    playing_ = heard;
    playingVolume_ = volume;
    playMusic(heard, volume);
}

}  // namespace slime
