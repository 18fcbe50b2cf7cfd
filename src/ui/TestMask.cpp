/*
 * Runs the tutorial as a chain: BeginGuide() shows one step and returns, and the callback it
 * leaves with the overlay calls it again for the next.
 */
#include "ui/TestMask.h"

#include "platform/engine/GameObject.h"
#include "state/DontDestory.h"
#include "ui/HoleMask.h"

namespace slime {

namespace {

GameObject& rootOf(GameObject& object) {
    GameObject* root = &object;
    while (root->parent() != nullptr) root = root->parent();
    return *root;
}

}  // namespace

void TestMask::setUp() {
    if (!DontDestory::isFirstGame || guide == nullptr) return;
    guide->gameObject().setActive(true);
    BeginGuide();
}

void TestMask::BeginGuide() {
    if (guide == nullptr) return;
    while (!guideList.empty()) {
        // Taken off the queue before it is shown, so the next call meets the following step.
        const Step step = std::move(guideList.front());
        guideList.pop_front();
        GameObject* target = rootOf(gameObject()).find(step.path);
        if (target == nullptr) continue;
        std::function<bool()> done = waitFor ? waitFor(*target) : nullptr;
        guide->Show(
            *target,
            [this, done = std::move(done)] {
                // While the step's condition is unmet, a tap leaves the queue where it is.
                if (!done || done()) BeginGuide();
            },
            step.caption);
        return;
    }
    guide->Hide();
}

}  // namespace slime
