/*
 * Checks which sprite names SpriteCheck accepts, one generated test per name. Each NameCase
 * carries a name and its expected verdict into the single test body, which expects either silence
 * or a DataError.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/DataEntry.h"
#include "content/DataError.h"
#include "content/SpriteCheck.h"
#include "platform/json/JsonValue.h"

namespace slime {
namespace {

struct NameCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    const char* label;
    const char* name;
    bool plain;
};

class SpriteNameTest : public testing::TestWithParam<NameCase> {};

// A data folder without pictures: only the form of the name is checked.
TEST_P(SpriteNameTest, OnlyLowerCasePngFileNamesPass) {
    const JsonValue object = JsonValue::object();
    const DataEntry entry("species.json: entry 0", object);
    // The folder is not created here, so an accepted name passes although no picture stands behind
    // it.
    const SpriteCheck check(testing::TempDir() + "no-data-folder");
    const NameCase& c = GetParam();
    if (c.plain) {
        EXPECT_NO_THROW(check.check(entry, "sprite", c.name));
    } else {
        EXPECT_THROW(check.check(entry, "sprite", c.name), DataError);
    }
}

// Most refused names change one thing about an accepted form, such as a capital, a dash or a
// second suffix, so a failure points at the rule that slipped.
INSTANTIATE_TEST_SUITE_P(
    Names, SpriteNameTest,
    testing::Values(NameCase{"Plain", "slime_01.png", true}, NameCase{"OneLetter", "a.png", true},
                    NameCase{"NoStem", ".png", false}, NameCase{"NoSuffix", "slime", false},
                    NameCase{"UpperCaseStem", "Slime.png", false},
                    NameCase{"UpperCaseSuffix", "slime.PNG", false},
                    NameCase{"TwoSuffixes", "slime.png.png", false},
                    NameCase{"Folder", "boss/slime.png", false},
                    NameCase{"ParentFolder", "../slime.png", false},
                    NameCase{"Dash", "slime-1.png", false}, NameCase{"Space", "slime .png", false},
                    NameCase{"LongerSuffix", "slime.pngx", false}),
    [](const testing::TestParamInfo<NameCase>& named) { return std::string(named.param.label); });

}  // namespace
}  // namespace slime
