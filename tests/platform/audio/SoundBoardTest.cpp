/*
 * Checks which sounds and music reach a board's output after its spacing rule, switches, volumes
 * and hidden state are applied. A subclass replaces the two output calls with lists, so what would
 * be heard can be compared exactly. The engine's clock is advanced by hand, which makes the
 * spacing between repeats depend on the test and not on real time. The board's own record of
 * started effects is read separately, and reading it empties it.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/audio/SoundBoard.h"
#include "platform/engine/Engine.h"

namespace slime {
namespace {

// A board that keeps what reached its output.
class HeardBoard : public SoundBoard {
public:
    std::vector<std::pair<Sound, double>> effects;
    std::vector<std::pair<Music, double>> music;

protected:
    void startEffect(Sound sound, double volume) override { effects.emplace_back(sound, volume); }
    void playMusic(Music m, double volume) override { music.emplace_back(m, volume); }
};

class SoundBoardTest : public ::testing::Test {
protected:
    void after(double seconds) { engine.clock().advance(seconds); }

    Engine engine;
    HeardBoard board;
};

TEST_F(SoundBoardTest, AnEffectRepeatsAtMostFourTimesASecondAndOtherKindsAreNotHeldBack) {
    // Sixty frames of 1/60 second cover one second. Starts at least a quarter second apart, near
    // 0, 0.25, 0.5 and 0.75, make four for each kind, and eight in the record.
    for (int frame = 0; frame < 60; ++frame) {
        board.play(Sound::hitMelee);
        board.play(Sound::hitRanged);
        after(1.0 / 60);
    }
    int melee = 0;
    int ranged = 0;
    for (const auto& [sound, volume] : board.effects) {
        (sound == Sound::hitMelee ? melee : ranged) += 1;
    }
    EXPECT_EQ(melee, 4);
    EXPECT_EQ(ranged, 4);
    const std::vector<Sound> started = board.takeStarted();
    EXPECT_EQ(started.size(), 8U);
    EXPECT_TRUE(board.takeStarted().empty()) << "taken once";
}

TEST_F(SoundBoardTest, AClockThatStartsAgainIsNotHeldBack) {
    after(10);
    board.play(Sound::kill);
    Engine next;  // a new game in the same process: its clock starts at 0
    // The last start was at 10 and the clock now reads 0, so the elapsed time would be -10;
    // treating that as too soon would mute the sound until the new clock caught up.
    board.play(Sound::kill);
    EXPECT_EQ(board.effects.size(), 2U);
}

TEST_F(SoundBoardTest, SwitchesVolumesAndAHiddenWindowDecideWhatIsHeard) {
    board.setMusic(Music::title);
    board.setEffectsVolume(0.5);
    board.play(Sound::tap);
    board.setHidden(true);
    after(1);
    board.play(Sound::reward);
    EXPECT_EQ(board.audibleMusic(), Music::none) << "a hidden window is silent";
    board.setHidden(false);
    board.setEffectsOn(false);
    board.play(Sound::error);
    board.setEffectsOn(true);
    board.setMusicVolume(2);  // beyond the range: full
    board.setMusicOn(false);
    board.setMusic(Music::battle);
    EXPECT_EQ(board.audibleMusic(), Music::none) << "music is off";
    board.setMusicOn(true);

    // The reward sound fell in the hidden spell and the error sound while effects were off;
    // neither is played later, when sound returns.
    const std::vector<std::pair<Sound, double>> effects{{Sound::tap, 0.5}};
    EXPECT_EQ(board.effects, effects);
    // Title starts, hiding silences it, showing restarts it, switching off silences it again, and
    // battle starts once music is back on. Two calls add no entry: volume 2 is held to 1, which it
    // already was, and choosing battle while music is off is only remembered.
    const std::vector<std::pair<Music, double>> music{{Music::title, 1},
                                                      {Music::none, 0},
                                                      {Music::title, 1},
                                                      {Music::none, 0},
                                                      {Music::battle, 1}};
    EXPECT_EQ(board.music, music);
    EXPECT_EQ(board.audibleMusic(), Music::battle);
}

TEST_F(SoundBoardTest, TheRecordKeepsTheLatestStarts) {
    for (std::size_t i = 0; i < SoundBoard::keptStarts + 10; ++i) {
        board.play(allSounds[i % allSounds.size()]);
        // One second between plays keeps the spacing rule from dropping a start, so the limit of
        // the record alone decides what is missing.
        after(1);
    }
    const std::vector<Sound> started = board.takeStarted();
    ASSERT_EQ(started.size(), SoundBoard::keptStarts);
    // The loop's last index is keptStarts + 9, so finding that sound at the end shows the oldest
    // ten starts were the ones dropped.
    EXPECT_EQ(started.back(), allSounds[(SoundBoard::keptStarts + 9) % allSounds.size()]);
}

TEST(SoundBoardCurrent, TheSilentBoardServesUntilOneIsInstalled) {
    HeardBoard installed;
    SoundBoard::setCurrent(&installed);
    SoundBoard::current().play(Sound::breed);
    SoundBoard::setCurrent(nullptr);
    SoundBoard::current().play(Sound::breed);
    // One effect here means the second play went elsewhere; the fallback board's record below
    // holds it.
    EXPECT_EQ(installed.effects.size(), 1U);
    const std::vector<Sound> fallback = SoundBoard::current().takeStarted();
    EXPECT_EQ(fallback, std::vector<Sound>{Sound::breed});
}

}  // namespace
}  // namespace slime
