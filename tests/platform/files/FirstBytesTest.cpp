#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/files/FirstBytes.h"
#include "support/TempFolder.h"

namespace slime {

// Only a regular file under the name itself is read: a link is not followed, and a pipe planted
// under the name (a writer that never comes) must not hold the game at its start.
TEST(FirstBytes, ReadsTheStartOfARegularFileOnly) {
    const TempFolder folder;
    std::ofstream(folder.file("file")) << "SQLite format 3";
    std::filesystem::create_symlink(folder.file("file"), folder.file("link"));
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.file("folder"));

    EXPECT_EQ(firstBytes(folder.file("file"), 6), "SQLite");
    EXPECT_EQ(firstBytes(folder.file("file"), 100), "SQLite format 3");
    for (const char* name : {"link", "pipe", "folder", "missing"}) {
        EXPECT_EQ(firstBytes(folder.file(name), 6), std::nullopt) << name;
    }
}

}  // namespace slime
