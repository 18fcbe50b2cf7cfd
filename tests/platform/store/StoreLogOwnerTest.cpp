#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SqliteTestTools.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/StoreBackups.h"
#include "platform/store/StoreLogOwner.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

namespace fs = std::filesystem;

// Five flushes, all still in the log (it is far below the size that folds it back).
void playFiveFlushes(SqlitePrefsStore& store) {
    for (int i = 0; i < 5; ++i) {
        store.setString("Exp", std::to_string(i));
        store.setString("BattleTeam", std::string(1000, static_cast<char>('a' + i)));
        if (!store.flush()) return;
    }
}

// A copy of the game in a process of its own that has flushed and waits to be killed.
class GameProcess {
public:
    explicit GameProcess(const std::string& path) {
        int ends[2];
        if (::pipe(ends) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            auto store = SqlitePrefsStore::open(path, nullptr);
            if (!store) _exit(2);
            playFiveFlushes(*store);
            const char ready = 'r';
            if (::write(ends[1], &ready, 1) != 1) _exit(3);
            for (;;) ::pause();
        }
        ::close(ends[1]);
        char ready = 0;
        ready_ = ::read(ends[0], &ready, 1) == 1;
        ::close(ends[0]);
    }
    ~GameProcess() { kill(); }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool ready() const { return ready_; }
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

// A store file of someone else's, renamed over the store's name.
void replaceWithAnother(const TempFolder& folder, const std::string& path) {
    const std::string other = folder.file("other.db");
    runSql(other, std::string(kPublishedSchema) + "; INSERT INTO prefs VALUES('Exp','text','9');");
    fs::rename(other, path);
}

std::vector<std::string> keptLogs(const std::string& path) {
    std::vector<std::string> logs;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(StoreBackups::folderOf(path), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("log-") && name.ends_with(".db-wal")) logs.push_back(entry.path());
    }
    return logs;
}

// A game killed with flushes in its log: the next start replays the log into the file it was
// written for, and only into that one.
TEST(StoreLogOwner, AKilledGamesLogIsReplayedOnlyIntoItsOwnFile) {
    struct Crash {
        const char* name;
        bool replaced;    // another file was renamed over the store before the kill
        bool unrecorded;  // the log has no record, as an earlier version left it
        const char* exp;  // what the next start finds
    };
    const Crash crashes[] = {
        {"the file it was written for", false, false, "4"},
        {"a file renamed over it", true, false, "9"},
        {"an earlier version's log", false, true, "4"},
    };
    for (const Crash& crash : crashes) {
        SCOPED_TRACE(crash.name);
        TempFolder folder;
        const std::string path = folder.file("prefs.db");
        std::string log;
        {
            GameProcess game(path);
            ASSERT_TRUE(game.ready());
            if (crash.replaced) replaceWithAnother(folder, path);
            if (crash.unrecorded) fs::remove(StoreLogOwner::recordPath(path));
            log = contentOf(path + "-wal");
            ASSERT_FALSE(log.empty()) << "the flushes are in the log";
        }

        auto store = openOrFail(path);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getString("Exp"), crash.exp);
        const std::vector<std::string> kept = keptLogs(path);
        if (crash.replaced) {
            EXPECT_EQ(store->keys(), std::vector<std::string>{"Exp"});
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_TRUE(contentOf(kept[0]) == log) << "the log is kept byte for byte";
            EXPECT_NE(store->openNotice().find("not replayed"), std::string::npos)
                << store->openNotice();
            EXPECT_EQ(store->openNotice().find('\n'), std::string::npos);
        } else {
            EXPECT_EQ(store->getString("BattleTeam"), std::string(1000, 'e'));
            EXPECT_TRUE(kept.empty());
        }
        store->setString("coin", "1");
        EXPECT_TRUE(store->flush()) << store->lastError();
        EXPECT_EQ(queryText(path, "PRAGMA integrity_check"), "ok");
    }
}

// The lock is on the file the running game opened; a file renamed over it, or made anew after
// it was deleted, is not locked, but the log beside it still is that game's.
TEST(StoreLogOwner, ASecondGameBesideARunningOneOnAnotherFileIsToldItIsInUse) {
    struct Case {
        const char* name;
        bool inThisProcess;  // the running game
        bool deleted;        // its file was deleted, not renamed over
        const char* exp;     // what a start finds once the running game is gone
    };
    const Case cases[] = {
        {"renamed over, the game in another process", false, false, "9"},
        {"renamed over, the game in this process", true, false, "9"},
        {"deleted, the game in this process", true, true, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file("prefs.db");
        std::unique_ptr<GameProcess> other;
        std::unique_ptr<SqlitePrefsStore> first;
        if (c.inThisProcess) {
            first = openOrFail(path);
            ASSERT_NE(first, nullptr);
            playFiveFlushes(*first);
        } else {
            other = std::make_unique<GameProcess>(path);
            ASSERT_TRUE(other->ready());
        }
        if (c.deleted) {
            fs::remove(path);
        } else {
            replaceWithAnother(folder, path);
        }
        const std::string file = contentOf(path);
        const std::string log = contentOf(path + "-wal");

        std::string error;
        SqlitePrefsStore::OpenFailure failure = SqlitePrefsStore::OpenFailure::None;
        EXPECT_EQ(SqlitePrefsStore::open(path, &error, &failure), nullptr);
        EXPECT_EQ(failure, SqlitePrefsStore::OpenFailure::InUse) << error;
        EXPECT_NE(error.find("is in use by another copy of the game"), std::string::npos) << error;
        EXPECT_EQ(fs::exists(path), !c.deleted) << "no file is left where there was none";
        EXPECT_TRUE(contentOf(path) == file) << "the new file is left as it was";
        EXPECT_TRUE(contentOf(path + "-wal") == log) << "so is the running game's log";

        // The running game goes on as before: a deleted file is written anew at its flush.
        if (c.deleted) {
            first->setString("coin", "1");
            EXPECT_TRUE(first->flush()) << first->lastError();
        }
        first.reset();
        other.reset();
        auto next = openOrFail(path);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getString("Exp"), c.exp);
    }
}

}  // namespace
}  // namespace slime
