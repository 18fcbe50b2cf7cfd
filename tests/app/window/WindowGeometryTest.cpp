/*
 * Tests how the window's size and place are stored and how they are fitted to the displays at
 * hand. The first part writes and reads real files in a temporary folder, covering a missing file,
 * a good one and several bad ones. The second part gives `onScreen` a remembered geometry and a
 * list of displays and compares the result, with no window involved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "app/window/WindowGeometry.h"
#include "support/TempFolder.h"

namespace slime {

// Found by the test's messages through the geometry's namespace.
static void PrintTo(const WindowGeometry& g, std::ostream* out) {
    *out << g.width << 'x' << g.height << '@' << g.x << ',' << g.y << (g.fullscreen ? " full" : "");
}

namespace test {
namespace {

TEST(WindowGeometryFileTest, KeepsWhatItWasGivenBesideTheStore) {
    TempFolder folder;
    const std::string path = WindowGeometryFile::pathFor(folder.file("prefs.db"));
    EXPECT_EQ(path, folder.file("prefs.db.window"));
    std::string problem;
    // A missing file gives no geometry and leaves `problem` empty, which sets it apart from a
    // damaged file, where `problem` is filled.
    EXPECT_FALSE(WindowGeometryFile::read(path, problem).has_value());
    EXPECT_EQ(problem, "") << "no file yet is no problem";
    // A negative x is valid, since a window may lie partly off the left edge; reading must return
    // it unchanged. Fitting it to a display is left to `onScreen`.
    const WindowGeometry kept{-40, 25, 610, 1000, true};
    std::string error;
    ASSERT_TRUE(WindowGeometryFile::write(path, kept, error)) << error;
    EXPECT_EQ(WindowGeometryFile::read(path, problem), kept);
}

struct BadFile {
    const char* name;
    const char* text;
};

class WindowGeometryBadFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(WindowGeometryBadFileTest, GivesNothingAndSaysSoInOneLine) {
    TempFolder folder;
    const std::string path = folder.file("prefs.db.window");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is read.
    std::ofstream(path) << GetParam().text;
    std::string problem;
    EXPECT_FALSE(WindowGeometryFile::read(path, problem).has_value());
    EXPECT_EQ(problem, "\"" + path +
                           "\": not the window's size and place; the window opens at its "
                           "default size");
}

// An empty file is a problem although a missing one is not. The geometry is taken whole or not at
// all: a single missing key, a zero width or a number written as text rejects the rest too. The x
// of 9999999999 is a valid JSON number but too large for a 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowGeometryBadFileTest,
    ::testing::Values(
        BadFile{"Empty", ""}, BadFile{"NotJson", "540 960"},
        BadFile{"NoFullscreen", R"({"x":0,"y":0,"width":540,"height":960})"},
        BadFile{"ZeroWidth", R"({"x":0,"y":0,"width":0,"height":960,"fullscreen":false})"},
        BadFile{"FarAway", R"({"x":9999999999,"y":0,"width":540,"height":960,"fullscreen":false})"},
        BadFile{"TextForNumber", R"({"x":"0","y":0,"width":540,"height":960,"fullscreen":false})"}),
    CaseName());

// `remembered` is the geometry as stored and `shown` is what it must become on `displays`, whose
// first entry also serves a window that overlaps none of them.
struct Placement {
    const char* name;
    WindowGeometry remembered;
    std::vector<DisplayArea> displays;
    WindowGeometry shown;
};

class WindowOnScreenTest : public ::testing::TestWithParam<Placement> {};

TEST_P(WindowOnScreenTest, LiesWhollyOnTheDisplayItOverlapsMost) {
    EXPECT_EQ(WindowGeometryFile::onScreen(GetParam().remembered, GetParam().displays),
              GetParam().shown);
}

const DisplayArea laptop{0, 0, 1920, 1040};  // a task bar takes the last 40 rows
// Begins at x 1920, where the laptop's area ends, so a window can lie across both.
const DisplayArea rightOne{1920, 0, 2560, 1440};

// A window past an edge moves back just far enough: on the laptop the largest x is 1920 - 540 =
// 1380 and the largest y is 1040 - 960 = 80. A size is cut only when it exceeds the display, as
// 1400 becomes 1040. The window at x 1800 has 120 columns on the laptop and 420 on the right
// display, so it goes to the right one and starts at 1920. The fullscreen flag passes through
// unchanged, and with no displays listed so does everything else.
INSTANTIATE_TEST_SUITE_P(Places, WindowOnScreenTest,
                         ::testing::Values(Placement{"InsideStays",
                                                     {100, 50, 540, 960, false},
                                                     {laptop},
                                                     {100, 50, 540, 960, false}},
                                           Placement{"PastTheRightEdgeComesBack",
                                                     {1700, 50, 540, 960, false},
                                                     {laptop},
                                                     {1380, 50, 540, 960, false}},
                                           Placement{"UnderTheTaskBarComesUp",
                                                     {100, 500, 540, 960, true},
                                                     {laptop},
                                                     {100, 80, 540, 960, true}},
                                           Placement{"OnAMonitorNowGoneMovesToTheFirst",
                                                     {3000, 200, 540, 960, false},
                                                     {laptop},
                                                     {1380, 80, 540, 960, false}},
                                           Placement{"TallerThanTheDisplayShrinks",
                                                     {0, -100, 540, 1400, false},
                                                     {laptop},
                                                     {0, 0, 540, 1040, false}},
                                           Placement{"StaysOnTheMonitorItMostlyCovers",
                                                     {2200, 100, 540, 960, false},
                                                     {laptop, rightOne},
                                                     {2200, 100, 540, 960, false}},
                                           Placement{"AcrossTwoGoesToTheOneItCoversMore",
                                                     {1800, 100, 540, 960, false},
                                                     {laptop, rightOne},
                                                     {1920, 100, 540, 960, false}},
                                           Placement{"NoDisplayKnownLeavesIt",
                                                     {-5000, 0, 540, 960, false},
                                                     {},
                                                     {-5000, 0, 540, 960, false}}),
                         CaseName());

}  // namespace
}  // namespace test
}  // namespace slime
