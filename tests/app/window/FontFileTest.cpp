/*
 * Checks that a font read through a FontFile behaves like the same font read from disk. The first
 * test maps a font found on the machine, moves the mapping and compares text measurements with
 * those of SDL_ttf's own file loading. The second feeds in files that hold no font and sees which
 * step refuses them.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/window/FontFile.h"
#include "app/window/FontLocator.h"
#include "support/TempFolder.h"

namespace slime::test {
namespace {

class FontFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

// A font opened from the mapped file measures exactly as one opened from the file, at every
// size, after the mapping was moved.
TEST_F(FontFileTest, MeasuresAsTheFileDoes) {
    const std::vector<std::string> files = FontLocator::find(nullptr, nullptr);
    if (files.empty()) GTEST_SKIP() << "no font on this machine";
    std::optional<FontFile> mapped = FontFile::map(files.front());
    ASSERT_TRUE(mapped);
    // Moving before the first open shows that the new owner alone can still serve the font's
    // bytes.
    const FontFile moved = std::move(*mapped);
    const char* text = "史莱姆 Lv.12 攻击力 1.5K";
    for (const int size : {12, 24, 48}) {
        // Both handles close at the end of each pass, so no font outlives the mapping it reads
        // from.
        const FontHandle fromMemory = moved.open(size);
        const FontHandle fromFile(TTF_OpenFont(files.front().c_str(), size));
        ASSERT_TRUE(fromMemory && fromFile) << size;
        int memoryW = 0, memoryH = 0, fileW = 0, fileH = 0;
        ASSERT_EQ(TTF_SizeUTF8(fromMemory.get(), text, &memoryW, &memoryH), 0);
        ASSERT_EQ(TTF_SizeUTF8(fromFile.get(), text, &fileW, &fileH), 0);
        EXPECT_EQ(memoryW, fileW) << size;
        EXPECT_EQ(memoryH, fileH) << size;
        EXPECT_EQ(TTF_FontAscent(fromMemory.get()), TTF_FontAscent(fromFile.get())) << size;
    }
}

TEST_F(FontFileTest, NothingWhereNoFontCanBeRead) {
    const TempFolder folder;
    std::ofstream(folder.file("empty.ttf")).flush();
    std::ofstream(folder.file("text.ttf")) << "not a font";
    EXPECT_FALSE(FontFile::map(folder.file("missing.ttf")));
    EXPECT_FALSE(FontFile::map(folder.file("empty.ttf")));
    // Mapping does not look at the content: these ten bytes map well, and the refusal comes when a
    // font is opened from them.
    const std::optional<FontFile> text = FontFile::map(folder.file("text.ttf"));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->open(16));
}

}  // namespace
}  // namespace slime::test
