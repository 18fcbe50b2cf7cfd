#pragma once

#include "battle/Pool.h"

namespace slime {

// The pools of every kind behind one front: each operation forwards to Pool<T>.
class ObjectPool {
public:
    template <class T>
    static void SetTemplate(GameObject& parent, const GameObject& templ) {
        Pool<T>::SetTemplate(parent, templ);
    }

    template <class T>
    static T& GetObject() {
        return Pool<T>::GetObject();
    }

    template <class T>
    static void Add(T& t) {
        Pool<T>::Add(t);
    }
};

}  // namespace slime
