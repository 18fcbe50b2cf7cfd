/*
 * Checks the sprite files against the JSON data that names them and against the generator that
 * draws them. The names are gathered by walking each top-level JSON file to any depth. The tests
 * then load the pictures to see that they exist, are solid enough, differ from one another, and
 * match a fresh drawing pixel for pixel.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "PngImage.h"
#include "WindowRun.h"
#include "platform/json/Json.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"

namespace slime::test {
namespace {

namespace fs = std::filesystem;

const fs::path dataDir = SLIME_DATA_DIR;

// Every "sprite" member of the designer data, with the file that names it.
void collect(const JsonValue& value, const std::string& file,
             std::map<std::string, std::string>& out) {
    for (const auto& [name, inner] : value.members()) {
        if (name == "sprite" && inner.asString() != nullptr) {
            // A name used more than once keeps the file that was met first; the file only serves
            // the failure message.
            out.emplace(*inner.asString(), file);
        }
        // The walk goes into every member, whatever its name, so sprites nested in objects and
        // lists are found as well.
        collect(inner, file, out);
    }
    for (const auto& item : value.items()) {
        collect(item, file, out);
    }
}

std::map<std::string, std::string> namedPictures() {
    std::map<std::string, std::string> names;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        if (entry.path().extension() == ".json") {
            const auto json = parseJson(contentOf(entry.path()));
            if (json) {
                collect(*json, entry.path().filename().string(), names);
            }
        }
    }
    return names;
}

// Sizes are compared first, which keeps the reads from `b` within its pixels. Alpha counts too, so
// two pictures can differ here and still look alike.
bool samePixels(const PngImage& a, const PngImage& b) {
    if (a.width() != b.width() || a.height() != b.height()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!(a.at(x, y) == b.at(x, y))) {
                return false;
            }
        }
    }
    return true;
}

TEST(SpriteFolderTest, EveryPictureTheDataNamesIsThereAndShowsSomething) {
    const auto names = namedPictures();
    ASSERT_FALSE(names.empty());
    for (const auto& [name, file] : names) {
        const auto picture = PngImage::load((dataDir / "sprites" / name).string());
        ASSERT_TRUE(picture.has_value())
            << file << " names " << name << ", which is not in data/sprites";
        // More than a quarter of the pixels must be fully opaque: a 64 by 64 picture needs at
        // least 1025 of its 4096.
        EXPECT_GT(picture->count({0, 0, picture->width(), picture->height()},
                                 [](Pixel p) { return p.a == 255; }),
                  picture->width() * picture->height() / 4)
            << name;
    }
}

TEST(SpriteFolderTest, EachSpeciesAndEachBossHasAPictureOfItsOwn) {
    std::vector<std::pair<std::string, PngImage>> pictures;
    for (const auto& [name, file] : namedPictures()) {
        if (auto picture = PngImage::load((dataDir / "sprites" / name).string())) {
            // Each picture is held against those loaded before it, so every pair is compared once.
            // It joins the list only afterwards, or it would match itself.
            for (const auto& [otherName, other] : pictures) {
                EXPECT_FALSE(samePixels(*picture, other))
                    << name << " looks exactly like " << otherName;
            }
            pictures.emplace_back(name, std::move(*picture));
        }
    }
}

TEST(SpriteFolderTest, TheCommittedPicturesAreWhatTheGeneratorDraws) {
    WindowRun scratch;
    // The copy receives only the JSON files, not the committed pictures, so whatever pictures turn
    // up in it were drawn by this run of the generator, and the real data folder is not its
    // target.
    const fs::path copy = scratch.file("data");
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        if (entry.path().extension() == ".json") {
            fs::copy_file(entry.path(), copy / entry.path().filename());
        }
    }
    ChildProcess generator({SLIME_SPRITE_GEN, copy.string()});
    // The generator must have finished before its folders are listed, and its error output
    // explains a failed exit.
    ASSERT_EQ(generator.wait(120), 0) << generator.errorOutput();
    // The game's pictures and the web app's icons.
    for (const fs::path folder : {"sprites", "web/icons"}) {
        int compared = 0;
        // The walk follows the freshly drawn files: each needs a committed one of the same name
        // with the same pixels.
        for (const auto& entry : fs::directory_iterator(copy / folder)) {
            const auto drawn = PngImage::load(entry.path().string());
            const fs::path name = folder / entry.path().filename();
            const auto committed = PngImage::load((dataDir / name).string());
            ASSERT_TRUE(committed.has_value()) << name << " is not committed: run sprite_gen";
            EXPECT_TRUE(samePixels(*drawn, *committed))
                << name << " is out of date: run sprite_gen";
            ++compared;
        }
        // An empty folder would pass the loop without a single comparison, so at least one is
        // required for each folder.
        EXPECT_GT(compared, 0) << folder;
    }
}

}  // namespace
}  // namespace slime::test
