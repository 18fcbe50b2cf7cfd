#pragma once

#include "platform/engine/Component.h"

namespace slime {

class GameObject;

// Shows its banner while the store cannot be written (a full disk, a file taken away), so a
// player sees that progress is at risk now rather than at the next start; it goes as soon as
// a flush succeeds again. The check each frame is one empty-string test.
class SaveFailureBanner : public Component {
public:
    // Wired by the scene: an inactive popup with the message.
    GameObject* banner = nullptr;

    // What the banner says; also the tip of a save asked for that could not be written.
    static constexpr const char* message = "存档暂时无法写入，游戏正在自动重试。请检查磁盘空间。";

    void frame(float dt) override;

private:
    bool shown_ = false;
};

}  // namespace slime
