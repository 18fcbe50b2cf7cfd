#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vec2.h"

namespace slime {

class Engine;

inline constexpr Vec2 canvasSize{1080, 1920};

// A loaded scene: its tree and the order in which its objects must be set up.
class Scene {
public:
    // The root covers the canvas: centre (540, 960), size 1080 x 1920.
    Scene(std::string name, Engine& engine);

    const std::string& name() const { return name_; }
    GameObject& root() { return root_; }
    // Objects set up first, in this order; the rest after, in tree order.
    void setUpOrder(std::vector<GameObject*> order) { setUpOrder_ = std::move(order); }
    const std::vector<GameObject*>& declaredSetUpOrder() const { return setUpOrder_; }

private:
    std::string name_;
    GameObject root_;
    std::vector<GameObject*> setUpOrder_;
};

}  // namespace slime
