#pragma once

#include <memory>

namespace slime {

// Lets an ad network tell whether a listener still exists when one of its callbacks comes due:
// the network keeps watch() and drops the callback once it has expired.
class AdListenerLifetime {
public:
    AdListenerLifetime() = default;
    // A copied listener is another listener, with a lifetime of its own.
    AdListenerLifetime(const AdListenerLifetime&) : AdListenerLifetime() {}
    AdListenerLifetime& operator=(const AdListenerLifetime&) { return *this; }

    std::weak_ptr<const void> watch() const { return token_; }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

}  // namespace slime
