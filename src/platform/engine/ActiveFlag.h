#pragma once

namespace slime {

class GameObject;

// An object's own active flag. It reads and assigns like a bool; a change tells the object's
// engine, which keeps its list of components to step each frame up to date that way.
class ActiveFlag {
public:
    explicit ActiveFlag(GameObject& owner) : owner_(owner) {}
    ActiveFlag(const ActiveFlag&) = delete;

    ActiveFlag& operator=(bool on);
    ActiveFlag& operator=(const ActiveFlag& other) { return *this = static_cast<bool>(other); }
    // NOLINTNEXTLINE(google-explicit-constructor, hicpp-explicit-conversions): reads as a bool
    operator bool() const { return on_; }

private:
    GameObject& owner_;
    bool on_ = true;
};

}  // namespace slime
