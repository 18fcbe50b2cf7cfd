#include "platform/engine/NodePath.h"

#include "platform/engine/GameObject.h"

namespace slime {
namespace {

// How many earlier siblings share the node's name.
int sameNameIndex(const GameObject& node) {
    int index = 0;
    if (const GameObject* parent = node.parent()) {
        for (const auto& sibling : parent->children()) {
            if (sibling.get() == &node) {
                break;
            }
            index += sibling->name() == node.name() ? 1 : 0;
        }
    }
    return index;
}

std::string segmentOf(const GameObject& node) {
    const int index = sameNameIndex(node);
    return index == 0 ? node.name() : node.name() + "[" + std::to_string(index) + "]";
}

}  // namespace

std::string nodePath(const GameObject& node) {
    std::string path;
    for (const GameObject* at = &node; at->parent() != nullptr; at = at->parent()) {
        path = path.empty() ? segmentOf(*at) : segmentOf(*at) + "/" + path;
    }
    return path;
}

}  // namespace slime
