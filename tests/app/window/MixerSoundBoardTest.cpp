/*
 * Plays the game's sounds and music through the SDL mixer and asks the mixer which channels are
 * busy. The fixture opens a board before each test, and the tests then reach it through
 * SoundBoard::current(), as it makes itself the current one.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/window/MixerSoundBoard.h"
#include "platform/engine/Engine.h"

namespace slime::test {
namespace {

// SDL's dummy audio driver takes the samples and drops them, so loading and playing run
// where there is no sound card.
class MixerSoundBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the board opens, because SDL picks its audio driver when audio is
        // initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        board_ = MixerSoundBoard::open(SLIME_DATA_DIR, note_);
        if (!board_) GTEST_SKIP() << "no audio even through SDL's dummy driver: " << note_;
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    Engine engine_;
    std::string note_;
    std::unique_ptr<MixerSoundBoard> board_;
};

TEST_F(MixerSoundBoardTest, EverySoundLoadsAndPlays) {
    EXPECT_EQ(note_, "");
    EXPECT_EQ(board_->loaded(), static_cast<int>(allSounds.size() + allMusic.size()));
    EXPECT_EQ(&SoundBoard::current(), board_.get());
    for (Sound sound : allSounds) SoundBoard::current().play(sound);
    // Channel -1 asks for the number of channels playing; channel 0, asked below, carries the
    // music.
    EXPECT_GT(Mix_Playing(-1), 0);
    for (Music music : allMusic) {
        SoundBoard::current().setMusic(music);
        EXPECT_EQ(Mix_Playing(0), 1) << musicName(music);
    }
    SoundBoard::current().setHidden(true);
    EXPECT_EQ(Mix_Playing(0), 0) << "a hidden window is silent";
    SoundBoard::current().setHidden(false);
    SoundBoard::current().setMusic(Music::none);
    board_.reset();
    EXPECT_NE(&SoundBoard::current(), nullptr);
    SoundBoard::current().forget();
}

TEST_F(MixerSoundBoardTest, AMissingFileIsNamedAndTheRestStillPlays) {
    // Without this the assignment below would open the second board while the first still lived,
    // and destroy the first afterwards.
    board_.reset();
    board_ = MixerSoundBoard::open("/nonexistent", note_);
    ASSERT_NE(board_, nullptr);
    // Failed files do not fail open(): the board exists with nothing loaded and the note says what
    // went wrong.
    EXPECT_EQ(board_->loaded(), 0);
    EXPECT_NE(note_.find("a sound did not load: sounds/"), std::string::npos) << note_;
    SoundBoard::current().play(Sound::tap);  // nothing to play, nothing breaks
}

}  // namespace
}  // namespace slime::test
