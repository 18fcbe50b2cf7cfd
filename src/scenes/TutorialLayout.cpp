/*
 * Builds the hidden full-screen HoleMask overlay and a separate TestMask node, which gets the
 * guide and the list of targets from the content.
 */
#include "scenes/TutorialLayout.h"

#include "content/GameContent.h"
#include "platform/ui/Material.h"
#include "platform/ui/ReleaseWatcher.h"
#include "platform/ui/TouchFilter.h"
#include "scenes/BattleLayout.h"
#include "scenes/UiNodes.h"
#include "ui/HoleMask.h"
#include "ui/TestMask.h"

namespace slime {

namespace {

constexpr Color shade{0, 0, 0, 170};

}  // namespace

void TutorialLayout::build(GameObject& canvas, const GameContent& content) {
    Image& picture = UiNodes::image(canvas, "HoleMask", {0, 0},
                                    {BattleLayout::width, BattleLayout::height}, shade);
    // Lets the full-screen picture take touches; the TouchFilter added below sits on the same
    // node.
    picture.raycastTarget = true;
    GameObject& overlay = picture.gameObject();
    overlay.setActive(false);
    // On the overlay layer, after every other popup: nothing covers it.
    overlay.overlay = true;
    overlay.addComponent<Material>();
    overlay.addComponent<TouchFilter>();
    overlay.addComponent<ReleaseWatcher>();
    HoleMask& guide = overlay.addComponent<HoleMask>();
    // TestMask has a node of its own, so hiding the overlay does not deactivate it.
    TestMask& steps = UiNodes::node(canvas, "TestMask", {0, 0}, {0, 0}).addComponent<TestMask>();
    steps.guide = &guide;
    // The list is copied, so entries added to the content later do not reach steps.
    steps.guideList.assign(content.guideList.begin(), content.guideList.end());
}

}  // namespace slime
