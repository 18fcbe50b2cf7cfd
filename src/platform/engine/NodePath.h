#pragma once

#include <string>
#include <unordered_map>

namespace slime {

class GameObject;

// A node's path as the driver names it: its names from below the root joined by '/', the
// second of siblings sharing a name `Name[1]`, the third `Name[2]`, and so on.
std::string nodePath(const GameObject& node);

// The paths of many nodes of one unchanged tree (a report's rows): each ancestor's part of them
// is found once, not again for every row below it. Keep one only while the tree stays.
class NodePaths {
public:
    // nodePath(node).
    std::string of(const GameObject& node);

private:
    // The node's names from below the root joined by '/', every one of them kept.
    const std::string& joined(const GameObject& node);

    std::unordered_map<const GameObject*, std::string> joined_;
};

}  // namespace slime
