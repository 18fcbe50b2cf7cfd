/*
 * Runs Color::parse over names and hex forms and compares the result with a colour, or with
 * nothing for texts it must refuse.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/ui/Color.h"

namespace slime {
namespace {

TEST(Color, ParsesNamesAndHexForms) {
    struct Case {
        std::string_view text;
        std::optional<Color> expected;
    };
    // Names ignore case, and green is the half-bright 128 while lime is the full 255. Six hex
    // digits leave alpha at 255; eight set it from the last pair, so 40 gives 64. Other lengths
    // are refused, and so is a sign in place of a digit.
    const Case cases[] = {
        {"red", Color{255, 0, 0, 255}},
        {"green", Color{0, 128, 0, 255}},
        {"blue", Color{0, 0, 255, 255}},
        {"yellow", Color{255, 255, 0, 255}},
        {"white", Color{255, 255, 255, 255}},
        {"black", Color{0, 0, 0, 255}},
        {"grey", Color{128, 128, 128, 255}},
        {"gray", Color{128, 128, 128, 255}},
        {"orange", Color{255, 165, 0, 255}},
        {"purple", Color{128, 0, 128, 255}},
        {"cyan", Color{0, 255, 255, 255}},
        {"magenta", Color{255, 0, 255, 255}},
        {"lime", Color{0, 255, 0, 255}},
        {"brown", Color{165, 42, 42, 255}},
        {"ReD", Color{255, 0, 0, 255}},
        {"#ff8000", Color{255, 128, 0, 255}},
        {"#FF800040", Color{255, 128, 0, 64}},
        {"", std::nullopt},
        {"redd", std::nullopt},
        {"#", std::nullopt},
        {"#fff", std::nullopt},
        {"#ff80001", std::nullopt},
        {"#ff800z", std::nullopt},
        {"ff8000", std::nullopt},
        {"#+f8000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Color::parse(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace slime
