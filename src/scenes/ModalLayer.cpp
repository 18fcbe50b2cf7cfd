#include "scenes/ModalLayer.h"

#include "platform/engine/GameObject.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"

namespace slime {

namespace {

constexpr Color cover{0, 0, 0, 150};

}  // namespace

GameObject& ModalLayer::build(GameObject& layer, const char* name, Vec2 boxSize,
                              const char* boxName) {
    Image& mask =
        UiNodes::image(layer, name, {0, 0}, {BattleLayout::width, BattleLayout::height}, cover);
    mask.raycastTarget = true;
    // A popup: drawn over, and hit-tested before, everything laid out after it.
    mask.gameObject().overlay = true;
    mask.gameObject().setActive(false);
    return UiNodes::image(mask.gameObject(), boxName, {0, 0}, boxSize, BattleLayout::paper)
        .gameObject();
}

}  // namespace slime
