#pragma once

#include "battle/PoolIns.h"

namespace slime {

// The one pool of each kind T, process-wide.
template <class T>
class Pool {
public:
    static inline PoolIns<T> instance;

    // Called once per kind when the scene that owns the template is created. Idle objects
    // of an earlier scene went with that scene, so they are forgotten.
    static void SetTemplate(GameObject& parent, const GameObject& templ) {
        instance.parent = &parent;
        instance.templateObject = &templ;
        instance.Objs.clear();
    }

    // No template and no idle objects, as at the start of the process.
    static void Reset() { instance = PoolIns<T>(); }

    static T& GetObject() { return instance.GetObject(); }
    static void Add(T& t) { instance.AddObject(t); }
};

}  // namespace slime
