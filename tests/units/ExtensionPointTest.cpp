/*
 * Pins down how an Event keeps, raises and drops its subscribers, and that RefT handles share one
 * variable. The event tests subscribe handlers, raise the event with a number and mostly compare a
 * log that shows who ran, in what order and with which argument. Entries are removed by owner and
 * name, by owner alone or through the Disposable that subscribing returns, and some tests change
 * the event while a raise is still running.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Disposable.h"
#include "platform/engine/Event.h"
#include "units/RefT.h"

namespace slime {
namespace {

// Empty because only the addresses of `a` and `b` matter: they tell one subscriber's entries from
// another's.
struct Owner {};

class ExtensionPointTest : public testing::Test {
protected:
    // A subscriber that notes its name when raised.
    Event<int>::Handler note(std::string name) {
        // The handler owns its name but writes to the fixture's log, so it may only run while the
        // fixture lives. note("b") raised with 4 logs "b4".
        return [this, name = std::move(name)](int value) {
            log.push_back(name + std::to_string(value));
        };
    }

    Event<int> event;
    std::vector<std::string> log;
    Owner a, b;
};

TEST_F(ExtensionPointTest, RaiseCallsInSubscriptionOrderWithTheSameArguments) {
    event.subscribe(&b, "x", note("b"));
    event.subscribe(&a, "x", note("a"));
    event.raise(4);
    EXPECT_EQ(log, (std::vector<std::string>{"b4", "a4"}));
}

TEST_F(ExtensionPointTest, UnsubscribeRemovesOnlyThatOwnersOperation) {
    event.subscribe(&a, "hit", note("a-hit"));
    event.subscribe(&a, "count", note("a-count"));
    event.subscribe(&b, "hit", note("b-hit"));
    event.unsubscribe(&a, "hit");
    event.raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a-count1", "b-hit1"}));
    EXPECT_EQ(event.size(), 2u);
}

TEST_F(ExtensionPointTest, UnsubscribeOfARepeatedPairRemovesOneEntry) {
    event.subscribe(&a, "x", note("first"));
    event.subscribe(&a, "x", note("latest"));
    // Two entries match this pair, and the later one goes.
    event.unsubscribe(&a, "x");
    event.raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first1"}));
}

TEST_F(ExtensionPointTest, UnsubscribeOfAnOwnerRemovesAllItsEntries) {
    event.subscribe(&a, "hit", note("a-hit"));
    event.subscribe(&b, "hit", note("b-hit"));
    event.subscribe(&a, "count", note("a-count"));
    event.unsubscribe(&a);
    event.raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b-hit1"}));
}

TEST_F(ExtensionPointTest, HandleRemovesItsOwnEntryEvenAmongEqualOnes) {
    Disposable first = event.subscribe(&a, "x", note("first"));
    event.subscribe(&a, "x", note("second"));
    // Unsubscribing by owner and name would take the second entry here; the handle must take the
    // one it came from.
    first.dispose();
    event.raise(0);
    EXPECT_EQ(log, (std::vector<std::string>{"second0"}));
}

TEST_F(ExtensionPointTest, HandleOutlivingItsEventDoesNothing) {
    Disposable handle;
    {
        Event<int> shortLived;
        handle = shortLived.subscribe(&a, "x", note("gone"));
    }
    // The event is already destroyed, so disposing has no list to work on, yet the handle must
    // still end up inactive.
    handle.dispose();
    EXPECT_FALSE(handle.active());
}

TEST_F(ExtensionPointTest, SubscriberLeavingDuringRaiseStopsLaterOnes) {
    event.subscribe(&a, "leave", [&](int) {
        log.push_back("leave");
        // `b` comes later in the list being walked, so it must be skipped in this very raise, not
        // just from the next one.
        event.unsubscribe(&b);
    });
    event.subscribe(&b, "x", note("b"));
    event.raise(1);
    event.raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"leave", "leave"}));
    EXPECT_EQ(event.size(), 1u);
}

TEST_F(ExtensionPointTest, SubscriberAddedDuringRaiseRunsFromTheNextRaise) {
    bool added = false;
    event.subscribe(&a, "add", [&](int) {
        // Keeps the second raise from adding another 64, so the log counts just the entries made
        // during the first.
        if (added) return;
        added = true;
        // Enough entries to make the list grow while it is being walked.
        for (int i = 0; i < 64; ++i) event.subscribe(&b, "x", note("b"));
    });
    event.raise(1);
    EXPECT_TRUE(log.empty());
    event.raise(2);
    EXPECT_EQ(log.size(), 64u);
}

TEST_F(ExtensionPointTest, EventDroppedByItsSubscriberFinishesTheRaise) {
    // The event is replaced while its own handler runs. Unlike an unsubscribed entry, `b` still
    // gets its call, because the raise finishes with the entries it began with.
    event.subscribe(&a, "drop", [&](int) { event = Event<int>(); });
    event.subscribe(&b, "x", note("b"));
    event.raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b1"}));
    EXPECT_TRUE(event.empty());
}

TEST_F(ExtensionPointTest, NestedRaiseOfTheSameEvent) {
    event.subscribe(&a, "nest", [&](int value) {
        // Each level raises the next before `b` gets its turn, so raise(2) logs the innermost call
        // first.
        if (value > 0) event.raise(value - 1);
    });
    event.subscribe(&b, "x", note("b"));
    event.raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b0", "b1", "b2"}));
}

TEST(RefTTest, HandlesOverOneVariableShareIt) {
    std::int64_t shared = 5;
    const RefT<std::int64_t> first = RefT<std::int64_t>::over(shared);
    const RefT<std::int64_t> second = RefT<std::int64_t>::over(shared);
    // The handles are const and still write, since only the variable behind them changes.
    first.setvalue(9);
    EXPECT_EQ(second.getvalue(), 9);
    second.setvalue(second.getvalue() + 1);
    EXPECT_EQ(first.getvalue(), 10);
    EXPECT_EQ(shared, 10);
}

}  // namespace
}  // namespace slime
