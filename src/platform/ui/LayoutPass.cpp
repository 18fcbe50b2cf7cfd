#include "platform/ui/LayoutPass.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayout.h"

namespace slime {
namespace {

bool skipped(const GameObject& node) { return !node.active || node.isDestroyed(); }

}  // namespace

void LayoutPass::gather(GameObject& root, Found& found) {
    if (skipped(root)) return;
    // Pre-order for the views, post-order for the layouts, in one walk.
    if (auto* view = root.getComponent<ScrollView>()) found.views.push_back(view);
    for (const auto& child : root.children()) gather(*child, found);
    auto* stack = root.getComponent<VerticalLayout>();
    auto* grid = root.getComponent<GridLayout>();
    if (stack != nullptr || grid != nullptr) found.placers.push_back({stack, grid});
}

void LayoutPass::place(const Found& found) {
    // A layout whose inputs are as it last left them would write the same again.
    for (const Placer& placer : found.placers) {
        if (placer.stack != nullptr) placer.stack->applyIfMoved();
        if (placer.grid != nullptr) placer.grid->applyIfMoved();
    }
    for (ScrollView* view : found.views) view->apply();
}

void LayoutPass::settle(GameObject& root) {
    Found found;
    gather(root, found);
    place(found);
}

void LayoutPass::settle() {
    if (!foundAny_ || foundVersion_ != engine_.treeVersion()) {
        for (Found& found : found_) {
            found.placers.clear();
            found.views.clear();
        }
        if (Scene* scene = engine_.scene()) gather(scene->root(), found_[0]);
        gather(engine_.persistentRoot(), found_[1]);
        foundVersion_ = engine_.treeVersion();
        foundAny_ = true;
    }
    for (const Found& found : found_) place(found);
}

}  // namespace slime
