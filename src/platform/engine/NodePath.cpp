#include "platform/engine/NodePath.h"

#include <vector>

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
    // Gathered from the node up; the empty segments at the bottom, if any, add nothing.
    std::vector<std::string> segments;
    for (const GameObject* at = &node; at->parent() != nullptr; at = at->parent()) {
        if (std::string segment = segmentOf(*at); !segment.empty() || !segments.empty()) {
            segments.push_back(std::move(segment));
        }
    }
    std::string path;
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
        if (segment != segments.rbegin()) path += '/';
        path += *segment;
    }
    return path;
}

std::string NodePaths::of(const GameObject& node) {
    // An empty segment at the bottom adds nothing, which the joined parts do not know.
    const GameObject* parent = node.parent();
    if (parent == nullptr || parent->parent() == nullptr || node.name().empty()) {
        return nodePath(node);
    }
    // The rows themselves are rarely asked twice: only their ancestors are kept.
    return joined(*parent) + "/" + segmentOf(node);
}

const std::string& NodePaths::joined(const GameObject& node) {
    if (auto found = joined_.find(&node); found != joined_.end()) return found->second;
    const GameObject* parent = node.parent();
    std::string path = parent == nullptr || parent->parent() == nullptr
                           ? segmentOf(node)
                           : joined(*parent) + "/" + segmentOf(node);
    return joined_.emplace(&node, std::move(path)).first->second;
}

}  // namespace slime
