#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace slime {

std::unique_ptr<GameObject> GameObject::copyOf(const GameObject& templ, Engine* engine) {
    std::unique_ptr<GameObject> copy(new GameObject(templ.name_, engine));
    copy->active = templ.active;
    copy->overlay = templ.overlay;
    copy->opacity = templ.opacity;
    copy->localPosition = templ.localPosition;
    copy->localScale = templ.localScale;
    copy->size = templ.size;
    for (const auto& c : templ.components_) {
        std::unique_ptr<Component> twin = c->clone();
        if (!twin) continue;
        // A clone made by copy construction carries the original's owner and lifecycle.
        twin->gameObject_ = copy.get();
        twin->created_ = false;
        twin->setUpDone_ = false;
        copy->components_.push_back(std::move(twin));
    }
    for (const auto& child : templ.children_) copy->adopt(copyOf(*child, engine));
    return copy;
}

GameObject& instantiate(const GameObject& templ, GameObject& parent) {
    GameObject& copy = parent.adopt(GameObject::copyOf(templ, parent.engine_));
    copy.startCopiedComponents();
    return copy;
}

void GameObject::startCopiedComponents() {
    // Only now that the whole copy exists may its components look around in create().
    if (!engine_ || destroyed_) return;
    std::vector<Component*> added;
    componentsInTree(added);
    engine_->start(added);
}

}  // namespace slime
