#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vec2.h"

namespace slime::test {

// One entry of the headless driver's `ui` answer.
struct ScreenNode {
    std::string path;
    std::string kind;
    std::string text;
    Rect rect;
    bool overlay = false;  // drawn with the popups, over everything else
};

// What the game shows, asked of the real program in headless mode (the same clock and seed
// as WindowRun uses): the `ui` answer after the given commands, in the battle unless
// `skipTitle` is false, on a fresh store unless `store` names one.
class ScreenNodes {
public:
    // `options` go on the program's command line as well (e.g. `--data DIR`).
    static std::vector<ScreenNode> after(const std::vector<std::string>& commands,
                                         bool skipTitle = true, const std::string& store = {},
                                         const std::vector<std::string>& options = {});

    static const ScreenNode* find(const std::vector<ScreenNode>& nodes, const std::string& path);
    // Nodes below `path` (not the node itself), in drawing order.
    static std::vector<ScreenNode> inside(const std::vector<ScreenNode>& nodes,
                                          const std::string& path);
    // Whether the text holds a Chinese character.
    static bool chinese(const std::string& text);
};

}  // namespace slime::test
