#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Disposable.h"

namespace slime {

// A list of functions, each bound to an owner and to the name of the owner's operation, so that
// the owner can later remove exactly what it added. Raising calls the functions in the order they
// were added, with the same arguments.
//
// Functions may add or remove functions of the same list while it is being raised: a removed one
// is not called any more, an added one is called from the next raise on. The list may even be
// dropped by one of its functions; the raise in progress finishes on its own copy of the state.
//
// Move-only: a copy of a record must not share or duplicate another record's subscribers.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    // Appends `handler` under (owner, operation). The handle removes this very entry; it does
    // nothing once the entry is gone or the list no longer exists.
    Disposable subscribe(const void* owner, std::string operation, Handler handler) {
        if (!state_) state_ = std::make_shared<State>();
        const std::uint64_t serial = ++state_->lastSerial;
        state_->entries.push_back(std::make_unique<Entry>(
            Entry{serial, owner, std::move(operation), std::move(handler), false}));
        ++state_->live;
        std::weak_ptr<State> weak = state_;
        return Disposable([weak, serial] {
            if (auto state = weak.lock()) {
                state->removeWhere([serial](const Entry& e) { return e.serial == serial; }, false);
            }
        });
    }

    // Removes the latest entry added under (owner, operation), if any.
    void unsubscribe(const void* owner, std::string_view operation) {
        if (!state_) return;
        state_->removeWhere(
            [owner, operation](const Entry& e) {
                return e.owner == owner && e.operation == operation;
            },
            false);
    }

    // Removes every entry of `owner`.
    void unsubscribe(const void* owner) {
        if (!state_) return;
        state_->removeWhere([owner](const Entry& e) { return e.owner == owner; }, true);
    }

    void raise(Args... args) {
        if (!state_ || state_->live == 0) return;
        const std::shared_ptr<State> state = state_;
        RaiseScope scope(*state);
        // Entries added during this raise sit past `count`; removed ones are only marked until
        // the outermost raise ends, so indices and entries stay valid throughout.
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *state->entries[i];
            if (!entry.removed) entry.handler(args...);
        }
    }

    bool empty() const { return !state_ || state_->live == 0; }
    std::size_t size() const { return state_ ? state_->live : 0; }

private:
    struct Entry {
        std::uint64_t serial;
        const void* owner;
        std::string operation;
        Handler handler;
        bool removed;
    };

    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        std::uint64_t lastSerial = 0;
        std::size_t live = 0;
        int raising = 0;

        // Marks the matching entries removed: all of them, or only the latest one.
        template <class Match>
        void removeWhere(Match match, bool all) {
            for (std::size_t i = entries.size(); i-- > 0;) {
                Entry& entry = *entries[i];
                if (entry.removed || !match(entry)) continue;
                entry.removed = true;
                --live;
                if (!all) break;
            }
            if (raising == 0) compact();
        }

        void compact() {
            std::erase_if(entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
        }
    };

    class RaiseScope {
    public:
        explicit RaiseScope(State& state) : state_(state) { ++state_.raising; }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        ~RaiseScope() {
            if (--state_.raising == 0) state_.compact();
        }

    private:
        State& state_;
    };

    // Created with the first subscription, so that the many empty lists of a record cost nothing.
    std::shared_ptr<State> state_;
};

// A hook follows the same rules as an event; its functions typically receive by-reference
// handles through which they change the value the raising operation continues with.
template <class... Args>
using Hook = Event<Args...>;

}  // namespace slime
