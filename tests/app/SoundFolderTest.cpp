#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/Sound.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace slime::test {
namespace {

namespace fs = std::filesystem;

const fs::path dataDir = SLIME_DATA_DIR;

// Every file the game loads, effects and music alike.
std::vector<std::string> soundFiles() {
    std::vector<std::string> files;
    for (Sound sound : allSounds) files.push_back(soundFile(sound));
    for (Music music : allMusic) files.push_back(musicFile(music));
    return files;
}

TEST(SoundFolderTest, TheCommittedSoundsAreWhatTheSynthesiserWrites) {
    TempFolder scratch;
    ChildProcess generator({SLIME_SOUND_GEN, scratch.path().string()});
    ASSERT_EQ(generator.wait(120), 0) << generator.errorOutput();
    int written = 0;
    for (const auto& entry : fs::directory_iterator(scratch.path() / "sounds")) {
        const fs::path name = fs::path("sounds") / entry.path().filename();
        ASSERT_TRUE(fs::exists(dataDir / name)) << name << " is not committed: run sound_gen";
        EXPECT_TRUE(contentOf(entry.path().string()) == contentOf((dataDir / name).string()))
            << name << " is out of date: run sound_gen";
        ++written;
    }
    EXPECT_EQ(written, static_cast<int>(soundFiles().size()));
}

TEST(SoundFolderTest, EverySoundIsAShortQuietMonoWave) {
    // 16-bit mono PCM: the one form every mixer reads without a codec.
    for (const std::string& name : soundFiles()) {
        const std::string bytes = contentOf((dataDir / name).string());
        ASSERT_GT(bytes.size(), 44U) << name;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << name;
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << name;
        EXPECT_EQ(bytes[22], 1) << name << ": one channel";
        EXPECT_EQ(bytes[34], 16) << name << ": 16 bits";
        // Effects last a second or so, a music loop a few seconds: the page downloads them all.
        EXPECT_LT(bytes.size(), 256U * 1024) << name;
    }
}

}  // namespace
}  // namespace slime::test
