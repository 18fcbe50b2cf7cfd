/*
 * Runs SaveHistory against a real store file in a temporary folder, with a clock that stands at
 * now_. A typical test plays a save, replaces it through replaceWith, and then compares the views
 * that must agree: the store's working copy, the file read back by PrefsFileReader, and the
 * backups listed by generations(). The other tests put an obstacle in the way first, such as a
 * blocked folder, a shortened backup or a different file under the store's name, and check what is
 * kept and which reason is given.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/PrefsContent.h"
#include "platform/store/PrefsFileReader.h"
#include "platform/store/SaveHistory.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/StoreBackups.h"
#include "platform/time/DateTime.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

namespace fs = std::filesystem;

class SaveHistoryTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: path_ needs folder_, and history_
    // refers to store_. The store is therefore closed before its folder object goes.
    TempFolder folder_;
    std::string path_ = folder_.file("prefs.db");
    std::int64_t now_ = parseDateTime("2026-12-23 10:00:00")->seconds;
    std::unique_ptr<SqlitePrefsStore> store_ = SqlitePrefsStore::open(path_, nullptr);
    // The clock reads now_ at each call. The tests here leave now_ alone, so repeated replacements
    // all fall in one second and their order cannot come from the time.
    SaveHistory history_{*store_, [this] { return now_; }};

    // Overwrites both keys, so a save played after a replacement is complete again. A failed
    // ASSERT leaves this helper and not the calling test.
    void play(const std::string& exp) {
        store_->setString("Exp", exp);
        store_->setInt("LunhuiTimes", 2);
        ASSERT_TRUE(store_->flush()) << store_->lastError();
    }
};

TEST_F(SaveHistoryTest, AReplacedSaveIsListedAsABackupAndTheStoreHoldsOnlyTheNewValues) {
    play("100");
    // Changed after the last flush: the backup holds the game as it is, not as last flushed.
    store_->setString("Exp", "150");
    std::string error;
    const auto kept = history_.replaceWith({{"Exp", PrefsValue(std::string("7"))}}, error);
    ASSERT_TRUE(kept) << error;

    EXPECT_EQ(contentOf(*store_), (SaveHistory::Values{{"Exp", std::string("7")}}));
    std::string reason;
    const auto onDisk = PrefsFileReader::read(path_, reason);
    ASSERT_TRUE(onDisk) << reason;
    EXPECT_EQ(*onDisk, (SaveHistory::Values{{"Exp", std::string("7")}}));

    const auto generations = history_.generations();
    ASSERT_EQ(generations.size(), 1u);
    EXPECT_EQ(generations[0].backup.path, *kept);
    EXPECT_EQ(generations[0].backup.kind, StoreBackups::Kind::Replaced);
    EXPECT_EQ(generations[0].backup.time, now_);
    ASSERT_TRUE(generations[0].values) << generations[0].problem;
    EXPECT_EQ(*generations[0].values,
              (SaveHistory::Values{{"Exp", std::string("150")}, {"LunhuiTimes", 2}}));
}

TEST_F(SaveHistoryTest, ReplacementsInOneSecondKeepEachSaveAndOnlyTheNewestFewStay) {
    std::string error;
    // Two rounds more than are kept, so the saves "0" and "1" must be dropped.
    for (int i = 0; i < StoreBackups::replacedKept + 2; ++i) {
        play(std::to_string(i));
        ASSERT_TRUE(history_.replaceWith({{"Exp", PrefsValue(std::string("x"))}}, error)) << error;
    }
    const auto generations = history_.generations();
    ASSERT_EQ(generations.size(), static_cast<std::size_t>(StoreBackups::replacedKept));
    // Newest first: the last replaced save is the last one played.
    for (std::size_t i = 0; i < generations.size(); ++i) {
        ASSERT_TRUE(generations[i].values) << generations[i].problem;
        // If replacedKept were 3, the rounds would play "0" to "4" and the list would read "4",
        // "3", "2".
        EXPECT_EQ(std::get<std::string>(generations[i].values->at("Exp")),
                  std::to_string(StoreBackups::replacedKept + 1 - static_cast<int>(i)));
    }
}

TEST_F(SaveHistoryTest, ASaveThatCannotBeKeptIsNotReplaced) {
    play("100");
    // The backups' folder cannot be made: a file has its name.
    std::ofstream(StoreBackups::folderOf(path_)) << "in the way";
    std::string error;
    EXPECT_FALSE(history_.replaceWith({{"Exp", PrefsValue(std::string("7"))}}, error));
    EXPECT_NE(error.find("nothing changed"), std::string::npos) << error;
    EXPECT_EQ(store_->getString("Exp"), "100");
    std::string reason;
    EXPECT_EQ(std::get<std::string>(PrefsFileReader::read(path_, reason)->at("Exp")), "100");
}

TEST_F(SaveHistoryTest, AnUnreadableBackupIsListedWithItsProblem) {
    play("100");
    std::string error;
    ASSERT_TRUE(history_.replaceWith({}, error)) << error;
    // Cut to 100 bytes, the length of SQLite's file header, so the content behind it is gone while
    // the file is still there to be listed.
    fs::resize_file(history_.generations().front().backup.path, 100);
    const auto generations = history_.generations();
    ASSERT_EQ(generations.size(), 1u);
    EXPECT_FALSE(generations[0].values);
    EXPECT_FALSE(generations[0].problem.empty());
}

TEST_F(SaveHistoryTest, AStoreFileDeletedUnderTheGameIsWrittenAnewAndOneReplacedIsLeftAlone) {
    play("100");
    // The store still has the file open, so this takes away the name and not the open file. A
    // write through the old handle alone would leave nothing at path_.
    fs::remove(path_);
    std::string error;
    ASSERT_TRUE(history_.replaceWith({{"Exp", PrefsValue(std::string("7"))}}, error)) << error;
    std::string reason;
    const auto written = PrefsFileReader::read(path_, reason);
    ASSERT_TRUE(written) << reason;
    EXPECT_EQ(*written, (SaveHistory::Values{{"Exp", std::string("7")}}));

    // Someone else's file now has the store's name.
    const std::string other = folder_.file("other.txt");
    std::ofstream(other) << "not ours";
    fs::rename(other, path_);
    EXPECT_FALSE(history_.replaceWith({{"Exp", PrefsValue(std::string("8"))}}, error));
    EXPECT_NE(error.find("replaced by another file"), std::string::npos) << error;
    EXPECT_EQ(contentOf(path_), "not ours");
    // The value of the first replacement: the refused one must not reach the working copy either.
    EXPECT_EQ(store_->getString("Exp"), "7");
}

}  // namespace
}  // namespace slime
