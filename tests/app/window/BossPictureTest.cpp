#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PngImage.h"
#include "platform/json/Json.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace slime::test {
namespace {

namespace fs = std::filesystem;

const fs::path dataDir = SLIME_DATA_DIR;

// Two bosses share a silhouette when, stretched to the same box, their outlines overlap this
// much or more (intersection over union). Recolours of one blob overlap by 0.95 to 0.99;
// distinct creatures by up to about 0.8 (the caped count and the blocky golem come closest),
// so 0.85 leaves room on both sides.
constexpr double sameSilhouette = 0.85;

// The picture's opaque pixels (the ground shadow is not), cut to their bounding box and
// stretched onto a grid of side n: the outline whatever the creature's size and place.
std::vector<bool> silhouetteOf(const PngImage& picture, int n = 64) {
    int x0 = picture.width();
    int y0 = picture.height();
    int x1 = -1;
    int y1 = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.at(x, y).a > 127) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    std::vector<bool> grid(static_cast<std::size_t>(n * n));
    if (x1 < 0) {
        return grid;
    }
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const int x = x0 + (2 * column + 1) * (x1 - x0 + 1) / (2 * n);
            const int y = y0 + (2 * row + 1) * (y1 - y0 + 1) / (2 * n);
            grid[static_cast<std::size_t>(row * n + column)] = picture.at(x, y).a > 127;
        }
    }
    return grid;
}

double overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0;
    int either = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        both += a[k] && b[k] ? 1 : 0;
        either += a[k] || b[k] ? 1 : 0;
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / either;
}

std::vector<std::string> bossPictures() {
    std::vector<std::string> names;
    const auto bosses = parseJson(contentOf(dataDir / "bosses.json"));
    if (bosses) {
        for (const auto& boss : bosses->items()) {
            if (const JsonValue* sprite = boss.find("sprite"); sprite && sprite->asString()) {
                names.push_back(*sprite->asString());
            }
        }
    }
    return names;
}

TEST(BossPictureTest, NoTwoBossesShareASilhouette) {
    std::vector<std::pair<std::string, std::vector<bool>>> seen;
    for (const std::string& name : bossPictures()) {
        const auto picture = PngImage::load((dataDir / "sprites" / name).string());
        ASSERT_TRUE(picture.has_value()) << name;
        const auto outline = silhouetteOf(*picture);
        for (const auto& [otherName, other] : seen) {
            if (otherName != name) {
                const double shared = overlap(outline, other);
                EXPECT_LT(shared, sameSilhouette)
                    << name << " has the outline of " << otherName << " (" << shared << ")";
            }
        }
        seen.emplace_back(name, outline);
    }
    EXPECT_GE(seen.size(), 2u);
}

TEST(BossPictureTest, TheGeneratorRefusesABossItCannotDraw) {
    TempFolder scratch;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        if (entry.path().extension() == ".json") {
            fs::copy_file(entry.path(), scratch.path() / entry.path().filename());
        }
    }
    std::string bosses = contentOf(dataDir / "bosses.json");
    const std::string known = "\"boss_wolf.png\"";
    bosses.replace(bosses.find(known), known.size(), "\"boss_unicorn.png\"");
    std::ofstream(scratch.path() / "bosses.json") << bosses;

    ChildProcess generator({SLIME_SPRITE_GEN, scratch.path().string()});
    EXPECT_EQ(generator.wait(120), 1);
    const std::string error = generator.errorOutput();
    EXPECT_NE(error.find("'boss_unicorn.png'"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), error.size() - 1) << "one line: " << error;
}

}  // namespace
}  // namespace slime::test
