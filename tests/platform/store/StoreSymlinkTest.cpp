#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "SqliteTestTools.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/StoreBackups.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

namespace fs = std::filesystem;

// A symbolic link where the store has a file of its own, pointing at a file of someone else's
// ("victim"): the store neither writes, nor creates, nor reads through it.
struct PlantedLink {
    const char* name;
    const char* suffix;  // the file of the store the link takes the place of
    bool victimExists;   // false: a dangling link, which a create would follow
};

void PrintTo(const PlantedLink& link, std::ostream* out) { *out << link.name; }

class StoreSymlinkTest : public ::testing::TestWithParam<PlantedLink> {
protected:
    std::unique_ptr<SqlitePrefsStore> storeWithASave() {
        auto store = openOrFail(path_);
        if (store) {
            store->setString("Exp", "5");
            EXPECT_TRUE(store->flush());
        }
        return store;
    }

    // The victim (a store of the game: the most a followed link could write into) and the link
    // to it in place of the store's file.
    void plantLink() {
        if (GetParam().victimExists) {
            auto victim = openOrFail(victim_);
            ASSERT_NE(victim, nullptr);
            victim->setString("Exp", "1");
            ASSERT_TRUE(victim->flush());
        }
        victimBefore_ = contentOf(victim_);
        fs::remove(path_ + GetParam().suffix);
        fs::create_symlink(victim_, path_ + GetParam().suffix);
    }

    void expectVictimUntouched() {
        EXPECT_EQ(fs::exists(victim_), GetParam().victimExists);
        EXPECT_EQ(contentOf(victim_), victimBefore_);
        EXPECT_FALSE(fs::exists(victim_ + "-wal"));
    }

    TempFolder folder_;
    std::string path_ = folder_.file("prefs.db");
    std::string victim_ = folder_.file("victim.db");
    std::string victimBefore_;
};

TEST_P(StoreSymlinkTest, AtOpenIsRefusedAndNotFollowed) {
    if (*GetParam().suffix != '\0') storeWithASave();
    ASSERT_NO_FATAL_FAILURE(plantLink());

    std::string error;
    EXPECT_EQ(SqlitePrefsStore::open(path_, &error), nullptr);
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    expectVictimUntouched();
}

TEST_P(StoreSymlinkTest, PutInPlaceDuringPlayIsNotWritten) {
    auto store = storeWithASave();
    ASSERT_NE(store, nullptr);
    ASSERT_NO_FATAL_FAILURE(plantLink());

    store->setString("Exp", "6");
    store->flush();
    store.reset();
    expectVictimUntouched();
}

INSTANTIATE_TEST_SUITE_P(Links, StoreSymlinkTest,
                         ::testing::Values(PlantedLink{"StoreToAStore", "", true},
                                           PlantedLink{"StoreDangling", "", false},
                                           PlantedLink{"LogToAFile", "-wal", true},
                                           PlantedLink{"LogDangling", "-wal", false},
                                           PlantedLink{"IndexToAFile", "-shm", true},
                                           PlantedLink{"JournalToAFile", "-journal", true}),
                         [](const ::testing::TestParamInfo<PlantedLink>& param) {
                             return std::string(param.param.name);
                         });

TEST(StoreSymlink, ALinkedFolderIsFollowedAsThePlayerChoseIt) {
    TempFolder folder;
    fs::create_directory(folder.file("real"));
    fs::create_directory_symlink(folder.file("real"), folder.file("linked"));
    {
        auto store = openOrFail(folder.file("linked/prefs.db"));
        ASSERT_NE(store, nullptr);
        store->setString("Exp", "5");
        ASSERT_TRUE(store->flush()) << store->lastError();
    }
    auto store = openOrFail(folder.file("real/prefs.db"));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getString("Exp"), "5");
}

// The default SQLite file system, but whatever ".partial" file it is asked to open is swapped
// for a link to `victim` first: what another process could do between a check and the open.
class LinkSwappingVfs {
public:
    explicit LinkSwappingVfs(std::string victim) {
        real_ = sqlite3_vfs_find(nullptr);
        shim_ = *real_;
        shim_.zName = "link-swapping";
        shim_.xOpen = &LinkSwappingVfs::open;
        victim_ = std::move(victim);
        sqlite3_vfs_register(&shim_, 1);
    }
    ~LinkSwappingVfs() {
        sqlite3_vfs_unregister(&shim_);
        sqlite3_vfs_register(real_, 1);
    }
    LinkSwappingVfs(const LinkSwappingVfs&) = delete;
    LinkSwappingVfs& operator=(const LinkSwappingVfs&) = delete;

private:
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out) {
        if (name != nullptr && std::string_view(name).ends_with(".partial")) {
            std::error_code ec;
            fs::remove(name, ec);
            fs::create_symlink(victim_, name, ec);
        }
        return real_->xOpen(real_, name, file, flags, out);
    }

    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs shim_{};
    static inline std::string victim_;
};

TEST(StoreSymlink, ABackupNeitherFollowsNorIsLostToALinkSwappedInForItsTemporary) {
    TempFolder folder;
    const std::string victim = folder.file("theirs");
    std::ofstream(victim) << "not the game's";
    auto store = openOrFail(folder.file("prefs.db"));
    ASSERT_NE(store, nullptr);
    store->keepBackups([] { return std::int64_t{1798000000}; });
    {
        LinkSwappingVfs swapping(victim);
        store->setString("Exp", "5");
        ASSERT_TRUE(store->flush()) << store->lastError();
    }
    EXPECT_EQ(contentOf(victim), "not the game's");
    const auto backups = StoreBackups::list(folder.file("prefs.db"));
    ASSERT_EQ(backups.size(), 2u);
    for (const auto& backup : backups) EXPECT_FALSE(fs::is_symlink(backup.path)) << backup.path;
}

}  // namespace
}  // namespace slime
