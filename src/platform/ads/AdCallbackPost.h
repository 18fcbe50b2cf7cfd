#pragma once

#include <utility>

#include "platform/ads/AdNetwork.h"

namespace slime {

// Hands `call(listener)` to the main thread; dropped there if the listener has been destroyed
// by then.
template <typename Listener, typename Call>
void postAdCallback(const AdNetwork::PostToMain& post, Listener& listener, Call call) {
    post([&listener, alive = listener.lifetime().watch(), call = std::move(call)] {
        if (!alive.expired()) call(listener);
    });
}

}  // namespace slime
