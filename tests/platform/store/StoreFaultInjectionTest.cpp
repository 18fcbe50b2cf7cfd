#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FaultyVfs.h"
#include "platform/store/PrefsFileReader.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

using Values = std::map<std::string, std::string>;

// Eight flushes as the game makes them: a big roster text that grows, counters, a clock, and
// now and then a key that was not there before.
std::vector<Values> saveSequence() {
    std::vector<Values> steps;
    for (int i = 0; i < 8; ++i) {
        Values step{{"Exp", std::to_string(1000 * i + 7)},
                    {"BattleTeam", std::string(3000 + 700 * i, static_cast<char>('a' + i))},
                    {"systemtime", "2026-12-23 10:0" + std::to_string(i) + ":00"}};
        if (i % 3 == 0) step["key" + std::to_string(i)] = std::string(5000, 'k');
        steps.push_back(std::move(step));
    }
    return steps;
}

// What another program reads from the file now.
Values onDisk(const std::string& path) {
    std::string reason;
    const auto values = PrefsFileReader::read(path, reason);
    EXPECT_TRUE(values.has_value()) << reason;
    Values texts;
    if (values) {
        for (const auto& [key, value] : *values) texts[key] = std::get<std::string>(value);
    }
    return texts;
}

struct Outcome {
    long operations = 0;
    int failedFlushes = 0;
};

// Runs the sequence with `plan`; every flush either keeps exactly what it wrote or leaves the
// file exactly as the last good flush left it, and once the disk is well again one flush
// writes everything.
// In memory where the system has it: the checkpoints' syncs would make the hundreds of runs
// slow on a real disk, and a fault injected here does not depend on the medium.
std::filesystem::path fastFolder() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                         : std::filesystem::temp_directory_path();
}

Outcome runSequence(test::FaultyVfs& vfs, test::FaultyVfs::Plan plan) {
    TempFolder folder(fastFolder());
    const std::string path = folder.file("prefs.db");
    vfs.plan({});
    std::string error;
    auto store = SqlitePrefsStore::open(path, &error);
    EXPECT_NE(store, nullptr) << error;
    if (!store) return {};

    vfs.plan(plan);
    Values working;
    Values committed;
    Outcome outcome;
    for (const Values& step : saveSequence()) {
        for (const auto& [key, value] : step) {
            store->setString(key, value);
            working[key] = value;
        }
        if (store->flush()) {
            committed = working;
        } else {
            ++outcome.failedFlushes;
            EXPECT_NE(store->lastError().find(path), std::string::npos) << store->lastError();
        }
        EXPECT_EQ(onDisk(path), committed);
    }
    outcome.operations = vfs.operations();

    vfs.plan({});
    EXPECT_TRUE(store->flush()) << store->lastError();
    store.reset();
    auto reopened = SqlitePrefsStore::open(path, &error);
    EXPECT_NE(reopened, nullptr) << error;
    if (reopened) {
        for (const auto& [key, value] : working) EXPECT_EQ(reopened->getString(key), value) << key;
    }
    return outcome;
}

TEST(StoreFaultInjection, EveryFailedWriteSyncOrTruncateOfASaveSequenceLosesNothing) {
    test::FaultyVfs vfs;
    const long total = runSequence(vfs, {}).operations;
    ASSERT_GT(total, 20);
    std::cout << "[ injecting ] " << total << " operations, each once and from then on\n";
    long injected = 0;
    for (long at = 1; at <= total; ++at) {
        for (const bool fromThenOn : {false, true}) {
            SCOPED_TRACE("operation " + std::to_string(at) + (fromThenOn ? " and after" : ""));
            const Outcome outcome = runSequence(vfs, {at, fromThenOn, SQLITE_FULL});
            injected += outcome.failedFlushes > 0 ? 1 : 0;
            if (::testing::Test::HasFailure()) return;
        }
    }
    // Most faults land inside a flush; the rest hit a checkpoint, which may fail quietly.
    EXPECT_GT(injected, total / 2);
    RecordProperty("operations", static_cast<int>(total));
}

// A disk that is full at start: the game starts with what the file holds and keeps trying, as
// during play; any other failure to write refuses the store. Either way the file is left whole.
TEST(StoreFaultInjection, AStoreThatCannotBeWrittenAtOpenIsLeftWhole) {
    test::FaultyVfs vfs;
    TempFolder folder;
    const std::string path = folder.file("prefs.db");
    {
        auto store = SqlitePrefsStore::open(path, nullptr);
        ASSERT_NE(store, nullptr);
        store->setString("Exp", "42");
        ASSERT_TRUE(store->flush());
    }
    int opened = 0;
    for (const int error : {SQLITE_FULL, SQLITE_IOERR}) {
        for (long at = 1; at <= 6; ++at) {
            SCOPED_TRACE(std::to_string(error) + " at " + std::to_string(at));
            vfs.plan({at, true, error});
            std::string message;
            auto store = SqlitePrefsStore::open(path, &message);
            if (store) {
                // Only a full disk: a failed sync or a write error is no reason to go on.
                ++opened;
                EXPECT_EQ(error, SQLITE_FULL);
                EXPECT_EQ(store->getString("Exp"), "42");
                EXPECT_NE(store->lastError().find("the disk is full"), std::string::npos)
                    << store->lastError();
                EXPECT_NE(store->openNotice().find("keeps trying"), std::string::npos);
                store->setString("Exp", "43");
                EXPECT_FALSE(store->flush());
                vfs.plan({});
                EXPECT_EQ(onDisk(path), (Values{{"Exp", "42"}}));
                ASSERT_TRUE(store->flush()) << store->lastError();
                EXPECT_EQ(onDisk(path), (Values{{"Exp", "43"}}));
                store->setString("Exp", "42");
                ASSERT_TRUE(store->flush()) << store->lastError();
            } else {
                EXPECT_NE(message.find("cannot be written"), std::string::npos) << message;
                vfs.plan({});
            }
            EXPECT_EQ(onDisk(path), (Values{{"Exp", "42"}}));
        }
    }
    EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace slime
