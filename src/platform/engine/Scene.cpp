/*
 * Gives the scene's root the canvas size, centred at half that.
 */
#include "platform/engine/Scene.h"

namespace slime {

Scene::Scene(std::string name, Engine& engine) : name_(std::move(name)), root_(name_, &engine) {
    root_.localPosition = canvasSize * 0.5f;
    root_.size = canvasSize;
}

}  // namespace slime
