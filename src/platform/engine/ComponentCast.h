#pragma once

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/Component.h"

namespace slime {

// dynamic_cast<T*> of a component, with its answer remembered per dynamic type. A failing
// dynamic_cast compares type names as text at every level of the hierarchy, and the layout
// passes and hit tests ask each node for several types that it mostly lacks. What the cast
// gives (no T, or the T at a fixed offset) depends only on the dynamic type, since no
// component type inherits virtually.
template <class T>
T* componentCast(Component& component) {
    static constexpr std::ptrdiff_t none = std::numeric_limits<std::ptrdiff_t>::min();
    // Never freed, so that objects torn down at exit can still ask.
    thread_local auto& offsets = *new std::unordered_map<const std::type_info*, std::ptrdiff_t>();
    auto* const start = reinterpret_cast<char*>(&component);
    auto [known, added] = offsets.try_emplace(&typeid(component), none);
    if (added) {
        if (T* cast = dynamic_cast<T*>(&component))
            known->second = reinterpret_cast<char*>(cast) - start;
    }
    if (known->second == none) return nullptr;
    return reinterpret_cast<T*>(start + known->second);
}

}  // namespace slime
