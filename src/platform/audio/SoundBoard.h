#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <vector>

#include "platform/audio/Sound.h"

namespace slime {

// What the game asks of the speakers: start an effect, choose the music. The board keeps the
// rules every front end shares (each effect at most a few times a second, nothing while the
// window is hidden, the player's switches and volumes) and hands what passes them to its
// output. Main thread only.
class SoundBoard {
public:
    // An effect of one kind starts at most this often (hits come many times a second).
    static constexpr double shortestRepeat = 0.25;
    // How many started effects the board remembers for takeStarted().
    static constexpr std::size_t keptStarts = 64;

    virtual ~SoundBoard() = default;

    // Starts `sound`, unless the same one started less than shortestRepeat seconds of game
    // time ago, effects are off or the window is hidden.
    void play(Sound sound);
    // The music the scene wants; it plays while music is on and the window is seen.
    void setMusic(Music music);

    // The player's settings: effects and music on or off, each volume from 0 to 1.
    void setEffectsOn(bool on);
    void setEffectsVolume(double volume);
    void setMusicOn(bool on);
    void setMusicVolume(double volume);
    // The front end tells whether its window is hidden or minimised: then nothing sounds.
    void setHidden(bool hidden);

    // The music heard now: none while it is off or the window is hidden.
    Music audibleMusic() const;
    // The effects started since the last call, oldest first (the latest keptStarts of them).
    std::vector<Sound> takeStarted();
    // Back to a fresh process's board: no record, no wanted music, the default settings.
    void forget();

    // The process-wide board. Until a front end installs one, a board that plays nothing (the
    // headless driver's and the tests') serves; its record is what would have played.
    static SoundBoard& current();
    // Installs `board` (not owned; it must outlive its use), or the silent one for null.
    static void setCurrent(SoundBoard* board);

protected:
    // Plays `sound` now at `volume` (0 to 1).
    virtual void startEffect(Sound sound, double volume) = 0;
    // Plays `music` in a loop from now on at `volume`, none for silence. Called whenever what
    // should be heard changes; the same music again means a new volume only.
    virtual void playMusic(Music music, double volume) = 0;

private:
    void musicChanged();

    std::array<double, allSounds.size()> lastStart_{};
    std::array<bool, allSounds.size()> started_{};
    std::deque<Sound> record_;
    Music wanted_ = Music::none;
    Music playing_ = Music::none;
    double playingVolume_ = -1;
    bool effectsOn_ = true;
    bool musicOn_ = true;
    double effectsVolume_ = 1;
    double musicVolume_ = 1;
    bool hidden_ = false;
};

}  // namespace slime
