#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "platform/store/SqlitePrefsStore.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

// A writer that flushes a growing counter and a big value as fast as it can and reports every
// flush that answered ok on `acks`.
[[noreturn]] void writeUntilKilled(const std::string& path, int acks) {
    std::string error;
    auto store = SqlitePrefsStore::open(path, &error);
    if (!store) _exit(2);
    std::int64_t counter = std::stoll(store->getString("counter", "0"));
    for (;;) {
        ++counter;
        const std::string text = std::to_string(counter);
        store->setString("counter", text);
        store->setString("BattleTeam", std::string(2000 + counter % 5000, 'r'));
        if (!store->flush()) _exit(3);
        if (::write(acks, &counter, sizeof counter) != sizeof counter) _exit(4);
    }
}

// Kills the writer at random moments, a few hundred times, and reopens the store after each
// kill: it must open, and hold at least the last flush that was reported written.
TEST(StoreKillLoop, AKillAtAnyMomentKeepsEveryFlushThatAnsweredOk) {
    TempFolder folder(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
    const std::string path = folder.file("prefs.db");
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> micros(0, 4000);
    constexpr int kKills = 300;
    std::int64_t acknowledged = 0;
    int killedWhileWriting = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(pipeEnds[0]);
            writeUntilKilled(path, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // The kill lands among flushes, however slow the machine: after the first of them.
        std::int64_t ack = 0;
        if (::read(pipeEnds[0], &ack, sizeof ack) == sizeof ack) acknowledged = ack;
        ::usleep(static_cast<useconds_t>(micros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        while (::read(pipeEnds[0], &ack, sizeof ack) == sizeof ack) acknowledged = ack;
        ::close(pipeEnds[0]);
        if (WIFSIGNALED(status)) ++killedWhileWriting;
        ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0)
            << "the writer failed by itself with status " << WEXITSTATUS(status);

        std::string error;
        auto store = SqlitePrefsStore::open(path, &error);
        ASSERT_NE(store, nullptr) << "after kill " << kill << ": " << error;
        const std::int64_t kept = std::stoll(store->getString("counter", "0"));
        ASSERT_GE(kept, acknowledged) << "after kill " << kill;
        ASSERT_EQ(store->getString("BattleTeam").size(), kept == 0 ? 0 : 2000 + kept % 5000);
    }
    EXPECT_EQ(killedWhileWriting, kKills);
    EXPECT_GE(acknowledged, kKills) << "every writer flushed at least once before its kill";
    std::cout << "[ killed    ] " << kKills << " writers; " << acknowledged << " flushes kept\n";
}

}  // namespace
}  // namespace slime
