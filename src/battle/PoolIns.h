#pragma once

#include <deque>
#include <stdexcept>

#include "platform/engine/GameObject.h"

namespace slime {

// One pool of view objects that carry a component of kind T; the pool hands out that
// component. Idle objects wait hidden under `parent`, oldest returned first. The pool only
// grows: its size settles at the largest number of objects in use at once.
template <class T>
class PoolIns {
public:
    // Copied for a new object when no idle one is left.
    const GameObject* templateObject = nullptr;
    // Where new and returned objects are placed.
    GameObject* parent = nullptr;
    std::deque<T*> Objs;

    // The oldest idle object, shown, where it was when it came back; else a new copy of the
    // template (which may be kept hidden) under `parent`, shown, with scale 1.
    T& GetObject() {
        if (!Objs.empty()) {
            T* idle = Objs.front();
            Objs.pop_front();
            idle->gameObject().setActive(true);
            return *idle;
        }
        if (templateObject == nullptr || parent == nullptr) {
            throw std::logic_error("a pool was used before its template was set");
        }
        GameObject& copy = instantiate(*templateObject, *parent);
        copy.localScale = {1, 1};
        copy.setActive(true);
        T* component = copy.getComponent<T>();
        if (component == nullptr) {
            throw std::logic_error("a pool template lacks the pooled component");
        }
        return *component;
    }

    // Takes back an object the caller has hidden.
    void AddObject(T& obj) {
        Objs.push_back(&obj);
        obj.gameObject().setParent(*parent);
    }
};

}  // namespace slime
