#pragma once

#include <bit>
#include <cstdint>

#include "platform/engine/Vec2.h"

namespace slime {

class GameObject;

// One of an object's rect-transform values: its position, scale or size. It reads like a Vec2;
// an assignment that changes its bits tells the object, so that a layout can know that none of
// its children moved without comparing each of them every frame.
class TransformField {
public:
    explicit TransformField(GameObject& owner, Vec2 value = {}) : owner_(owner), value_(value) {}
    TransformField(const TransformField&) = delete;

    TransformField& operator=(Vec2 value) {
        if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(value_)) {
            const Vec2 before = value_;
            value_ = value;
            moved(before);
        }
        return *this;
    }
    TransformField& operator=(const TransformField& other) { return *this = other.value_; }
    TransformField& operator+=(Vec2 offset) { return *this = value_ + offset; }

    // NOLINTNEXTLINE(google-explicit-constructor, hicpp-explicit-conversions): reads as a Vec2
    operator Vec2() const { return value_; }
    float x() const { return value_.x; }
    float y() const { return value_.y; }
    void setX(float x) { *this = Vec2{x, value_.y}; }
    void setY(float y) { *this = Vec2{value_.x, y}; }

private:
    void moved(Vec2 before);

    GameObject& owner_;
    Vec2 value_;
};

}  // namespace slime
