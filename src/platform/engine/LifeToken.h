#pragma once

#include <memory>

namespace slime {

// Lets code that keeps hold of an object across frames or callbacks (the pointer and a
// pressed element, an ad network and a listener) tell whether the object still exists without
// owning it: watch() expires when the holder of the token is freed. A copy (a template
// instance, a copied listener) is a new object with a life of its own.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) {}
    // Keeps its own token whatever it is assigned, itself included.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    LifeToken& operator=(const LifeToken&) { return *this; }
    ~LifeToken() = default;

    std::weak_ptr<const void> watch() const { return alive_; }

private:
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

}  // namespace slime
