#pragma once

#include <string>

namespace slime {

class GameObject;

// A node's path as the driver names it: its names from below the root joined by '/', the
// second of siblings sharing a name `Name[1]`, the third `Name[2]`, and so on.
std::string nodePath(const GameObject& node);

}  // namespace slime
