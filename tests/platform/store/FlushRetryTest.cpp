/*
 * Checks that a failed flush is tried again after growing delays and that a success ends the
 * retries. A store refuses a set number of writes, and a hand-driven timer records each requested
 * delay and holds its callback until fire() runs it, so no real time passes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/store/FlushRetry.h"
#include "platform/store/WorkingCopyPrefsStore.h"

namespace slime {
namespace {

// A store whose disk refuses the next `failures` flushes.
class RefusingStore : public WorkingCopyPrefsStore {
public:
    int failures = 0;
    int written = 0;

protected:
    bool writeChanges(std::span<const Change> changes, std::span<const std::string>,
                      std::string& error) override {
        if (failures > 0) {
            --failures;
            error = "disk full";
            return false;
        }
        written += static_cast<int>(changes.size());
        return true;
    }
};

class FlushRetryTest : public ::testing::Test {
protected:
    // The store is installed after all members exist and removed before they are destroyed, so the
    // current store never points at a dead object.
    FlushRetryTest() { PrefsStore::setCurrent(&store_); }
    ~FlushRetryTest() override { PrefsStore::setCurrent(nullptr); }

    // Fires the pending retry, as the timer would.
    void fire() {
        ASSERT_TRUE(pending_);
        // The callback is moved out and the slot cleared before the call, because a failing retry
        // stores its successor there; clearing afterwards would lose it.
        auto once = std::move(pending_);
        pending_ = nullptr;
        once();
    }

    RefusingStore store_;
    std::vector<double> delays_;
    std::function<void()> pending_;
    // Declared last and so destroyed first, while pending_, which its disposal callback writes to,
    // still exists.
    FlushRetry retry_{[this](double seconds, std::function<void()> once) {
        delays_.push_back(seconds);
        pending_ = std::move(once);
        return Disposable([this] { pending_ = nullptr; });
    }};
};

TEST_F(FlushRetryTest, AFailedFlushIsRetriedLessAndLessOftenUntilItSucceeds) {
    store_.setString("Exp", "5");
    store_.failures = 9;
    retry_.flush();
    // The direct flush and the first eight retries fail, and the ninth succeeds. That makes nine
    // delays, doubling up to 32 and then held at 60.
    for (int i = 0; i < 9; ++i) fire();

    EXPECT_EQ(delays_, (std::vector<double>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
    EXPECT_FALSE(retry_.failing());
    // The refused attempts kept the change pending, and it was written once.
    EXPECT_EQ(store_.written, 1);
    EXPECT_FALSE(pending_) << "no retry after a success";

    // The next failure starts again from the shortest delay.
    store_.setString("Exp", "6");
    store_.failures = 1;
    retry_.flush();
    EXPECT_EQ(delays_.back(), 1);
    EXPECT_TRUE(retry_.failing());
}

TEST_F(FlushRetryTest, ARegularFlushReplacesThePendingRetry) {
    store_.setString("Exp", "5");
    store_.failures = 1;
    retry_.flush();
    ASSERT_TRUE(pending_);
    retry_.flush();  // the 60-second flush comes first and succeeds
    EXPECT_FALSE(pending_);
    EXPECT_EQ(store_.written, 1);
}

}  // namespace
}  // namespace slime
