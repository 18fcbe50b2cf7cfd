#pragma once

#include <functional>
#include <memory>

namespace slime {

// A handle that ends something (a timer, a tween, a subscription) when disposed.
// Copies share one state: disposing any copy ends the thing once and makes every copy
// inactive, so handles can be kept in maps and disposed from anywhere.
class Disposable {
public:
    // An inactive handle; disposing it does nothing.
    Disposable() = default;
    // An active handle that runs `end` (may be empty) on its first dispose.
    explicit Disposable(std::function<void()> end);

    void dispose();
    bool active() const { return state_ && !state_->disposed; }

private:
    struct State {
        std::function<void()> end;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace slime
