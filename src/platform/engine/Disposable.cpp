#include "platform/engine/Disposable.h"

#include <utility>

namespace slime {

Disposable::Disposable(std::function<void()> end)
    : state_(std::make_shared<State>(State{std::move(end), false})) {}

void Disposable::dispose() {
    if (!state_ || state_->disposed) return;
    state_->disposed = true;
    // Moved out first: `end` may drop the last other copy of this handle.
    auto end = std::move(state_->end);
    state_->end = nullptr;
    if (end) end();
}

}  // namespace slime
